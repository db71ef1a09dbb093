#pragma once
// The main window: shows one draw at a time, steps through the archive, finds a draw by date,
// opens every other window, and owns the archive state and the results of every calculation.
#include "archive/ArchiveState.h"
#include "stats/Results.h"

#include "main/WindowSlot.h"

#include <QMainWindow>
#include <array>

namespace ArchiveTransfer {
struct DrawPlan;
}

class QCalendarWidget;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QAbstractButton;

class Tritardi;
class Tstat1;
class Taggiorna;
class Tstat2;
class Tinfo;
class Taltri;
class Tmigliori;
class Tdistanze;
class Tconsecutivi;
class TRitardieuro;
class TFairness;
class TImport;
class TFiguresHelp;
class TVersions;
class TTickets;

class TForm1 : public QMainWindow, public ArchiveState, public StatsResults {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    Q_DISABLE_COPY_MOVE(TForm1)

    // The other windows, each built the first time it is reached (see SortivoWindows).
    WindowSlot<Tritardi> ritardi;
    WindowSlot<Tstat1> stat1;
    WindowSlot<Taggiorna> aggiorna;
    WindowSlot<Tstat2> stat2;
    WindowSlot<Tinfo> info;
    WindowSlot<Taltri> altri;
    WindowSlot<Tmigliori> migliori;
    WindowSlot<Tdistanze> distanze;
    WindowSlot<Tconsecutivi> consecutivi;
    WindowSlot<TRitardieuro> ritardieuro;
    WindowSlot<TFairness> fairness;
    WindowSlot<TImport> importer;
    WindowSlot<TFiguresHelp> figuresHelp; // "What these figures mean"
    WindowSlot<TVersions> versionsWindow;
    WindowSlot<TTickets> tickets;

    // Draw display and archive loading.
    void Showrecord();
    void Loadrecord();
    void carica();
    void libera();

    // Navigation.
    void SpeedButton2Click(); // next
    void SpeedButton1Click(); // previous
    void SpeedButton6Click(); // +10
    void SpeedButton4Click(); // -10
    void SpeedButton3Click(); // last draw
    void firstDraw();

    // Date search.
    QString WantedDate;
    void BitBtn1Click(); // Find
    void BitBtn2Click(); // Show

    // Window buttons.
    void SpeedButton5Click();  // delays and frequencies of the main numbers
    void SpeedButton19Click(); // delays and frequencies of the Euronumbers
    void SpeedButton15Click(); // Close

    // --- Archive update ---
    // Manual editor: store the draw typed in Taggiorna, appended after the last record or over
    // record `recNo`. Both reach the disk before they return.
    void Saverecord();
    // False, with nothing written, when the draw the modification started on is no longer in
    // the archive (another copy deleted or changed it).
    bool Replacerecord(qint32 recNo);
    // The record that holds the draw the modification started on (ModifyDraw), looked for
    // from `recNo` on when another copy moved it; -1 when it is gone or cannot be told apart.
    qint32 findModifiedRecord(qint32 recNo);
    // Where the draw typed in Taggiorna goes in date order, planned like an import of that one
    // draw on the archive as it is now; `replacing` is the record being modified, or -1.
    ArchiveTransfer::DrawPlan planTypedDraw(qint32 replacing);
    // Stores a planned draw at its place in date order in one step, as an import writes; the
    // draws after it move one on, and the main window shows it. An error when not written.
    void Insertrecord(const ArchiveTransfer::DrawPlan& plan, const QString& change);
    // The draw as it was read when a modification started: Replacerecord writes over the record
    // that still holds it, wherever an import by another copy may have moved it.
    TDrawRecord ModifyDraw;
    // Automatic update: download the publisher's archive and install it when it is larger.
    bool UpdateFailed = false;
    qint32 LocalSize = 0;  // bytes of "estrazioni.dat" (0 when missing)
    qint32 RemoteSize = 0; // bytes of "estrazioni3.dat"
    void BitBtn3Click();
    void controlladimensionelocale();
    void controlladimensioneremoto();

    // --- Where the archive comes from (ArchiveMenu.cpp) ---
    // The status line with the archive's full path and draw count, and the first-start panel
    // when the working folder holds no archive. Every load ends with it.
    void showArchiveStatus();
    void ImportDrawsClick(); // choose a results file and preview its import in TImport
    void ExportDrawsClick(); // write the archive as CSV into a file the user names
    void NewArchiveClick();  // first start: an empty archive here
    void DemoArchiveClick(); // first start: the demo archive of simulated draws here

    // --- Changes that can be undone (ArchiveChanges.cpp) ---
    void UndoLastChangeClick(); // the archive as it was before its last change
    void RestoreVersionClick(); // the list of earlier versions, TVersions
    void restoreVersion(const QString& id);
    void DeleteDrawClick(); // the draw shown, after a question
    void StartOverClick();  // a new empty archive, the current one kept as a version
    // Loads the archive again after a change and shows record `show` (-1: the last draw).
    void reloadAfterChange(qint64 show = -1);

