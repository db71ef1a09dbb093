// The texts of My tickets, the import preview, the archive's versions and the pieces the chart
// windows share go through the translation, and the numbers they show with decimals take the
// language's separator.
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
#include <QTranslator>
#include <functional>

using namespace testing;

namespace {
// Gives every text of these windows' own contexts between guillemets, so that a text shown as
// it stands is one that never went through the translation.
class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QStringList own{"TTickets",     "TicketModel",      "TImport",  "TVersions",
                                     "PatternPanel", "DelayChartWindow", "EmptyNote"};
        return own.contains(QLatin1StringView(context)) ? u'\u00AB' + QString::fromUtf8(source) + u'\u00BB' : QString();
    }
    bool isEmpty() const override { return false; }
};

bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text a player reads or hears in `window`: title, labels, buttons, group boxes, actions,
// placeholders, accessible names and the column headings of its grids.
QStringList textsOf(QWidget* window, const QStringList& skipped)
{
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (skipped.contains(w->objectName()))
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
        if (!dynamic_cast<TextGrid*>(a->parent()))
            texts << a->text();
    texts.removeIf([](const QString& t) { return !hasLetters(t); });
    return texts;
}

QStringList untranslated(const QStringList& texts)
{
    QStringList left;
    for (const QString& t : texts)
        if (!t.startsWith(u'\u00AB'))
            left << t;
    return left;
}

const QByteArray RowsFile = "5 12 20 30 40 + 3 7 # birthdays\n1 2 3 x 5 + 1 2\n";
const QByteArray DrawsFile = "Data;Numeri;Euronumeri\n"
                             "05/04/2013;\"1-2-3-4-5\";\"1 2\"\n"
                             "22/03/2013;\"7-44-2-39-10\";\"2 6\"\n"
                             "08/02/2013;\"6-16-26-36-46\";\"3 9\"\n";

struct Window {
    const char* name;
    std::function<void(App&, const WorkDir&)> open; // brings the window to what it shows
    QStringList skipped;                            // controls whose texts come from elsewhere
};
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

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(windows().size()); ++i)
            QTest::newRow(windows()[size_t(i)].name) << i;
    }

    void everyTextIsTranslated()
    {
        QFETCH(int, window);
        const Window& w = windows()[size_t(window)];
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
        QVERIFY(shown && shown->isVisible());
        const QStringList left = untranslated(textsOf(shown, w.skipped));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        QVERIFY2(untranslated(messages.messages).isEmpty(), qPrintable(messages.messages.join(u'|')));
    }

    // The pieces the other chart windows take from here: their period box, buttons and legend box.
    void sharedPiecesAreTranslated()
    {
        WorkDir dir;
        App app;
        const std::vector<std::pair<const char*, QStringList>> pieces{
            {"Tdistanze", {"Label1", "Label2", "Button1", "BitBtn1", "BitBtn2", "FairBaseline"}},
            {"Tconsecutivi", {"Label1", "Label2", "Button1", "BitBtn1", "BitBtn2", "FairBaseline"}},
            {"Tritardi",
             {"Label2", "SpeedButton2", "SpeedButton7", "SpeedButton3", "SpeedButton4", "SpeedButton6", "Label3",
              "Label4", "FairBaseline", "BitBtn1"}},
        };
        for (const auto& [window, names] : pieces)
            for (const QString& name : names) {
                QWidget* control = app.get<QWidget>(QString::fromLatin1(window), name);
                const QString text = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                                    : qobject_cast<QAbstractButton*>(control)->text();
                QVERIFY2(text.startsWith(u'\u00AB'), qPrintable(QStringLiteral("%1 %2: %3").arg(window, name, text)));
            }
        auto* delays = qobject_cast<DelayChartWindow*>(app.window(QStringLiteral("Tritardi")));
        QVERIFY(delays);
        QVERIFY(delays->RadioGroup1->title().startsWith(u'\u00AB'));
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
            // The chances keep their own forms; the decimal figures of these texts take the comma.
            QVERIFY2(german.contains(comma), qPrintable(name + (": " + german)));
        }
    }

private:
    static const std::vector<Window>& windows()
    {
        static const std::vector<Window> all{
            {"TTickets",
             [](App& app, const WorkDir&) {
                 app.form1().findChild<QAction*>(QStringLiteral("MyTickets"))->trigger();
                 click(app.get<QPushButton>(QStringLiteral("TTickets"), QStringLiteral("CheckTickets")));
             },
             // The verdict comes from the check itself.
             {QStringLiteral("TicketVerdict")}},
            {"TImport",
             [](App& app, const WorkDir& dir) {
                 FileChoice choice(dir.file("draws.csv"));
                 app.form1().findChild<QAction*>(QStringLiteral("ImportDraws"))->trigger();
             },
             {}},
            {"TVersions", [](App& app, const WorkDir&) { app.form1().RestoreVersionClick(); }, {}},
        };
        return all;
    }
    MarkingTranslator m_marking;
};

QTEST_MAIN(WindowTextsTest)
#include "test_window_texts.moc"
