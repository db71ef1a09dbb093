// Every window whole on the screen under a real window manager: its frame, title bar included,
// inside the work area the manager announces, and the wizard's Close in view after its test.
// Run by support/under-openbox.sh at each screen setting; it needs the xcb platform.
#include "main/Unit1.h"
#include "platform/Language.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace testing;

namespace {
const QStringList AllWindows{"TForm1",       "Tritardi",  "Tstat1",    "Taggiorna", "Tstat2",
                             "Tinfo",        "Taltri",    "Tmigliori", "Tdistanze", "Tconsecutivi",
                             "TRitardieuro", "TFairness", "TImport",   "TTickets",  "TVersions"};

// The frame's edges as the window manager announces them (left, right, top, bottom, in the
// screen's pixels), in the window's own units; null until the manager has framed the window.
QMargins frameEdges(const QWidget* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                                          .match(QString::fromLatin1(xprop.readAll()));
    if (!m.hasMatch())
        return {};
    const qreal ratio = window->devicePixelRatioF();
    auto edge = [&](int i) { return qRound(m.captured(i).toInt() / ratio); };
    return QMargins(edge(1), edge(3), edge(2), edge(4));
}

// Shows the window and waits until the manager has framed it and the window has had its chance
// to move within the work area.
bool shownFramed(QWidget* window)
{
    window->show();
    const bool framed = QTest::qWaitFor([window] { return !frameEdges(window).isNull(); }, 5000);
    QTest::qWait(300);
    return framed;
}

QRect frameOf(const QWidget* window) { return window->geometry().marginsAdded(frameEdges(window)); }

QString where(const QWidget* window)
{
    const QRect f = frameOf(window);
    const QRect a = window->screen()->availableGeometry();
    return QStringLiteral("%1: frame %2x%3 at %4,%5 in the work area %6x%7 at %8,%9")
        .arg(window->objectName())
        .arg(f.width())
        .arg(f.height())
        .arg(f.x())
        .arg(f.y())
        .arg(a.width())
        .arg(a.height())
        .arg(a.x())
        .arg(a.y());
}
}

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installLanguage(QStringLiteral("en"), true); }

    // In every language the program speaks: the German captions are the longest.
    void everyWindowIsWholeInTheWorkArea_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"en", "it", "de"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void everyWindowIsWholeInTheWorkArea()
    {
        if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
            QSKIP("needs a window manager: run through support/under-openbox.sh");
        QFETCH(QString, code);
        installLanguage(code, true);
        WorkDir dir;
        ArchiveBuilder().simulated(600).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        QStringList outside;
        // Windows whose columns shrink, or scroll sideways, to fit a small screen.
        const QStringList shrinking{"TForm1", "TFairness", "TTickets"};
        for (const QString& name : AllWindows) {
            QWidget* window = app.window(name);
            QVERIFY2(window && shownFramed(window), qPrintable(name));
            qInfo("%s", qPrintable(where(window)));
            if (!window->screen()->availableGeometry().contains(frameOf(window)))
                outside << where(window);
            // Where the screen has room for all its columns, a window that can shrink does not
            // (give or take the pixel a fractional scale rounds away).
            const QSize room = window->screen()->availableGeometry().size() - (frameOf(window).size() - window->size());
            if (shrinking.contains(name) && window->sizeHint().width() <= room.width() &&
                window->width() + 1 < window->sizeHint().width())
                outside << QStringLiteral("%1: %2 px wide, narrower than the %3 px it asks with room for it")
                               .arg(name)
                               .arg(window->width())
                               .arg(window->sizeHint().width());
            if (name == QLatin1StringView("Tmigliori")) {
                // After the wizard's calculation and its test on past draws, Close is still in view.
                for (const char* button : {"SpeedButton2", "BitBtn1", "BackTest"})
                    click(app.get<QPushButton>(name, QString::fromLatin1(button)));
                QTest::qWait(100);
                auto* close = app.get<QPushButton>(name, "SpeedButton3");
                const QRect shown(close->mapToGlobal(QPoint()), close->size());
                if (close->visibleRegion().boundingRect() != close->rect() ||
                    !window->screen()->availableGeometry().contains(shown))
                    outside << QStringLiteral("Tmigliori: Close out of view after the test");
            }
            if (name != QLatin1StringView("TForm1"))
                window->hide();
        }
        for (const QString& w : outside)
            qWarning("outside (%s): %s", qPrintable(code), qPrintable(w));
        QVERIFY(outside.isEmpty());
    }
};

QTEST_MAIN(WindowFitTest)
#include "test_window_fit.moc"
