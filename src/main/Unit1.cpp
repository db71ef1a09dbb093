#include "main/Unit1.h"
#include "main/LanguageMenu.h"
#include "platform/Language.h"

#include "archive/ArchiveLock.h"
#include "archive/Versions.h"
#include "base/Game.h"
#include "platform/Accessibility.h"
#include "platform/BarChart.h"
#include "platform/Guard.h"
#include "platform/Links.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"
#include "windows/FairnessWindow.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit9.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    installAccessibility();
    setObjectName(QStringLiteral("TForm1"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    buildWindow();
    buildArchiveTools();
    buildTicketTools();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildWindow()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Centre"));
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);

    // Left column: the shown draw, navigation and the date search.
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 0);
    left->addWidget(buildDrawDisplay(central));
    left->addLayout(buildNavigation(central));
    left->addWidget(buildDateSearch(central));
    auto* label13 = newLabel(central, QStringLiteral("Label13"),
                             tr("Guide to fast learning and use of the software is in each function you choose"));
    label13->setWordWrap(true);
    left->addWidget(label13);
    left->addStretch();

    // Middle column: the menu panel with the statistics.
    columns->addWidget(buildStatisticsButtons(central), 1);

    // Right column: update, its help, calendar and links.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 0);
    buildUpdate(central, right);
    buildCalendarAndLinks(central, right);
    right->addStretch();

    buildMenuBar();
    setWindowTitle(QStringLiteral("Sortivo"));
}

QWidget* TForm1::buildDrawDisplay(QWidget* central)
{
    auto* drawBox = new QGroupBox(central);
    drawBox->setObjectName(QStringLiteral("DrawBox"));
    auto* drawGrid = new QGridLayout(drawBox);
    Label14 = newLabel(drawBox, QStringLiteral("Label14"), tr("Draw shown n. "));
    Label17 = newLabel(drawBox, QStringLiteral("Label17"), QString());
    Label17->setFont(boldFont(Label17, 1.3));
    // Widths from what they show in their own font: a draw's number, a date, two digits.
    Label17->setMinimumWidth(Label17->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    Panelda = newPanel(drawBox, QStringLiteral("Panelda"), QString());
    Panelda->setFont(boldFont(Panelda, 1.3));
    Panelda->setMinimumWidth(Panelda->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
                             2 * Panelda->frameWidth() + 12);
    auto* counter = new QHBoxLayout;
    counter->addWidget(Label14);
    counter->addWidget(Label17);
    counter->addStretch();
    counter->addWidget(Panelda);
    drawGrid->addLayout(counter, 0, 0, 1, 7);

    auto* label11 = newLabel(drawBox, QStringLiteral("Label11"), tr("Quintet (first 5 numbers in draw)"));
    auto* label15 = newLabel(drawBox, QStringLiteral("Label15"), tr("Euronumbers"));
    drawGrid->addWidget(label11, 1, 0, 1, 5);
    drawGrid->addWidget(label15, 1, 5, 1, 2);
    static const char* const numberPanelNames[7] = {"Panel1", "Panel2", "Panel3", "Panel4",
                                                    "Panel5", "Panel6", "Panelj"};
    for (int i = 0; i < 7; ++i) {
        auto* panel = newPanel(drawBox, QString::fromLatin1(numberPanelNames[i]), QString());
        panel->setFont(boldFont(panel, 1.6));
        panel->setMinimumSize(
            panel->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 2 * panel->frameWidth() + 10, 40);
        setTextColor(panel, i < 5 ? Colors::Blue : Colors::Red);
        NumberPanels[size_t(i)] = panel;
        drawGrid->addWidget(panel, 2, i);
    }
    return drawBox;
}

QLayout* TForm1::buildNavigation(QWidget* central)
{
    auto* navigation = new QGridLayout;
    SpeedButton6 = newButton(central, QStringLiteral("SpeedButton6"), QStringLiteral("+10"));
    SpeedButton2 = new QToolButton(central);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("\u25B2"));
    SpeedButton2->setToolTip(tr("Next draw"));
    SpeedButton2->setAccessibleName(SpeedButton2->toolTip());
    SpeedButton1 = new QToolButton(central);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("\u25BC"));
    SpeedButton1->setToolTip(tr("Previous draw"));
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());
    SpeedButton4 = newButton(central, QStringLiteral("SpeedButton4"), QStringLiteral("-10"));
    SpeedButton3 = newButton(central, QStringLiteral("SpeedButton3"), tr("Last draw"));
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(SpeedButton2), static_cast<QAbstractButton*>(SpeedButton1)}) {
        b->setMinimumSize(60, 34);
        b->setFont(boldFont(b, 1.4));
    }
    navigation->addWidget(SpeedButton6, 0, 0);
    navigation->addWidget(SpeedButton2, 1, 0);
    navigation->addWidget(SpeedButton1, 2, 0);
    navigation->addWidget(SpeedButton4, 3, 0);
    navigation->addWidget(SpeedButton3, 1, 1, 2, 1);
    navigation->setColumnStretch(2, 1);

    onClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    onClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    onClick(SpeedButton6, this, [this] { SpeedButton6Click(); });
    onClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    onClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    return navigation;
}

