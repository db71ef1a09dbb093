// The texts of the group search, the manual editor, the two delay charts and the other-programs
// window reach the player through the translation, in the window's own context and at the time
// they are shown: a translator that marks every text it is asked for shows which are not.
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing;

namespace {
const QStringList Contexts{"Tstat1", "Taggiorna", "Taltri", "Tritardi", "TRitardieuro"};

// The texts with a letter that `w` itself shows or speaks and that are not marked with `context`.
QStringList unmarkedOf(QWidget* w, const QString& context)
{
    QStringList out;
    auto check = [&](const char* what, const QString& text) {
        if (hasLetter(text) && !MarkingTranslator::markedIn(text, context))
            out << w->objectName() + u' ' + QLatin1StringView(what) + u' ' + text;
    };
    if (w->isWindow())
        check("title", w->windowTitle());
    check("tip", w->toolTip());
    check("name", w->accessibleName());
    check("description", w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w))
        check("text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        check("text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w))
        check("title", box->title());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        check("memo", memo->toPlainText());
    return out;
}

// The same for the window and everything in it but the controls named in `foreign`.
QStringList unmarked(QWidget* window, const QString& context, const QStringList& foreign)
{
    QStringList out = unmarkedOf(window, context);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!foreign.contains(w->objectName()))
            out << unmarkedOf(w, context);
    return out;
}
}

class TranslationEditorChartsTest : public QObject {
    Q_OBJECT
    MarkingTranslator m_marks{Contexts, {}, MarkingTranslator::Naming::Context};

private slots:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&m_marks)); }

    void everyTextOfTheWindowsIsTranslated_data()
    {
        QTest::addColumn<QString>("window");
        // Whole windows but the controls another part of the program makes and fills; of the
        // charts, whose frame is made elsewhere, their title and the controls named.
        QTest::addColumn<QStringList>("foreign");
        QTest::addColumn<QStringList>("only");
        // A button whose caption changes: clicked twice, the window checked after each click.
        QTest::addColumn<QString>("toggle");
        const QStringList none;
        QTest::newRow("group search") << "Tstat1" << QStringList{"FairHelp", "re1"} << none << "SpeedButton23";
        QTest::newRow("editor") << "Taggiorna" << none << none << QString();
        QTest::newRow("other programs") << "Taltri" << none << none << QString();
        QTest::newRow("main numbers") << "Tritardi" << none << QStringList{"Label1", "Memo1", "RadioGroup1Item1"}
                                      << QString();
        QTest::newRow("Euronumbers") << "TRitardieuro" << none << QStringList{"Label1", "Memo1", "Label8"} << QString();
    }
    void everyTextOfTheWindowsIsTranslated()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, foreign);
        QFETCH(QStringList, only);
        QFETCH(QString, toggle);
        WorkDir dir;
        ArchiveBuilder().simulated(30, 3).writeTo(dir.archivePath());
        App app;
        QWidget* shown = app.window(window);
        shown->show();
        if (!only.isEmpty()) {
            QVERIFY(MarkingTranslator::markedIn(shown->windowTitle(), window));
            for (const QString& name : only)
                QCOMPARE(unmarkedOf(app.get<QWidget>(window, name), window), QStringList());
            return;
        }
        QCOMPARE(unmarked(shown, window, foreign), QStringList());
        for (int i = 0; !toggle.isEmpty() && i < 2; ++i) {
            click(app.get<QPushButton>(window, toggle));
            QCOMPARE(unmarked(shown, window, foreign), QStringList());
        }
    }

    // The messages of the editor, shown long after its tables of texts were built.
    void theEditorsMessagesAreTranslated_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("count");
        const QStringList none;
        QTest::newRow("adding, nothing typed") << "BitBtn1" << none << "BitBtn2" << 4;
        QTest::newRow("adding, no such date")
            << "BitBtn1" << QStringList{"31", "02", "2014", "1", "2", "3", "4", "5", "6", "7"} << "BitBtn2" << 1;
        QTest::newRow("adding, stored") << "BitBtn1"
                                        << QStringList{"05", "10", "2099", "1", "2", "3", "4", "5", "6", "7"}
                                        << "BitBtn2" << 1;
        QTest::newRow("modifying, nothing typed") << "SpeedButton1" << none << "SpeedButton4" << 5;
        QTest::newRow("closing while adding") << "BitBtn1" << none << "BitBtn3" << 1;
    }
    void theEditorsMessagesAreTranslated()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, typed);
        QFETCH(QString, end);
        QFETCH(int, count);
        WorkDir dir;
        ArchiveBuilder().simulated(30, 3).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        click(app.get<QPushButton>("TForm1", "SpeedButton7"));
        click(app.get<QPushButton>("Taggiorna", start));
        const QStringList fields{"ed1", "ed2", "ed3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClicks(app.get<QLineEdit>("Taggiorna", fields[i]), typed[i]);
        click(app.get<QPushButton>("Taggiorna", end));
        QCOMPARE(messages.messages.size(), count);
        for (const QString& message : messages.messages) {
            QVERIFY2(MarkingTranslator::markedIn(message, QStringLiteral("Taggiorna")), qPrintable(message));
            QVERIFY2(!message.contains(u'%'), qPrintable(message)); // every placeholder filled
        }
    }
};

QTEST_MAIN(TranslationEditorChartsTest)
#include "test_translation_editor_charts.moc"
