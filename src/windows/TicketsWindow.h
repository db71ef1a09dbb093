#pragma once
// "My tickets": the rows the player plays, kept in the rows file beside the archive, checked
// against the draws of a period, beside what a fair draw gives.
#include "archive/TicketFile.h"
#include "stats/Tickets.h"
#include "windows/SecondaryWindow.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TextGrid;

class TTickets : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TTickets(TForm1& form1);

    // Columns of TicketGrid.
    enum Column { NumbersColumn, LabelColumn, RowsColumn };

    // The player's rows as the grid shows them (row 1 of the grid is index 0).
    const std::vector<TicketFile::Ticket>& rows() const { return m_rows; }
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

    QTableWidget* TicketGrid = nullptr;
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
    void load();
    // Writes the rows file; on failure says why and shows the file as it is.
    bool store(const QString& change);
    void fillGrid();
    void cellEdited(QTableWidgetItem* item);
    void fillResults();

    std::vector<TicketFile::Ticket> m_rows;
    QByteArray m_stored; // the rows file as last read or written
    bool m_filling = false;
    int m_newRow = -1; // the grid row AddTicket opened, until its edit ends

    // The last check, kept for the box that shows every result and for printing and saving.
    std::vector<RawRecord> m_draws;
    std::vector<TicketFile::Ticket> m_checkedRows;
    Tickets::Check m_check;
    std::vector<Tickets::DrawResult> m_results;
    bool m_checked = false;
};
