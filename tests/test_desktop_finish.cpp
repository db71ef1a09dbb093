// The desktop around the statistics: keys, names a screen reader says, remembered places, the
// look kept where it reads, and windows that say when they have nothing to show.
#include "main/Unit1.h"
#include "platform/ClickPanel.h"
#include "platform/FileDialogs.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/Widgets.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

using namespace testing;

namespace {
const QStringList AllWindows{"TForm1",       "Tritardi",  "Tstat1",    "Taggiorna", "Tstat2",
                             "Tinfo",        "Taltri",    "Tmigliori", "Tdistanze", "Tconsecutivi",
                             "TRitardieuro", "TFairness", "TImport",   "TTickets",  "TVersions"};

// The controls a user works with: buttons, edit boxes, grids, charts and text boxes.
bool operable(const QWidget* w)
{
    if (qobject_cast<const QScrollArea*>(w)) // a frame that scrolls what it holds
        return false;
    return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const ClickPanel*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QGraphicsView*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// The header of a grid, the viewport of a chart: parts of the control around them.
bool partOfAnother(const QWidget* w, const QWidget* window)
{
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) && !qobject_cast<const QScrollArea*>(up))
            return true;
    return false;
}

// A label's text as it shows: without the mark of its Alt key, rich text as plain text.
QString shownText(const QLabel* label)
{
    QString text = label->text();
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])"))).simplified();
}

QString spokenName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}
}

