#include "main/Unit1.h"
#include "platform/Printing.h"
#include "support/TestSupport.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing;

// Every edit box of every window, fed with empty text, letters, a sign alone, blanks and the
// largest number its length allows, then the window's actions: each answer is a result or a
// message, never a crash, and the archive never changes.
class BadInputTest : public QObject {
    Q_OBJECT

    struct Action {
        const char* window;
        std::vector<const char*> presses; // buttons (or radio buttons) pressed in order
        std::vector<const char*> after;   // pressed afterwards to leave the window idle
    };

    static const std::vector<Action>& actions()
    {
        static const std::vector<Action> list{
            {"TForm1", {"BitBtn1"}, {}},
            {"Tritardi", {"radio:1", "@", "SpeedButton7"}, {"radio:0"}},
            {"TRitardieuro", {"@", "SpeedButton3"}, {}}, // one period only: its Edit1 is never read
            {"Tstat1", {"SpeedButton21"}, {}},
            {"Taggiorna", {"BitBtn1", "fill", "@", "BitBtn2"}, {"SpeedButton2"}},
            {"Taggiorna", {"SpeedButton1", "fill", "@", "SpeedButton4"}, {"SpeedButton5"}},
            {"Tconsecutivi", {"BitBtn1"}, {}},
            {"Tdistanze", {"BitBtn1"}, {}},
            {"Tmigliori", {"SpeedButton2"}, {}},
        };
        return list;
    }

    static QStringList badTexts(const QLineEdit* edit)
    {
        const int room = qMin(edit->maxLength(), 12);
        return {QString(),
                QStringLiteral("abc"),
                QStringLiteral("-"),
                QStringLiteral("+"),
                QString(room, u' '),
                QString(room, u'9'),
                QStringLiteral("-") + QString(qMax(0, room - 1), u'9')};
    }

    // A possible draw in every field of the editor, so that only the bad text is wrong.
    static void fillEditor(App& app)
    {
        const QList<QPair<const char*, const char*>> fields{
            {"ed1", "05"},  {"ed2", "10"},  {"ed3", "2013"}, {"Edit1", "1"}, {"Edit2", "2"},
            {"Edit3", "3"}, {"Edit4", "4"}, {"Edit5", "5"},  {"Edit6", "1"}, {"Edit7", "2"}};
        for (const auto& [name, text] : fields)
            app.get<QLineEdit>("Taggiorna", QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    }

    static void press(App& app, const QString& window, const QString& name)
    {
        if (name == QLatin1StringView("fill")) {
            fillEditor(app);
            return;
        }
        if (name.startsWith(QLatin1StringView("radio:"))) {
            const QList<QRadioButton*> items =
                app.get<QWidget>(window, QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>();
            const int index = name.mid(6).toInt();
            if (index >= items.size())
                QTest::qFail(qPrintable(QStringLiteral("%1 has no radio item %2").arg(window).arg(index)), __FILE__,
                             __LINE__);
            else
                items[index]->click();
            return;
        }
        // Every step of the table must be on offer when the table presses it: a step that has gone
        // (renamed) or is disabled would otherwise leave the bad text untried.
        QAbstractButton* b = app.get<QAbstractButton>(window, name);
        if (!b->isEnabled()) {
            QTest::qFail(qPrintable(QStringLiteral("%1/%2 is disabled").arg(window, name)), __FILE__, __LINE__);
            return;
        }
        if (auto* radio = qobject_cast<QRadioButton*>(b))
            radio->click();
        else
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

private slots:
    void everyEditBoxWithBadTextKeepsTheArchiveAndTheProgram()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(120).writeTo(dir.archivePath());
        const QByteArray archive = readFile(dir.archivePath());
        Printing::ScopedPdfRedirect printing(dir.path());
        MessageCapture messages;
        App app;
        int tried = 0;
        for (const Action& action : actions()) {
            const QString window = QString::fromLatin1(action.window);
            QWidget* w = app.window(window);
            QVERIFY2(w, action.window);
            w->show();
            const QList<QLineEdit*> edits = w->findChildren<QLineEdit*>();
            QVERIFY2(!edits.isEmpty() || window == "Tmigliori", action.window);
            for (QLineEdit* edit : edits) {
                // The editor's hidden Edit8 only receives the date the program assembles.
                if (edit->isReadOnly() || (window == "Taggiorna" && edit->objectName() == "Edit8"))
                    continue;
                for (const QString& text : badTexts(edit)) {
                    const QString row = QStringLiteral("%1/%2 = '%3'").arg(window, edit->objectName(), text);
                    for (const char* step : action.presses) {
                        if (QLatin1StringView(step) == QLatin1StringView("@"))
                            edit->setText(text);
                        else
                            press(app, window, QString::fromLatin1(step));
                    }
                    if (std::find_if(action.presses.begin(), action.presses.end(), [](const char* s) {
                            return QLatin1StringView(s) == QLatin1StringView("@");
                        }) == action.presses.end()) {
                        edit->setText(text);
                        for (const char* step : action.presses)
                            press(app, window, QString::fromLatin1(step));
                    }
                    for (const char* step : action.after)
                        press(app, window, QString::fromLatin1(step));
                    if (QTest::currentTestFailed())
                        return;
                    QVERIFY2(readFile(dir.archivePath()) == archive, qPrintable(row));
                    ++tried;
                }
            }
            w->hide();
        }
        QVERIFY(tried > 100);
        // The program still answers as before.
        messages.take();
        click(app.get<QWidget>("TForm1", "SpeedButton3"));
        QCOMPARE(app.get<QLabel>("TForm1", "Label17")->text(), QStringLiteral("120"));
    }
};

QTEST_MAIN(BadInputTest)
#include "test_badinput.moc"