// The date candidates (Panel9) are built here but stand in the menu panel, in the place of its
// note (see buildStatisticsButtons).
QWidget* TForm1::buildDateSearch(QWidget* central)
{
    auto* searchBox = new QGroupBox(central);
    searchBox->setObjectName(QStringLiteral("SearchBox"));
    auto* search = new QGridLayout(searchBox);
    auto* label1 = newLabel(searchBox, QStringLiteral("Label1"), tr("Search for a date"));
    label1->setFont(boldFont(label1));
    search->addWidget(label1, 0, 0, 1, 4);
    auto* label2 = newLabel(searchBox, QStringLiteral("Label2"), tr("Day"));
    auto* label3 = newLabel(searchBox, QStringLiteral("Label3"), tr("Month"));
    auto* label4 = newLabel(searchBox, QStringLiteral("Label4"), tr("Year (4 digits)"));
    search->addWidget(label2, 1, 0);
    search->addWidget(label3, 1, 1);
    search->addWidget(label4, 1, 2);
    Edit1 = newEdit(searchBox, QStringLiteral("Edit1"), 2);
    Edit2 = newEdit(searchBox, QStringLiteral("Edit2"), 2);
    Edit3 = newEdit(searchBox, QStringLiteral("Edit3"), 4);
    // Each label names its box for a screen reader.
    label2->setBuddy(Edit1);
    label3->setBuddy(Edit2);
    label4->setBuddy(Edit3);
    fitToCharacters(Edit1, 2);
    fitToCharacters(Edit2, 2);
    fitToCharacters(Edit3, 4);
    search->addWidget(Edit1, 2, 0);
    search->addWidget(Edit2, 2, 1);
    search->addWidget(Edit3, 2, 2);
    BitBtn1 = newButton(searchBox, QStringLiteral("BitBtn1"), tr("Find"));
    search->addWidget(BitBtn1, 2, 3);
    auto* label9 = newLabel(searchBox, QStringLiteral("Label9"),
                            tr("If you don't know exact date of  the draw, just write a date, you'll be  helped"));
    label9->setWordWrap(true);
    search->addWidget(label9, 3, 0, 1, 4);

    Panel9 = newFrame(searchBox, QStringLiteral("Panel9"));
    setBackground(Panel9, Colors::White);
    auto* candidates = new QVBoxLayout(Panel9);
    auto* panel10 = newFrame(Panel9, QStringLiteral("Panel10"));
    auto* heading = new QVBoxLayout(panel10);
    heading->addWidget(newLabel(panel10, QStringLiteral("Label7"), tr("Search for")));
    heading->addWidget(newLabel(panel10, QStringLiteral("Label8"), tr("the wanted date")));
    heading->addWidget(newLabel(panel10, QStringLiteral("Label12"), tr("Choose one and clic SHOW")));
    candidates->addWidget(panel10);
    auto* choiceGroup = new QButtonGroup(Panel9);
    for (int i = 0; i < 10; ++i) {
        auto* radio = new QRadioButton(Panel9);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        choiceGroup->addButton(radio, i);
        candidates->addWidget(radio);
        DateChoices[size_t(i)] = radio;
    }
    DateChoices[0]->setChecked(true);
    BitBtn2 = newButton(Panel9, QStringLiteral("BitBtn2"), tr("Show"));
    candidates->addWidget(BitBtn2);
    Panel9->hide();

    onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    onClick(BitBtn2, this, [this] { BitBtn2Click(); });
    for (QLineEdit* box : {Edit1, Edit2, Edit3})
        returnPresses(box, BitBtn1);
    return searchBox;
}

