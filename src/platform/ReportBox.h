#pragma once
// A read-only report: a list of lines in a QListView over a model of the lines. Every line is
// followed by a line break in the whole text, so an empty box holds no line and a box showing
// one empty line holds one. The view lays out only the lines in view (uniform item sizes), so
// a report of any length shows at once, and it serves every line to the accessibility layer.
// Lines are selected with the mouse (a drag, Shift or Ctrl and a click) and the keyboard
// (Shift with the arrows, Page and Home/End keys; Ctrl+A everything) and copied with Ctrl+C.
// Its context menu holds Copy, Select All and "Save as text…".
#include <QListView>
#include <QStringList>

class QAction;
class ReportLines;

class ReportBox : public QListView {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    const QStringList& lines() const;
    qsizetype lineCount() const { return lines().size(); }
    // The whole report, each line followed by a line break.
    QString text() const;
    // Removes every line.
    void clearLines();
    // Appends the lines at the end; the cost follows the number of new lines.
    void appendLines(const QStringList& lines);

    // The selected lines in the report's order, separated by line breaks.
    QString selectedText() const;
    // Puts the selection on the clipboard; nothing when nothing is selected.
    void copy() const;

    // "Save as text…" (objectName SaveReport): asks for a file and writes the whole report.
    QAction* saveAction() const { return m_save; }

signals:
    // The lines were cleared or added to.
    void linesChanged();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void fontChanged();

    ReportLines* m_model = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_save = nullptr;
};
