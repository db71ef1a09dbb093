#include "support/TestSupport.h"
#include "main/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace testing;

class MainWindowTest : public QObject {
    Q_OBJECT

    static QString shown(App& app)
    {
        QStringList parts{app.get<QLabel>("TForm1", "Label17")->text(), app.get<QLabel>("TForm1", "Panelda")->text()};
        for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panelj"})
            parts << app.get<QLabel>("TForm1", QString::fromLatin1(name))->text();
        return parts.join(u' ');
    }

private slots:
    void startupShowsLastDrawOfThreeAndNextSaysLast()
    {
        WorkDir dir;
        ArchiveBuilder()
            .draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2})
            .draw("09/03/2012", {6, 7, 8, 9, 10}, {3, 4})
            .draw("16/03/2012", {45, 7, 33, 12, 50}, {8, 1})
            .writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QCOMPARE(app.form1().windowTitle(), QStringLiteral("Sortivo"));
        QCOMPARE(shown(app), QStringLiteral("3 16/03/2012 45 7 33 12 50 8 1"));
        click(app.get<QToolButton>("TForm1", "SpeedButton2"));
        QCOMPARE(messages.take(), QStringList{"Last draw is shown"});
        QCOMPARE(shown(app), QStringLiteral("3 16/03/2012 45 7 33 12 50 8 1"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