QWidget* TForm1::buildStatisticsButtons(QWidget* central)
{
    auto* panel11 = newFrame(central, QStringLiteral("Panel11"));
    auto* menu = new QGridLayout(panel11);
    auto* label5 = newLabel(panel11, QStringLiteral("Label5"), tr("First 5 numbers stats"));
    auto* label6 = newLabel(panel11, QStringLiteral("Label6"), tr("Euronumbers Stats"));
    label5->setFont(boldFont(label5, 1.2));
    label6->setFont(boldFont(label6, 1.2));
    setTextColor(label5, Colors::Navy);
    setTextColor(label6, Colors::Red);
    menu->addWidget(label5, 0, 0);
    menu->addWidget(label6, 0, 1);
    auto menuButton = [&](QPushButton*& button, const char* name, const QString& caption, int row, int column) {
        // Narrower than their captions where the window must be (larger fonts): cut, not hidden.
        button = newShrinkingButton(panel11, QString::fromLatin1(name), caption, 22);
        button->setMinimumHeight(30);
        menu->addWidget(button, row, column);
    };
    menuButton(SpeedButton5, "SpeedButton5", tr("Delayed and  Frequent  Numbers             "), 1, 0);
    menuButton(SpeedButton8, "SpeedButton8", tr("Search for Numbers in a group of ten       "), 2, 0);
    menuButton(SpeedButton9, "SpeedButton9", tr("Search for Numbers ending with same digit"), 3, 0);
    menuButton(SpeedButton10, "SpeedButton10", tr("Search for Numbers ending with zero        "), 4, 0);
    menuButton(SpeedButton11, "SpeedButton11", tr("Analytic Sheet (duet and single numbers) "), 5, 0);
    menuButton(SpeedButton17, "SpeedButton17", tr("Distance Between Numbers                   "), 6, 0);
    menuButton(SpeedButton20, "SpeedButton20", tr("Consecutive Numbers                            "), 7, 0);
    menuButton(SpeedButton16, "SpeedButton16", tr("Best Statistic Numbers for the Next Draw  "), 8, 0);
    menuButton(SpeedButton19, "SpeedButton19", tr("Delayed and Frequent Numbers"), 1, 1);
    panel13 = newPanel(
        panel11, QStringLiteral("Panel13"),
        //: The menu's note, one short line each.
        tr("In this lottery, most important\nnumbers are the first 5. \nThose 5 picket out of 50\nare good for "
           "statistic calculation\nHere on the left you find\na selection of easy functions\nto evaluate past draws "
           "an get\nbest numbers to play."));
    panel13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel13->setMargin(6);
    menu->addWidget(panel13, 2, 1, 6, 1);
    // The date candidates take the place of this note while they are offered: one column beside
    // the search, and the window neither grows past the screen nor stays larger afterwards.
    menu->addWidget(Panel9, 2, 1, 7, 1, Qt::AlignTop);
    menuButton(SpeedButton7, "SpeedButton7", tr(" Update/Change draws  (by hand)"), 9, 0);
    menuButton(SpeedButton15, "SpeedButton15", tr("Close"), 9, 1);
    menu->setRowStretch(10, 1);

    onClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    onClick(SpeedButton19, this, [this] { SpeedButton19Click(); });
    onClick(SpeedButton8, this, [this] { showWindow(stat1); });
    onClick(SpeedButton9, this, [this] { showWindow(stat1); });
    onClick(SpeedButton10, this, [this] { showWindow(stat1); });
    onClick(SpeedButton11, this, [this] { showWindow(stat2); });
    onClick(SpeedButton17, this, [this] { showWindow(distanze); });
    onClick(SpeedButton20, this, [this] { showWindow(consecutivi); });
    onClick(SpeedButton16, this, [this] { showWindow(migliori); });
    onClick(SpeedButton7, this, [this] { showWindow(aggiorna); });
    onClick(SpeedButton15, this, [this] { SpeedButton15Click(); });
    return panel11;
}