    // --- Delays and frequencies ---
    // Delays and frequencies of the main numbers over the period Tritardi asks for, then the
    // first group's bars on its chart (the caller clears the chart first).
    void Calcolarita1();
    // The next group's bars on Tritardi's chart, from the stored results.
    void Graficosecondoblocco();
    // The same as Calcolarita1 for the Euronumbers, on TRitardieuro's chart.
    void calcolaritaeuro();

    // --- Analytic sheet ---
    // Single numbers over the whole archive: NumberDelay, MaxDelay and LastDrawnDate.
    void calcolaanaliticoestratti();
    // Duets over the whole archive: DuetDelay, DuetLastDate and DuetMaxDelay.
    void calcolaanaliticoambi();

    // --- Group search ---
    void Puliscistat1(); // clears the selection of the group search window
    void Calcolastat1(); // the group search over the archive, reported in that window

    // --- Consecutive groups, distances, wizard ---
    void calcolaconsecutivi(); // ConsecutiveSpan, ConsecutiveDelay from the Tconsecutivi settings
    void calcoladistanze();    // DistanceDelay, DistanceFrequency over the Tdistanze period
    void calcolamigliori();    // the wizard's two rows for its calculation draw and balance
    // The wizard's walk-forward test over the whole archive with its current balance, from the
    // draw in its BackTestFrom; the result goes to its BackTestResult and BackTestGrid.
    void provamigliori();

    // --- Fair-draw check ---
    // Every figure of the whole archive beside a fair draw's, written into the fairness window.
    void calcolaequita();

    // --- The player's rows (TicketsForm.cpp) ---
    // The rows of TTickets against the draws of its period, written into that window.
    void controllaschedine();
    // The line under the draw shown with the best result of the player's rows; empty without rows.
    void ShowYourRows();
    TDrawRecord ShownDraw; // the draw the main window shows, as Showrecord last showed it
    bool DrawShown = false;
    QLabel* YourRows = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // On the first show, the window with its frame is kept within the work area.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Wrapped notes need more height the narrower they are: the content keeps at least the height
    // it needs at its width, so that nothing in it is squeezed below its size.
    void keepContentRoom();

private:
    bool m_framed = false; // kept within the work area on its first show
    void FormCreate();
    void buildWindow();
    // One builder per area of the window; each connects its own controls.
    QWidget* buildDrawDisplay(QWidget* central);
    QLayout* buildNavigation(QWidget* central);
    QWidget* buildDateSearch(QWidget* central);
    QWidget* buildStatisticsButtons(QWidget* central);
    void buildUpdate(QWidget* central, QVBoxLayout* right);
    void buildCalendarAndLinks(QWidget* central, QVBoxLayout* right);
    void buildMenuBar();
    void buildArchiveTools();
    void buildTicketTools();
    void setNavigationEnabled(bool enabled);
    void stepTo(qint32 record);
    void showWindow(QWidget* window);
    QSize m_sizeWithoutCandidates;

public:
    // Controls (object names as the tests find them).
    QLabel* Label14 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Panelda = nullptr;
    std::array<QLabel*, 7> NumberPanels{}; // Panel1..Panel5, Panel6, Panelj
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* SpeedButton6 = nullptr;

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFrame* Panel9 = nullptr;
    QLabel* panel13 = nullptr;                   // the menu's note, in whose place Panel9 stands
    std::array<QRadioButton*, 10> DateChoices{}; // RadioButton1..RadioButton10
    QPushButton* BitBtn2 = nullptr;

    QPushButton* SpeedButton5 = nullptr;
    QPushButton* SpeedButton7 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* SpeedButton9 = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    QPushButton* SpeedButton11 = nullptr;
    QPushButton* SpeedButton12 = nullptr;
    QPushButton* SpeedButton14 = nullptr;
    QPushButton* SpeedButton15 = nullptr;
    QPushButton* SpeedButton16 = nullptr;
    QPushButton* SpeedButton17 = nullptr;
    QPushButton* SpeedButton18 = nullptr;
    QPushButton* SpeedButton19 = nullptr;
    QPushButton* SpeedButton20 = nullptr;

    QPushButton* BitBtn3 = nullptr;
    QLabel* Label16 = nullptr;
    QFrame* Panel12 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button26 = nullptr;
    QCalendarWidget* Calendar1 = nullptr;

    QFrame* FirstStart = nullptr; // shown while the working folder holds no archive
    QLabel* FirstStartText = nullptr;
    QPushButton* NewArchive = nullptr;
    QPushButton* ImportFirst = nullptr;
    QPushButton* DemoArchive = nullptr;
    QLabel* ArchiveStatus = nullptr; // in the status line
};
