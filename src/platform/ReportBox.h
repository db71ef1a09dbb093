#pragma once
// A read-only text box that holds a report as a list of lines. Every line is followed by a line
// break, so an empty box holds no line and a box showing one empty line holds one. Only the
// lines in view are laid out and painted, so a report of any length shows at once.
// Text is selected with the mouse (a double click takes a word) and copied with Ctrl+C; Ctrl+A
// selects everything. Its context menu holds Copy, Select All and "Save as text…".
#include <QAbstractScrollArea>
#include <QStringList>
#include <array>

class QAction;

class ReportBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    const QStringList& lines() const { return m_lines; }
    qsizetype lineCount() const { return m_lines.size(); }
    // The whole report, each line followed by a line break.
    QString text() const;
    // Removes every line.
    void clearLines();
    // Appends the lines at the end; the cost follows the number of new lines.
    void appendLines(const QStringList& lines);

    QString selectedText() const;
    void selectAll();
    // Puts the selection on the clipboard; nothing when nothing is selected.
    void copy() const;

    // "Save as text…" (objectName SaveReport): asks for a file and writes the whole report.
    QAction* saveAction() const { return m_save; }

signals:
    // The lines were cleared or added to.
    void linesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A place in the text: a line and the characters before it on that line.
    struct Spot {
        qsizetype line = 0;
        qsizetype column = 0;
        auto operator<=>(const Spot&) const = default;
    };

    int lineHeight() const;
    qsizetype widthOf(const QString& line) const;
    Spot spotAt(const QPoint& viewportPoint) const;
    bool hasSelection() const { return m_anchor != m_cursor; }
    void updateScrollBars();
    void fontChanged();
    void noteWidths(qsizetype from);
    void publishSelection() const;

    QStringList m_lines;
    Spot m_anchor;
    Spot m_cursor;
    bool m_dragging = false;
    qsizetype m_widest = 0; // in pixels, from the advances below
    // Advances of the Latin-1 characters in the box's font, for the width of the scroll range.
    std::array<int, 256> m_advance{};
    QAction* m_copy = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_save = nullptr;
};
