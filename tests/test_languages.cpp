// The windows in Italian and in German: no line a window shows is left in English, the Language
// menu's choice is remembered, and the windows' decimals take the language's separator.
#include "archive/Versions.h"
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/Language.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

using namespace testing;

namespace {
const QStringList AllWindows{"TForm1",       "Tritardi",  "Tstat1",    "Taggiorna", "Tstat2",
                             "Tinfo",        "Taltri",    "Tmigliori", "Tdistanze", "Tconsecutivi",
                             "TRitardieuro", "TFairness", "TImport",   "TTickets",  "TVersions"};

// Names, the same in every language, the languages' own names among them.
const QStringList Names{"Sortivo", "Vintara", "GNU", "COPYING", "English", "Italiano", "Deutsch"};

void addLines(QSet<QString>& lines, QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.remove(u'&');
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (const QString& line : text.split(u'\n')) {
        const QString l = line.simplified();
        QString words = l;
        for (const QString& name : Names)
            words.remove(name);
        if (words.contains(word))
            lines.insert(l);
    }
}

// Every line the window shows, tells a screen reader or gives as a tool tip.
QSet<QString> linesOf(QWidget* window)
{
    QSet<QString> lines;
    addLines(lines, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        addLines(lines, w->toolTip());
        addLines(lines, w->accessibleName());
        addLines(lines, w->accessibleDescription());
        // A label still holding its own name is a place the window fills before it is shown.
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text() != l->objectName())
            addLines(lines, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            addLines(lines, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            addLines(lines, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            addLines(lines, e->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                addLines(lines, c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                addLines(lines, t->tabText(i));
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                addLines(lines, v->model()->headerData(c, Qt::Horizontal).toString());
    }
    for (QAction* a : window->findChildren<QAction*>())
        addLines(lines, a->text());
    return lines;
}

QHash<QString, QSet<QString>> linesOfEveryWindow()
{
    App app;
    QHash<QString, QSet<QString>> all;
    for (const QString& name : AllWindows)
        all.insert(name, linesOf(app.window(name)));
    return all;
}
}

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installLanguage(QStringLiteral("en"), true); }

    // A line the same in English, Italian and German went past the catalogues. (A line the
    // same in one language alone is that catalogue's choice: the program's few Italian texts
    // stay as they are in Italian.)
    void noWindowLineIsLeftInEnglish()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(300).writeTo(dir.archivePath());
        MessageCapture messages;
        QHash<QString, QHash<QString, QSet<QString>>> shown;
        for (const char* code : {"en", "it", "de"}) {
            installLanguage(QString::fromLatin1(code), true);
            shown.insert(QString::fromLatin1(code), linesOfEveryWindow());
        }
        QStringList left;
        for (const QString& name : AllWindows) {
            QVERIFY2(shown["en"].value(name).size() > 3, qPrintable(name));
            for (const QString& line : shown["en"].value(name))
                if (shown["it"].value(name).contains(line) && shown["de"].value(name).contains(line))
                    left << QStringLiteral("%1: %2").arg(name, line);
        }
        left.sort();
        for (const QString& l : left)
            qWarning("in English: %s", qPrintable(l));
        QVERIFY(left.isEmpty());
        // The windows' decimals follow the language.
        QCOMPARE(languageInUse(), QStringLiteral("de"));
        QCOMPARE(shownDecimal(4.75, 1), QStringLiteral("4,8"));
    }

    // The history keeps its descriptions in English; the player reads them in the language, an
    // undo's inner change too, and a file name keeps its "%2".
    void theHistoryIsReadInTheLanguage()
    {
        const struct {
            const char* stored;
            const char* german;
        } rows[] = {
            {"draw of 28/06/2024 deleted", "Ziehung vom 28/06/2024 gelöscht"},
            {"update: 1 draw added", "Aktualisierung: 1 Ziehung hinzugefügt"},
            {"import of a: %2.csv: 12 draws added", "Import von a: %2.csv: 12 Ziehungen hinzugefügt"},
            {"undo of: undo of: your rows: row 3 removed", "Rückgängig: Rückgängig: Ihre Tippreihen: Reihe 3 entfernt"},
            {"import of x.csv: 600 demo draws replaced by 7 draws",
             "Import von x.csv: 600 Demo-Ziehungen durch 7 Ziehungen ersetzt"},
            {"a change some later version wrote", "a change some later version wrote"},
        };
        for (const auto& row : rows) {
            installLanguage(QStringLiteral("de"), true);
            QCOMPARE(Versions::shownChange(QString::fromUtf8(row.stored)), QString::fromUtf8(row.german));
            installLanguage(QStringLiteral("en"), true);
            QCOMPARE(Versions::shownChange(QString::fromUtf8(row.stored)), QString::fromUtf8(row.stored));
        }
    }

    void theLanguageMenuIsRemembered()
    {
        QTemporaryDir settingsDir;
        ScopedSettingsFile settings(settingsDir.filePath(QStringLiteral("settings.ini")));
        WorkDir dir;
        ArchiveBuilder().simulated(20).writeTo(dir.archivePath());
        MessageCapture messages;
        struct Step {
            const char* action;
            const char* code;
            const char* said;
        };
        const Step steps[] = {{"LanguageGerman", "de", "Sortivo will speak Deutsch from its next start"},
                              {"LanguageItalian", "it", "Sortivo will speak Italiano"},
                              {"LanguageEnglish", "en", "Sortivo speaks English now"}};
        for (const Step& step : steps) {
            {
                App app;
                auto* action = app.form1().findChild<QAction*>(QString::fromLatin1(step.action));
                QVERIFY2(action, step.action);
                action->trigger();
                QCOMPARE(languageCode(chosenLanguage()), QString::fromLatin1(step.code));
                QCOMPARE(messages.take().value(0).left(int(qstrlen(step.said))), QString::fromUtf8(step.said));
            }
            // The next start finds the choice, ticked in the menu.
            App next;
            auto* ticked = next.form1().findChild<QAction*>(QString::fromLatin1(step.action));
            QVERIFY(ticked && ticked->isChecked());
        }
        QCOMPARE(userSettings()->value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
