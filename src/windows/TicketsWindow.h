#pragma once
// "My tickets": the rows the player plays, kept in the rows file beside the archive, checked
// against the draws of a period, beside what a fair draw gives.
#include "archive/TicketFile.h"
#include "stats/Tickets.h"
#include "windows/SecondaryWindow.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QStringList>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TextGrid;
class TTickets;

// One row of the grid of rows: a row of the rows file, a line of it that is no row, or a row
// typed in that is no row yet. What is no row stays as it was typed or read, marked, with the
// reason beside it; the file gets it only once it is a row.
struct TicketEntry {
    int line = -1; // its line in the rows file (from 0); -1 while it is not in the file
    bool valid = false;
    TicketFile::Ticket row; // when valid
    QString text;           // the numbers cell of what is no row
    QString label;          // its label cell
    QString reason;         // why it is no row; empty when valid
    bool asInFile = false;  // what is no row is the file's line as it stands (not typed here)
};

// The grid's view of the window's entries: the rows as the player reads them, the cell editor's
// text handed back to the window once the editor has closed.
class TicketModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TicketModel(TTickets& window);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Every entry anew / one entry changed / one added at the end / one taken away.
    void reset();
    void changed(int row);
    void added();
    void removed(int row);

private:
    friend class TTickets;
    TTickets& m_window;
};

class TTickets : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TTickets(TForm1& form1);
    ~TTickets() override;
    Q_DISABLE_COPY_MOVE(TTickets)

    // Columns of TicketGrid.
    enum Column { NumbersColumn, LabelColumn, RowsColumn };

    // The player's rows, those of the grid that are rows, in the grid's order.
    const std::vector<TicketFile::Ticket>& rows() const { return m_rows; }
    // The grid row (from 0) that shows rows()[i].
    int gridRowOf(size_t i) const { return m_gridRows[i]; }
    // Why the rows file cannot be changed here (too large, unreadable, no text); empty when it can.
    const QString& readOnlyReason() const { return m_readOnly; }
    // Reads the rows file again when it changed on the disk since it was last read or written
    // (an undo, another copy of the program); true when it did.
    bool reloadIfChanged();

    // What the last check found, written by the main window's operation.
    void showCheck(const std::vector<RawRecord>& draws, const Tickets::Check& check,
                   const std::vector<Tickets::DrawResult>& results);
    // The whole result as lines of text, as it is printed and saved.
    QStringList reportLines() const;

    void AddTicketClick();
    void RemoveTicketClick();
    void ImportTicketsClick();
    void ExportTicketsClick();
    void CheckTicketsClick();
    void PrintTicketsClick();
    void SaveTicketsClick();
    void CloseButtonClick();
    // Ctrl+Z: the rows as they were before their last edit, from the rows' own history.
    void UndoRowsClick();

    QTableView* TicketGrid = nullptr;
    QLabel* TicketsReadOnly = nullptr;
    QLabel* TicketProblem = nullptr;
    QPushButton* AddTicket = nullptr;
    QPushButton* RemoveTicket = nullptr;
    QPushButton* ImportTickets = nullptr;
    QPushButton* ExportTickets = nullptr;
    QLabel* TicketsHelp = nullptr;
    QLineEdit* CheckFrom = nullptr;
    QLineEdit* CheckTo = nullptr;
    QPushButton* CheckTickets = nullptr;
    QCheckBox* ShowAllResults = nullptr;
    QLabel* TicketPeriod = nullptr;
    TextGrid* TicketResultGrid = nullptr;
    TextGrid* TicketSummary = nullptr;
    QLabel* TicketVerdict = nullptr;
    QPushButton* PrintTickets = nullptr;
    QPushButton* SaveTickets = nullptr;
    QPushButton* CloseButton = nullptr;

    // The most results the grid lists; a longer list says how many were left out.
    static constexpr size_t MostResults = 5000;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TicketModel;
    void load();
    // Writes m_lines as the rows file; on failure says why and shows the file as it is.
    bool store(const QString& change);
    // m_rows and m_gridRows after a change of the entries.
    void collectRows();
    // The text the cell editor left in `column` of grid row `row`, once the editor has closed.
    void cellEdited(int row, int column, const QString& text);
    void removeEntry(int row);
    void dropEmptyNewRow();
    // TicketProblem: why the current row, or else the first, is no row; hidden when all are rows.
    void showProblem();
    void fillResults();

    TicketFile::Lines m_lines;          // the rows file, line by line
    std::vector<TicketEntry> m_entries; // the grid's rows
    TicketModel* m_model = nullptr;
    std::vector<TicketFile::Ticket> m_rows; // the entries that are rows
    std::vector<int> m_gridRows;            // the grid row of each of m_rows
    QByteArray m_stored;                    // the rows file as last read or written
    QString m_readOnly;
    int m_newRow = -1;        // the grid row AddTicket opened, until its edit ends
    quint64 m_generation = 0; // counts the changes that move entries to other grid rows

    // The last check, kept for the box that shows every result and for printing and saving.
    std::vector<RawRecord> m_draws;
    std::vector<TicketFile::Ticket> m_checkedRows;
    std::vector<int> m_checkedGridRows;
    Tickets::Check m_check;
    std::vector<Tickets::DrawResult> m_results;
    bool m_checked = false;
};