void TForm1::buildUpdate(QWidget* central, QVBoxLayout* right)
{
    BitBtn3 = newShrinkingButton(central, QStringLiteral("BitBtn3"), tr("Archive update (automatic..clic once)"), 14);
    BitBtn3->setMinimumHeight(34);
    right->addWidget(BitBtn3);
    Label16 = newLabel(central, QStringLiteral("Label16"), QString());
    right->addWidget(Label16);
    SpeedButton18 =
        newShrinkingButton(central, QStringLiteral("SpeedButton18"), tr("Read help about archive updating"), 14);
    right->addWidget(SpeedButton18);
    Panel12 = newFrame(central, QStringLiteral("Panel12"));
    auto* help = new QVBoxLayout(Panel12);
    Memo1 = newMemo(Panel12, QStringLiteral("Memo1"),
                    //: The help on the update button, one short line each; empty lines part its paragraphs.
                    tr("ARCHIVE  UPDATE BUTTON \nneeds internet connection,\nPlease be sure you are\nconnetcted "
                       "before pressing.\nWarning:\nIf you have a FIREWALL,\nwhen the program tries\nof go out and "
                       "get updating\nYOU MUST GIVE PERMISSION\notherwise a message will\nadvice that you are "
                       "not\nconnected.\n\nIf you don't know how\nto set you firewall please\ncontact a qualified "
                       "person.\n\nWe cannot help you directly\nin firewall setting.\n\nUpdating will be "
                       "available\nsoon after each draw")
                        .split(u'\n'));
    fitToLines(Memo1);
    help->addWidget(Memo1);
    Button26 = newButton(Panel12, QStringLiteral("Button26"), tr("Close help"));
    help->addWidget(Button26);
    Panel12->hide();
    right->addWidget(Panel12, 1);

    onClick(BitBtn3, this, [this] { BitBtn3Click(); });
    // The help stands where the calendar is while it is read, so the window keeps its height.
    onClick(SpeedButton18, this, [this] {
        Calendar1->hide();
        Panel12->show();
    });
    onClick(Button26, this, [this] {
        Panel12->hide();
        Calendar1->show();
    });
}

