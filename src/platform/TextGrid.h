#pragma once
// A text grid with one fixed header row, a QTableView over a table model of its own. Rows are
// numbered as the user sees them in the grid: row 0 is the header row (the view's horizontal
// header, which stays in place while the rows scroll), rows 1.. are the model's rows; rows()
// counts the header too. Rows are as tall as a line of the grid's font and a small margin.
#include <QTableView>

class TextGridModel;

class TextGrid : public QTableView {
    Q_OBJECT
public:
    TextGrid(QWidget* parent, const QString& name, int columns, int rows, int columnWidth);

    int rows() const;
    int columns() const;
    // Sets the row count, header row included (at least 1).
    void setRows(int rows);
    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString& text);
    // The tool tip of a column's header cell.
    void setHeaderToolTip(int column, const QString& text);
    // Empties every cell below the header row; the row count and the header row stay.
    void clearRows();
    // Makes the cell the current one, when it exists.
    void setCurrent(int column, int row);

    // The width the grid asks for in its layout (every column whole, say), while its minimum
    // may be smaller: a narrower grid scrolls sideways. 0 leaves the view's own.
    void setPreferredWidth(int width)
    {
        m_preferredWidth = width;
        updateGeometry();
    }
    // The same for the height: every row in view, say, while a shorter grid scrolls.
    void setPreferredHeight(int height)
    {
        m_preferredHeight = height;
        updateGeometry();
    }
    QSize sizeHint() const override;

    // The selected cells (the current one when none is selected), one row a line, the cells of
    // a row separated by tabs; cells inside the selection's bounds that are not selected are empty.
    QString selectedText() const;
    // Every row, header row first, as CSV (fields quoted where they must be), one row a line.
    QString csvText() const;
    // Puts selectedText() on the clipboard.
    void copySelection() const;

    // While alive, the grid neither repaints nor reports each cell changed: for filling many
    // cells at once.
    class Filling {
    public:
        explicit Filling(TextGrid& grid);
        ~Filling();
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        TextGrid& m_grid;
    };

signals:
    // A mouse button was released over the cell (column, row); header row included. Releases
    // outside every cell, and of the right button, which opens the context menu, give nothing.
    // Return on the current cell reports that cell the same way.
    void cellReleased(int column, int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeight();

    TextGridModel* m_model;
    int m_preferredWidth = 0;
    int m_preferredHeight = 0;
};