class DesktopFinishTest : public QObject {
    Q_OBJECT

private slots:
    // First in the suite: the user's settings file is found once per process.
    void foldersAndPlacesAreRememberedAcrossARestart()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        {
            const ScopedSettingsFile users{QString()}; // the user's own settings, under the temporary home
            QCOMPARE(dialogFolder(), home.path());
            QVERIFY(QDir(home.path()).mkpath("Documents"));
            QCOMPARE(dialogFolder(), home.filePath("Documents"));
            QVERIFY(QDir(home.path()).mkpath("draws"));
            {
                FileChoice choice(home.filePath("draws/2024.csv"));
                QCOMPARE(chooseFileToOpen(nullptr, "Import draws", QString()), home.filePath("draws/2024.csv"));
            }
            QCOMPARE(dialogFolder(), home.filePath("draws"));
            QVERIFY(QFile::exists(home.filePath(".config/Sortivo/Sortivo.conf")));
        }
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);

        // A window reopens where it was left; a place off the screen now is brought back onto it.
        WorkDir dir;
        ArchiveBuilder().simulated(20).writeTo(dir.archivePath());
        const ScopedSettingsFile settings(dir.file("settings.ini"));
        MessageCapture messages;
        QRect left;
        {
            App app;
            click(app.get<QPushButton>("TForm1", "SpeedButton11"));
            QWidget* sheet = app.window("Tstat2");
            sheet->move(sheet->pos() + QPoint(-17, 23));
            left = QRect(sheet->pos(), sheet->size());
            sheet->close();
            click(app.get<QPushButton>("TForm1", "SpeedButton17"));
            app.window("Tdistanze")->move(5000, 4000); // then the program ends with it open
        }
        {
            App app;
            click(app.get<QPushButton>("TForm1", "SpeedButton11"));
            QCOMPARE(QRect(app.window("Tstat2")->pos(), app.window("Tstat2")->size()), left);
            click(app.get<QPushButton>("TForm1", "SpeedButton17"));
            QWidget* distances = app.window("Tdistanze");
            QVERIFY(distances->screen()->availableGeometry().contains(QRect(distances->pos(), distances->size())));
        }
    }

    // What shows is what a screen reader reads, over every window: the window is announced as a
    // window, each visible control has a role and a name, a label is read by the text it shows,
    // and no two buttons of a window are read alike.
    void everyVisibleControlIsReadAsItShows()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(40).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QStringList faults;
        int named = 0;
        for (const QString& name : AllWindows) {
            QWidget* window = app.window(name);
            QVERIFY2(window, qPrintable(name));
            window->show();
            const QAccessible::Role windowRole = QAccessible::queryAccessibleInterface(window)->role();
            if (windowRole != QAccessible::Window && windowRole != QAccessible::Dialog)
                faults << name + QStringLiteral(" is not announced as a window");
            QMap<QString, QString> buttons; // spoken name -> object name
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // Parts of Qt's own composite controls (the calendar's, the scroll bars') name themselves.
                if (!w->isVisibleTo(window) || partOfAnother(w, window))
                    continue;
                const QString control =
                    name + u'.' + w->objectName() + u'(' + QString::fromLatin1(w->metaObject()->className()) + u')';
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
                if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<ClickPanel*>(w)) {
                    const QString shown = shownText(label);
                    if (!shown.isEmpty() && !spokenName(w).simplified().contains(shown))
                        faults << control + QStringLiteral(" shows \"%1\" but reads \"%2\"").arg(shown, spokenName(w));
                    continue;
                }
                if (!operable(w) || (w->objectName().startsWith(QLatin1StringView("qt_")) &&
                                     !w->objectName().endsWith(QLatin1StringView("month"))))
                    continue;
                // A glyph alone (an arrow, a tick) says nothing.
                if (!spokenName(w).contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]"))))
                    faults << control + QStringLiteral(" has no name");
                else
                    ++named;
                if (face->role() == QAccessible::NoRole || face->role() == QAccessible::Client)
                    faults << control + QStringLiteral(" has no role");
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<ClickPanel*>(w)) {
                    if (buttons.contains(spokenName(w)))
                        faults << control + QStringLiteral(" reads as ") + buttons[spokenName(w)];
                    buttons.insert(spokenName(w), w->objectName());
                }
            }
            window->hide();
        }
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY(faults.isEmpty());
        QVERIFY(named > 150);

        // Where a control shows a glyph, a colour or nothing, the name says what it is.
        const struct {
            const char* window;
            const char* control;
            const char* name;
        } names[] = {{"TForm1", "SpeedButton2", "Next draw"},
                     {"TForm1", "Edit3", "Year (4 digits)"},
                     {"TForm1", "qt_calendar_prevmonth", "Previous month"},
                     {"Taggiorna", "ed1", "Day"},
                     {"Taggiorna", "Edit7", "Euronumber 2"},
                     {"Tstat1", "SpeedButton1", "Numbers 1 to 10"},
                     {"Tstat1", "SpeedButton19", "Numbers ending with 0"},
                     {"Tstat1", "Edit5", "Historical delay of group"},
                     {"Tstat1", "p17", "Number 17"},
                     {"Tmigliori", "RadioButton4", "Balance: 3 toward delay"},
                     {"Tmigliori", "RadioButton7", "Balance: even"},
                     {"Tmigliori", "RadioButton10", "Balance: 3 toward frequency"}};
        for (const auto& n : names)
            QCOMPARE(spokenName(app.get<QWidget>(n.window, n.control)), QString::fromUtf8(n.name));

        // A number toggle is a toggle button: its state follows the selection however it
        // changes, and the accessibility layer presses it as a click does.
        auto* p17 = app.get<QWidget>("Tstat1", "p17");
        QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(p17);
        QCOMPARE(toggle->role(), QAccessible::Button);
        QVERIFY(toggle->state().checkable && !toggle->state().checked);
        click(p17);
        QVERIFY(toggle->state().checked);
        click(app.get<QWidget>("Tstat1", "SpeedButton20")); // Reset
        QVERIFY(!toggle->state().checked);
        toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(toggle->state().checked);
        QCOMPARE(background(p17), Colors::White);

        // A chart is read by its bars: the number, its delay and its frequency.
        click(app.get<QPushButton>("TForm1", "SpeedButton5"));
        QWidget* chart = app.get<QWidget>("Tritardi", "Chart1");
        const TForm1& f = app.form1();
        const QStringList bars =
            QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description).split(u'\n');
        QCOMPARE(bars.size(), 25); // the numbers the chart shows
        for (const QString& bar : bars) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^(\\d+): delay (\\d+), frequency (\\d+)$")).match(bar);
            QVERIFY2(m.hasMatch(), qPrintable(bar));
            const size_t n = m.captured(1).toUInt();
            QCOMPARE(m.captured(2).toInt(), int(f.NumberDelay[n]));
            QCOMPARE(m.captured(3).toInt(), int(f.NumberFrequency[n]));
        }
    }

    // Tab and Shift+Tab leave every grid and list of every window; inside, the arrows move.
    void tabLeavesEveryGridAndList()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(20).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QStringList kept;
        int views = 0;
        for (const QString& name : AllWindows) {
            QWidget* window = app.window(name);
            window->show();
            for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
                // The calendar's days are its own.
                if (!view->isVisibleTo(window) || view->objectName().startsWith(QLatin1StringView("qt_")) ||
                    view->focusPolicy() == Qt::NoFocus)
                    continue;
                ++views;
                for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                    view->setFocus();
                    QTest::keyClick(view, key);
                    if (window->focusWidget() == view)
                        kept << name + u'.' + view->objectName();
                }
            }
            if (name != QLatin1StringView("TForm1"))
                window->hide();
        }
        for (const QString& view : kept)
            qWarning("Tab stays in %s", qPrintable(view));
        QVERIFY(kept.isEmpty());
        QVERIFY(views >= 7);
    }

    // Two controls of one window on the same Alt key would make the key only move the focus.
    void noTwoControlsOfAWindowShareAnAltKey()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(20).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QStringList shared;
        for (const QString& name : AllWindows) {
            QMap<QChar, QString> keys;
            for (QAbstractButton* b : app.window(name)->findChildren<QAbstractButton*>()) {
                const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("&(\\w)")).match(b->text());
                if (!m.hasMatch())
                    continue;
                const QChar key = m.captured(1).at(0).toLower();
                if (keys.contains(key))
                    shared << name + u'.' + keys[key] + u'/' + b->objectName();
                keys.insert(key, b->objectName());
            }
        }
        for (const QString& pair : shared)
            qWarning("one Alt key: %s", qPrintable(pair));
        QVERIFY(shared.isEmpty());
    }

    void menusHaveAltKeysAndTheArchiveItsShortcuts()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(20).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        QList<QAction*> actions = f.menuBar()->actions();
        for (int i = 0; i < actions.size(); ++i) {
            QAction* a = actions[i];
            if (a->menu())
                actions << a->menu()->actions();
            if (!a->isSeparator())
                QVERIFY2(a->text().contains(QRegularExpression(QStringLiteral("&\\w"))), qPrintable(a->text()));
        }
        QVERIFY(actions.size() >= 4);

        QVERIFY(QTest::qWaitForWindowActive(&f));
        FileChoice cancelled{QString()};
        QTest::keyClick(&f, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(cancelled.asked, (QStringList{"Import draws", "Export draws"}));
        QVERIFY(f.DrawFile.isOpen());
        QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f.DrawFile.isOpen()); // quit as "Close" does: the archive closed first
        QVERIFY(messages.take().isEmpty());
    }

    // The first-start panel above the window squeezes nothing: every control of the navigation and
    // the date search keeps the height it needs, and none lies over another.
    void firstStartPanelLeavesEveryControlItsRoom()
    {
        WorkDir dir; // no archive: the first-start panel is shown
        MessageCapture messages;
        App app;
        TForm1& f = app.form1();
        f.adjustSize();
        QApplication::processEvents();
        QVERIFY(f.FirstStart->isVisible());
        auto* note = app.get<QLabel>("TForm1", "Label9");
        const QList<QWidget*> controls{f.SpeedButton6, f.SpeedButton2, f.SpeedButton1, f.SpeedButton4, f.SpeedButton3,
                                       f.Edit1,        f.Edit2,        f.Edit3,        f.BitBtn1,      note};
        QList<QRect> placed;
        for (QWidget* c : controls) {
            const int needed = c->hasHeightForWidth() ? c->heightForWidth(c->width()) : c->minimumSizeHint().height();
            QVERIFY2(c->height() >= needed,
                     qPrintable(QStringLiteral("%1 %2 < %3").arg(c->objectName()).arg(c->height()).arg(needed)));
            const QRect r(c->mapTo(&f, QPoint()), c->size());
            for (qsizetype i = 0; i < placed.size(); ++i)
                QVERIFY2(!r.intersects(placed[i]), qPrintable(c->objectName() + u'/' + controls[i]->objectName()));
            placed << r;
        }
        QVERIFY(f.height() <= 728);
    }

    // Coloured texts keep their specified boxes where they read; the help memos look as specified,
    // and the group search's lies over its results, scrolling, without growing the window.
    void specifiedColoursAndHelpMemosAreKept()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(40).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        auto* historical = app.get<QLineEdit>("Tstat1", "Edit5");
        QCOMPARE(historical->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(historical->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QVERIFY(historical->isReadOnly());

        auto* sheetHelp = app.get<QPlainTextEdit>("Tstat2", "Memo1");
        QCOMPARE(sheetHelp->palette().color(QPalette::Base), QColor(Qt::cyan));
        QVERIFY(sheetHelp->font().bold());
        QCOMPARE(sheetHelp->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        QWidget* search = app.window("Tstat1");
        click(app.get<QPushButton>("TForm1", "SpeedButton8"));
        const QRect area(0, 0, 1366, 768);
        fitAndCentre(search, area);
        QApplication::processEvents();
        const int height = search->height();
        click(app.get<QPushButton>("Tstat1", "SpeedButton23"));
        QApplication::processEvents();
        auto* help = app.get<QPlainTextEdit>("Tstat1", "Memo1");
        QVERIFY(help->isVisible());
        QCOMPARE(search->height(), height);
        QVERIFY(area.contains(search->geometry()));
        for (const char* name : {"SpeedButton22", "SpeedButton23"}) {
            auto* button = app.get<QPushButton>("Tstat1", name);
            QVERIFY2(search->rect().contains(QRect(button->mapTo(search, QPoint()), button->size())), name);
        }
        QVERIFY(QRect(help->mapTo(search, QPoint()), help->size())
                    .contains(historical->mapTo(search, historical->rect().center())));
        QVERIFY(help->verticalScrollBar()->maximum() > 0);
    }

    // Over an empty archive every chart, sheet and pattern window says why it shows nothing; once the
    // archive holds draws the note is gone.
    void windowsWithoutDrawsSaySo()
    {
        WorkDir dir;
        ArchiveBuilder().writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        const struct {
            const char* opener; // a main-window button or menu entry
            const char* window;
            const char* then; // a button of the window that counts again, or nullptr
        } windows[] = {{"SpeedButton5", "Tritardi", nullptr},       {"SpeedButton19", "TRitardieuro", nullptr},
                       {"SpeedButton11", "Tstat2", "SpeedButton1"}, {"SpeedButton20", "Tconsecutivi", nullptr},
                       {"SpeedButton17", "Tdistanze", nullptr},     {"FairDrawCheck", "TFairness", nullptr}};
        const auto open = [&](const char* opener) {
            if (auto* action = app.form1().findChild<QAction*>(QString::fromLatin1(opener)))
                action->trigger();
            else
                click(app.get<QPushButton>("TForm1", opener));
        };
        for (const auto& w : windows) {
            open(w.opener);
            if (w.then)
                click(app.get<QPushButton>(w.window, w.then));
            auto* note = app.get<QLabel>(w.window, "EmptyNote");
            QVERIFY2(note->isVisible(), w.window);
            QCOMPARE(note->text(), QStringLiteral("The archive holds no draws yet"));
            app.window(w.window)->close();
        }
        QCOMPARE(messages.take(), QStringList());

        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        for (const auto& w : windows) {
            open(w.opener);
            if (w.then)
                click(app.get<QPushButton>(w.window, w.then));
            QVERIFY2(app.get<QLabel>(w.window, "EmptyNote")->isHidden(), w.window);
            app.window(w.window)->close();
        }
    }

    // Without a browser or a mail program the links say so and give the address to copy.
    void linksNothingOpensGiveTheAddress()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(5).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        ScopedLinkSink nothing([](const QUrl&) { return false; });
        click(app.get<QPushButton>("TForm1", "SpeedButton12"));
        click(app.get<QPushButton>("TForm1", "SpeedButton14"));
        const QStringList said = messages.take();
        QCOMPARE(said.size(), 2);
        QVERIFY2(said[0].startsWith("Nothing could be opened") && said[0].endsWith(PublisherLinks::WebSite.toString()),
                 qPrintable(said[0]));
        QVERIFY2(said[1].startsWith("Nothing could be opened") && said[1].endsWith(" info@example.com"),
                 qPrintable(said[1]));
    }

    // A results file with tabs: the preview shows each row with spaces where the tabs were.
    void importPreviewShowsTabsAsSpaces()
    {
        WorkDir dir;
        QFile file(dir.file("draws.tsv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Date\tN1\tN2\tN3\tN4\tN5\tE1\tE2\n05/04/2013\t1\t2\t3\t4\t5\t1\t2\n");
        file.close();
        MessageCapture messages;
        App app;
        FileChoice choice(file.fileName());
        click(app.get<QPushButton>("TForm1", "ImportFirst"));
        QAbstractItemModel* rows = app.get<QAbstractItemView>("TImport", "Rows")->model();
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("05/04/2013      1       2       3       4       5"
                                                                     "       1       2"));
    }
};

QTEST_MAIN(DesktopFinishTest)
#include "test_desktop_finish.moc"