void TForm1::buildCalendarAndLinks(QWidget* central, QVBoxLayout* right)
{
    Calendar1 = new QCalendarWidget(central);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setAccessibleName(tr("Calendar of this month"));
    // The month's arrows show a glyph alone.
    if (auto* previous = Calendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setAccessibleName(tr("Previous month"));
    if (auto* next = Calendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setAccessibleName(tr("Next month"));
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    // In Italian and German the month and day names are theirs, and the week starts on Monday.
    if (languageInUse() != u"en") {
        Calendar1->setLocale(QLocale(languageInUse()));
        Calendar1->setFirstDayOfWeek(Calendar1->locale().firstDayOfWeek());
    }
    Calendar1->setSelectionMode(QCalendarWidget::NoSelection);
    Calendar1->setNavigationBarVisible(true);
    Calendar1->setDateEditEnabled(false);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setMinimumDate(QDate::currentDate().addDays(1 - QDate::currentDate().day()));
    Calendar1->setMaximumDate(
        QDate::currentDate().addDays(QDate::currentDate().daysInMonth() - QDate::currentDate().day()));
    right->addWidget(Calendar1);

    SpeedButton12 =
        newShrinkingButton(central, QStringLiteral("SpeedButton12"), tr("Move to our site for more apps"), 14);
    SpeedButton14 = newShrinkingButton(central, QStringLiteral("SpeedButton14"), tr("Write for more info"), 14);
    right->addWidget(SpeedButton12);
    right->addWidget(SpeedButton14);

    onClick(SpeedButton12, this, [] { openLink(PublisherLinks::WebSite); });
    onClick(SpeedButton14, this, [] { openLink(PublisherLinks::Mail); });
}

void TForm1::buildMenuBar()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    QAction* informations = menuBar->addAction(tr("&Informations, EULA to read before use       "));
    informations->setObjectName(QStringLiteral("Informations1"));
    informations->setShortcut(QKeySequence(Qt::Key_F1));
    informations->setShortcutContext(Qt::ApplicationShortcut);
    addAction(informations);
    QAction* fairDrawCheck = menuBar->addAction(tr("&Fair-draw check"));
    fairDrawCheck->setObjectName(QStringLiteral("FairDrawCheck"));
    addAction(fairDrawCheck);
    connect(fairDrawCheck, &QAction::triggered, this, guarded([this] {
                calcolaequita();
                showWindow(fairness);
            }));
    addLanguageMenu(menuBar, this);
    setMenuBar(menuBar);
    connect(informations, &QAction::triggered, this, guarded([this] {
                if (info)
                    info->exec();
            }));
    // Ctrl+Q quits as "Close" does, from the main window only.
    auto* quit = new QAction(tr("&Quit"), this);
    quit->setObjectName(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    addAction(quit);
    connect(quit, &QAction::triggered, this, guarded([this] { SpeedButton15Click(); }));
}

void TForm1::FormCreate()
{
    setWindowTitle(QStringLiteral("Sortivo"));
    CurrentRecNo = 0;
    // The download exists only while an update runs, and an update holds the archive lock:
    // when no copy holds it, a download still there is left over from a crash (or planted).
    // Its name is removed; a link is removed, not what it leads to. The lock, which writes and
    // syncs a file, is taken only when there is something to remove.
    if (const QFileInfo download(Game::downloadFile()); download.exists() || download.isSymLink()) {
        ArchiveLock lock(Game::archiveFile());
        if (lock.tryLock())
            QFile::remove(Game::downloadFile());
    }
    // A change, an undo or a write of the archive stopped halfway by a kill is finished or rolled
    // back, and its temporary files go (only when there is something to settle).
    Versions::settle(Game::archiveFile());
    try {
        carica();
    } catch (const SortivoError& e) {
        // An unreadable archive at start-up leaves the window as with no archive.
        DrawFile.close();
        showMessage(e.text());
    }
}

void TForm1::carica()
{
    // However the load ends, the status line and the first-start panel follow it.
    const auto refresh = qScopeGuard([this] { showArchiveStatus(); });
    bindArchive();
    if (!DrawFile.exists())
        return;
    openArchive();
    const qint64 count = DrawFile.recordCount();
    LastRecNo = qint32(count - 1);
    if (count == 0)
        return;
    CurrentRecNo = LastRecNo;
    DrawFile.seek(CurrentRecNo);
    DrawFile.read(CurrentDraw);
    Showrecord();
    DrawCount = qint16(count);
    Label17->setText(QString::number(DrawCount));
}

void TForm1::libera() { DrawFile.close(); }

void TForm1::Showrecord()
{
    Label17->setText(QString::number(CurrentRecNo + 1));
    Panelda->setText(CurrentDraw.DateText);
    for (int pos = 1; pos <= 7; ++pos)
        NumberPanels[size_t(pos - 1)]->setText(QString::number(CurrentDraw.Numbers[size_t(pos)]));
    ShownDraw = CurrentDraw;
    DrawShown = true;
    ShowYourRows();
}

void TForm1::Loadrecord()
{
    DrawFile.read(CurrentDraw);
    Showrecord();
}

// ---- Navigation: every step seeks to an absolute record before it reads ----

namespace {
// Records in the open archive now; 0 when no archive is open, so navigation does nothing.
qint64 recordsNow(const RecordFile& file) { return file.isOpen() ? file.recordCount() : 0; }
}

// An I/O error leaves CurrentRecNo at the record the step had already chosen.
void TForm1::stepTo(qint32 record)
{
    CurrentRecNo = record;
    DrawFile.seek(CurrentRecNo);
    Loadrecord();
}

void TForm1::SpeedButton2Click()
{
    const qint64 count = recordsNow(DrawFile);
    if (count == 0)
        return;
    if (CurrentRecNo >= count - 1) {
        showMessage(tr("Last draw is shown"));
        return;
    }
    stepTo(CurrentRecNo + 1);
}

void TForm1::SpeedButton1Click()
{
    if (recordsNow(DrawFile) == 0)
        return;
    stepTo(qMax(0, CurrentRecNo - 1));
}

void TForm1::SpeedButton6Click()
{
    const qint64 count = recordsNow(DrawFile);
    if (count == 0)
        return;
    const qint32 last = qint32(count - 1);
    if (CurrentRecNo >= last) {
        showMessage(tr("Last draw is shown"));
        return;
    }
    // Stops at the last draw rather than refusing; counted on the file now, so that a draw
    // added by hand since the load is never skipped backwards.
    stepTo(CurrentRecNo < last - 10 ? CurrentRecNo + 10 : last);
}

void TForm1::SpeedButton4Click()
{
    if (recordsNow(DrawFile) == 0)
        return;
    stepTo(qMax(0, CurrentRecNo - 10));
}

void TForm1::firstDraw()
{
    if (recordsNow(DrawFile) == 0)
        return;
    stepTo(0);
}

// Up and Down step one draw, PageUp and PageDown ten, Home and End go to the first and the last
// draw, as the buttons do (and only while they are enabled); edit boxes keep these keys. Return
// presses the arrow buttons too, which as tool buttons leave it to their window.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    if (enter && (focus == SpeedButton1 || focus == SpeedButton2) && focus->isEnabled()) {
        qobject_cast<QAbstractButton*>(focus)->click();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && !qobject_cast<QLineEdit*>(focusWidget()) && SpeedButton2->isEnabled()) {
        QAbstractButton* button = nullptr;
        switch (event->key()) {
        case Qt::Key_Up:
            button = SpeedButton2;
            break;
        case Qt::Key_Down:
            button = SpeedButton1;
            break;
        case Qt::Key_PageUp:
            button = SpeedButton6;
            break;
        case Qt::Key_PageDown:
            button = SpeedButton4;
            break;
        case Qt::Key_End:
            button = SpeedButton3;
            break;
        case Qt::Key_Home:
            guarded([this] { firstDraw(); })();
            return;
        default:
            break;
        }
        if (button) {
            button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void TForm1::SpeedButton3Click()
{
    const qint64 count = recordsNow(DrawFile);
    if (count == 0)
        return;
    stepTo(qint32(count - 1));
}

// ---- Search by date ----

void TForm1::setNavigationEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6, SpeedButton5, SpeedButton7,
             SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton14})
        w->setEnabled(enabled);
}

// ---- Window buttons ----

void TForm1::showWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::SpeedButton5Click()
{
    ritardi->chart->clearAll();
    OrderMode = QStringLiteral("rita");
    Calcolarita1();
    showWindow(ritardi);
}

// Computes before showing, so that the window opens with its bars and its order toggle works.
void TForm1::SpeedButton19Click()
{
    ritardieuro->chart->clearAll();
    OrderMode = QStringLiteral("rita");
    calcolaritaeuro();
    showWindow(ritardieuro);
}

void TForm1::SpeedButton15Click()
{
    if (DrawFile.isOpen())
        DrawFile.close();
    QApplication::quit();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_framed && !event->spontaneous()) {
        m_framed = true;
        // As wide as the columns ask where the screen has room (Qt would open a window at two
        // thirds of the screen at most, which cuts the menu buttons' captions for nothing).
        if (const QScreen* s = screen())
            resize(size().expandedTo(sizeHint().boundedTo(s->availableGeometry().size())));
        keepFrameInWorkArea(this);
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    DrawFile.close();
    event->accept();
    QApplication::quit();
}
