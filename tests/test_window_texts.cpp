// The texts of My tickets, the import preview, the archive's versions and the pieces the chart
// windows share go through the translation, and the numbers they show with decimals take the
// language's separator.
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include "base/Game.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/TextGrid.h"
#include "windows/DelayChartWindow.h"
#include "windows/PatternWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace testing;

namespace {
bool untranslated(const QString& text) { return !text.startsWith(u'\u00AB') && hasLetter(text); }

// The texts a player reads or hears in `window` that did not go through the translation: its
// title, labels, buttons, group boxes, actions, placeholders, accessible names, tool tips and
// grid headings; of the controls of `only` alone when it names any.
QStringList untranslatedIn(QWidget* window, const QStringList& skipped, const QStringList& only)
{
    QStringList texts{only.isEmpty() ? window->windowTitle() : QString()};
    for (const QString& name : only)
        texts << (window->findChild<QWidget*>(name) ? QString() : QStringLiteral("no control ") + name);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (skipped.contains(w->objectName()) || (!only.isEmpty() && !only.contains(w->objectName())))
            continue;
        texts << w->accessibleName() << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->placeholderText();
        else if (auto* v = qobject_cast<QTableView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                texts << v->model()->headerData(c, Qt::Horizontal).toString();
    }
    // The grids' own menus (copy, save as CSV) are the grid's, not the window's.
    for (QAction* a : window->findChildren<QAction*>())
        if (only.isEmpty() && !dynamic_cast<TextGrid*>(a->parent()))
            texts << a->text();
    texts.removeIf([](const QString& t) { return !untranslated(t); });
    return texts;
}

const QByteArray RowsFile = "5 12 20 30 40 + 3 7 # birthdays\n1 2 3 x 5 + 1 2\n";
const QByteArray DrawsFile = "Data;Numeri;Euronumeri\n05/04/2013;\"1-2-3-4-5\";\"1 2\"\n"
                             "22/03/2013;\"7-44-2-39-10\";\"2 6\"\n08/02/2013;\"6-16-26-36-46\";\"3 9\"\n";
const QStringList PatternPieces{"Label1", "Label2", "Button1", "BitBtn1", "BitBtn2", "FairBaseline"};
}

class WindowTextsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::installTranslator(&m_marking); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_marking);
        setShownLocale(QLocale::c());
    }

    // Each window brought to what it shows; the verdict of My tickets comes from the check itself.
    // The chart windows are checked on the pieces they take from here.
    void everyTextIsTranslated()
    {
        struct Window {
            const char* name;
            std::function<void(App&, const WorkDir&)> open;
            QStringList skipped, only;
        };
        const std::vector<Window> windows{
            {"TTickets",
             [](App& app, const WorkDir&) {
                 app.form1().findChild<QAction*>(QStringLiteral("MyTickets"))->trigger();
                 click(app.get<QPushButton>(QStringLiteral("TTickets"), QStringLiteral("CheckTickets")));
             },
             {QStringLiteral("TicketVerdict")},
             {}},
            {"TImport",
             [](App& app, const WorkDir& dir) {
                 FileChoice choice(dir.file("draws.csv"));
                 app.form1().findChild<QAction*>(QStringLiteral("ImportDraws"))->trigger();
             },
             {},
             {}},
            {"TVersions", [](App& app, const WorkDir&) { app.form1().RestoreVersionClick(); }, {}, {}},
            {"Tdistanze", [](App& app, const WorkDir&) { app.window("Tdistanze")->show(); }, {}, PatternPieces},
            {"Tconsecutivi", [](App& app, const WorkDir&) { app.window("Tconsecutivi")->show(); }, {}, PatternPieces},
            {"Tritardi",
             [](App& app, const WorkDir&) { app.window("Tritardi")->show(); },
             {},
             {"Label2", "SpeedButton2", "SpeedButton7", "SpeedButton4", "SpeedButton6", "Label3", "Label4",
              "FairBaseline", "RadioGroup1", "BitBtn1"}},
        };
        for (const Window& w : windows) {
            WorkDir dir;
            ArchiveBuilder()
                .draw("18/01/2013", {5, 12, 20, 30, 40}, {3, 7})
                .draw("22/03/2013", {7, 44, 2, 39, 11}, {2, 6})
                .writeTo(Game::archiveFile());
            writeFile(dir.file("schedine.txt"), RowsFile);
            writeFile(dir.file("draws.csv"), DrawsFile);
            MessageCapture messages;
            App app;
            w.open(app, dir);
            QWidget* shown = app.window(QString::fromLatin1(w.name));
            QVERIFY2(shown && shown->isVisible(), w.name);
            const QStringList left = untranslatedIn(shown, w.skipped, w.only);
            QVERIFY2(left.isEmpty(), qPrintable(w.name + (": " + left.join(QStringLiteral(" | ")))));
            QVERIFY2(std::none_of(messages.messages.begin(), messages.messages.end(), untranslated),
                     qPrintable(messages.messages.join(u'|')));
        }
    }

    // The fair draw's figures with decimals follow the language's separator; English keeps the point.
    void fairFiguresTakeTheLanguagesSeparator()
    {
        WorkDir dir;
        App app;
        auto* delays = qobject_cast<DelayChartWindow*>(app.window(QStringLiteral("Tritardi")));
        QVERIFY(delays);
        delays->fairDraws = 100;
        const std::vector<std::pair<const char*, std::function<QString()>>> texts{
            {"pattern delay", [] { return fairDelayText(0.02, 7, 100); }},
            {"pattern frequency", [] { return fairFrequencyText(0.02, 100); }},
            {"chart delay", [delays] { return delays->fairText(0, 3); }},
            {"chart frequency", [delays] { return delays->fairText(1, 10); }},
        };
        const QRegularExpression comma(QStringLiteral("\\d,\\d")), point(QStringLiteral("\\d\\.\\d"));
        for (const auto& [name, text] : texts) {
            setShownLocale(QLocale::c());
            const QString english = text();
            setShownLocale(QLocale(QLocale::German));
            const QString german = text();
            QVERIFY2(english.contains(point) && !english.contains(comma), qPrintable(name + (": " + english)));
            QVERIFY2(german.contains(comma), qPrintable(name + (": " + german)));
        }
    }

private:
    MarkingTranslator m_marking{
        {"TTickets", "TicketModel", "TImport", "TVersions", "PatternPanel", "DelayChartWindow", "EmptyNote"}};
};

QTEST_MAIN(WindowTextsTest)
#include "test_window_texts.moc"
