// The analytic sheet, the wizard, the distances, the consecutive groups and the information
// window in another language: under a catalogue that marks every text it translates, every
// caption, title, tool tip and accessible name they show carries the mark, so none of them
// bypasses the translation or asks for it under another window's context.
#include "platform/TextGrid.h"
#include "support/MarkingTranslator.h"
#include "support/TestSupport.h"
#include "windows/Unit5.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using namespace testing;

namespace {
// "name: text" for every text shown in `window` that has words and no mark; controls named in
// `others` carry captions of the pieces the windows share, and are left out.
QStringList unmarked(QWidget* window, const QStringList& others)
{
    QStringList found;
    auto check = [&found](const QString& name, const QString& text) {
        if (hasLetter(text) && !MarkingTranslator::marked(text))
            found << name + QStringLiteral(": ") + text;
    };
    check(QStringLiteral("title"), window->windowTitle());
    // The lines of one text shown one a label (Panel1Line1, Panel1Line2, ...) are read as one.
    const QRegularExpression lineOfText(QStringLiteral("^(.+)Line\\d+$"));
    QMap<QString, QStringList> lines;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || others.contains(w->objectName()))
            continue;
        const QString name = w->objectName();
        auto* label = qobject_cast<QLabel*>(w);
        if (const QRegularExpressionMatch line = lineOfText.match(name); label && line.hasMatch())
            lines[line.captured(1)] << label->text();
        else if (label)
            check(name, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(name, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            check(name, box->title());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            check(name, memo->toPlainText().trimmed());
        check(name + QStringLiteral(" tool tip"), w->toolTip());
        check(name + QStringLiteral(" accessible name"), w->accessibleName());
    }
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        check(it.key(), it.value().join(u'\n'));
    return found;
}
}

class StatisticWindowsLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("press"); // buttons pressed first, in order
        QTest::addColumn<QStringList>("others");
        const QStringList period{"Label1", "Label2", "Button1", "BitBtn1", "BitBtn2", "FairBaseline"};
        // Duet fills the header row; Help twice and About the printing show both memos with
        // the captions their second state gives.
        QTest::newRow("analytic sheet") << "Tstat2"
                                        << QStringList{"SpeedButton2", "SpeedButton3", "SpeedButton3", "Button1"}
                                        << QStringList{"FairHelp"};
        QTest::newRow("information") << "Tinfo" << QStringList{} << QStringList{"Label1"};
        QTest::newRow("wizard") << "Tmigliori" << QStringList{"BitBtn1"} << QStringList{"BackTestHelp"};
        QTest::newRow("distances") << "Tdistanze" << QStringList{"BitBtn1"} << period;
        QTest::newRow("consecutive groups") << "Tconsecutivi" << QStringList{"BitBtn1"} << period;
    }

    void everyTextTranslated()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, press);
        QFETCH(QStringList, others);
        WorkDir dir;
        ArchiveBuilder().simulated(30).writeTo(dir.archivePath());
        MarkingTranslator translator({"Tstat2", "Tinfo", "Tmigliori", "Tdistanze", "Tconsecutivi"});
        QCoreApplication::installTranslator(&translator);
        {
            App app;
            QWidget* w = app.window(window);
            QVERIFY(w);
            w->show();
            for (const QString& button : press)
                click(app.get<QAbstractButton>(window, button));
            const QStringList left = unmarked(w, others);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
            if (auto* sheet = qobject_cast<Tstat2*>(w))
                for (int column = 0; column < 5; ++column)
                    QVERIFY2(MarkingTranslator::marked(sheet->StringGrid1->cellText(column, 0)),
                             qPrintable(QString::number(column)));
            w->hide();
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(StatisticWindowsLanguageTest)
#include "test_statistic_windows_language.moc"
