// The manual editor, driven through its window and the main window.
#include "support/HttpTestServer.h"
#include "support/Restrictions.h"
#include "support/TestSupport.h"

#include "archive/Versions.h"
#include "main/Unit1.h"
#include "platform/Messages.h"
#include "windows/Unit4.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <cstdio>

using namespace testing;

namespace {
// The editor's ten fields in tab order. type, texts and mode all walk this list, so an index in
// the data rows means 0 day, 1 month, 2 year, 3-7 the main numbers, 8-9 the Euronumbers.
const QStringList FieldNames{"ed1", "ed2", "ed3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};

QString shown(App& app)
{
    // Label17 holds the draw number and Panelda the date. Joined with the seven number panels,
    // they give the same layout as recordAt, so the two compare directly.
    QStringList parts{app.get<QLabel>("TForm1", "Label17")->text(), app.get<QLabel>("TForm1", "Panelda")->text()};
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panelj"})
        parts << app.get<QLabel>("TForm1", QString::fromLatin1(name))->text();
    return parts.join(u' ');
}

// The archive's record `k` as the main window would show it as draw k + 1.
QString recordAt(const QByteArray& archive, int k)
{
    RawRecord raw;
    // k must be below archive.size() / RawRecord::Size; every caller keeps to that.
    std::memcpy(raw.bytes, archive.constData() + k * RawRecord::Size, RawRecord::Size);
    const TDrawRecord d = TDrawRecord::fromRaw(raw);
    // Positions 1 to 5 of Numbers are the main numbers and 6 to 7 the Euronumbers, matching the
    // order of the expected strings.
    QStringList parts{QString::number(k + 1), d.DateText};
    for (int pos = 1; pos <= 7; ++pos)
        parts << QString::number(d.Numbers[size_t(pos)]);
    return parts.join(u' ');
}

// The editor's window and controls, opened from the main window as the user does.
struct Editor {
    App& app;
    // Constructing an Editor clicks SpeedButton7, so each construction opens or re-shows the one
    // editor window. Editors made only to reopen it share that window's state.
    explicit Editor(App& a) : app(a) { click(a.get<QPushButton>("TForm1", "SpeedButton7")); }

    QWidget* window() { return app.window("Taggiorna"); }
    QPushButton* button(const char* name) { return app.get<QPushButton>("Taggiorna", QString::fromLatin1(name)); }
    QLineEdit* field(const QString& name) { return app.get<QLineEdit>("Taggiorna", name); }

    // Types the ten fields in tab order as the user would; an empty text leaves the field empty.
    void type(const QStringList& texts)
    {
        // Each field is cleared, then filled by key events as a user would type. texts.value(i) is
        // empty past the end of the list, so a short list leaves the remaining fields empty.
        for (int i = 0; i < FieldNames.size(); ++i) {
            QLineEdit* f = field(FieldNames[i]);
            f->clear();
            QTest::keyClicks(f, texts.value(i));
        }
    }
    QStringList texts()
    {
        QStringList out;
        for (const QString& name : FieldNames)
            out << field(name)->text();
        return out;
    }
    // Which controls are enabled, in the order of the modes' table.
    QString mode()
    {
        // One digit for each of BitBtn1, BitBtn2, SpeedButton2, SpeedButton1, SpeedButton4 and
        // SpeedButton5, then whether the fields are all on, all off or mixed. For example, "100100
        // fields off" means only BitBtn1 and SpeedButton1 are enabled.
        QString out;
        for (const char* name : {"BitBtn1", "BitBtn2", "SpeedButton2", "SpeedButton1", "SpeedButton4", "SpeedButton5"})
            out += button(name)->isEnabled() ? u'1' : u'0';
        bool allOn = true;
        bool allOff = true;
        for (const QString& name : FieldNames) {
            allOn = allOn && field(name)->isEnabled();
            allOff = allOff && !field(name)->isEnabled();
        }
        return out + (allOn    ? QStringLiteral(" fields on")
                      : allOff ? QStringLiteral(" fields off")
                               : QStringLiteral(" fields mixed"));
    }
};

// Idle: only the add and modify buttons enabled, every field disabled.
const QString Idle = QStringLiteral("100100 fields off");
// Tests compare only its first four digits, then append "00 fields on", because in every case
// checked the change buttons are still disabled from Idle.
const QString Adding = QStringLiteral("011000 fields on"); // "Confirm change" and its cancel stay as they were
// Modifying: only the confirm-change and cancel-change buttons enabled, every field enabled.
const QString Modifying = QStringLiteral("000011 fields on");

// Records every message with the archive's bytes at the moment it is shown.
struct MessagesWithArchive {
    // The sink lambda captures this, so the object must not be copied or moved while the sink
    // lives. sink is declared last, so it is built after both lists and destroyed before them.
    QStringList messages;
    QList<QByteArray> archiveAtMessage;
    ScopedMessageSink sink;
    explicit MessagesWithArchive(const QString& archive)
        : sink([this, archive](const QString& text) {
              messages << text;
              archiveAtMessage << readFile(archive);
          })
    {
    }
};
}

class EditorTest : public QObject {
    Q_OBJECT

private slots:
    void modesFollowTheButtons()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        // The editor opens idle with empty fields; Edit8 exists but stays hidden.
        Editor editor(app);
        QVERIFY(editor.window()->isVisible());
        QCOMPARE(editor.window()->windowTitle(), QStringLiteral("Update archive by hand"));
        QCOMPARE(editor.mode(), Idle);
        QCOMPARE(editor.texts(), QStringList(10, QString()));
        QVERIFY(editor.field("Edit8")->isHidden());

        click(editor.button("BitBtn1"));
        // Adding enables confirm and cancel, disables both modify buttons, enables the fields and
        // puts focus on the day.
        QCOMPARE(editor.mode(), Adding.left(4) + QStringLiteral("00 fields on"));
        QCOMPARE(editor.window()->focusWidget(), editor.field("ed1"));
        // Tab order: day, month, year, the five main numbers, the two Euronumbers.
        for (int i = 1; i < FieldNames.size(); ++i) {
            // The loop starts at the second name because focus is already on ed1; each Tab must
            // land on the next name.
            QTest::keyClick(editor.window()->focusWidget(), Qt::Key_Tab);
            QCOMPARE(editor.window()->focusWidget()->objectName(), FieldNames[i]);
        }
        editor.type({"05", "10", "2012", "1", "2", "3", "4", "5", "6", "7"});
        // Cancelling an add empties the fields and returns to Idle.
        click(editor.button("SpeedButton2")); // Cancel
        QCOMPARE(editor.mode(), Idle);
        QCOMPARE(editor.texts(), QStringList(10, QString()));

        click(editor.button("SpeedButton1")); // MODIFY DRAW that is shawn
        QCOMPARE(editor.mode(), Modifying);
        const QString date = app.form1().CurrentDraw.DateText;
        // Starting a change first shows a message naming the date of the draw the main window
        // shows.
        QCOMPARE(messages.take(),
                 QStringList{"Modifica Estrazione del " + date + " (se errato rispondi OK poi ANNULLA)"});
        editor.type({"05", "10", "2012", "1", "2", "3", "4", "5", "6", "7"});
        click(editor.button("SpeedButton5")); // Cancel change
        QCOMPARE(editor.mode(), Idle);
        QCOMPARE(editor.texts(), QStringList(10, QString()));
        // Cancelling a change shows nothing more.
        QCOMPARE(messages.take(), QStringList());
    }

    void addingAppendsAfterTheLastDrawWhateverIsShown()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        App app;
        // Nine steps of -10 from draw 100 reach draw 10, so the add below happens while an old
        // draw is shown.
        for (int i = 0; i < 9; ++i)
            click(app.get<QPushButton>("TForm1", "SpeedButton4")); // -10
        QCOMPARE(app.get<QLabel>("TForm1", "Label17")->text(), QStringLiteral("10"));
        Editor editor(app);
        MessagesWithArchive messages(dir.archivePath());

        click(editor.button("BitBtn1"));
        editor.type({"05", "10", "2014", "7", "12", "33", "45", "50", "3", "8"});
        click(editor.button("BitBtn2"));

        QCOMPARE(messages.messages, QStringList{"Updated !"});
        const QByteArray after = readFile(dir.archivePath());
        // One more record, appended: the first 100 records are byte for byte the old file.
        QCOMPARE(after.size(), 101 * RawRecord::Size);
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(recordAt(after, 100), QStringLiteral("101 05/10/2014 7 12 33 45 50 3 8"));
        // The draw was in the file when "Updated !" appeared.
        QCOMPARE(messages.archiveAtMessage.value(0), after);
        QCOMPARE(shown(app), QStringLiteral("101 05/10/2014 7 12 33 45 50 3 8"));
        QCOMPARE(editor.mode(), Idle);
        // A successful add returns to Idle but leaves the typed texts in the fields.
        QCOMPARE(editor.texts(), (QStringList{"05", "10", "2014", "7", "12", "33", "45", "50", "3", "8"}));
        // The load-time values stay until the next load.
        QCOMPARE(app.form1().LastRecNo, 99);
        // Both load-time values still describe the 100-draw archive.
        QCOMPARE(app.form1().DrawCount, qint16(100));
        click(app.get<QToolButton>("TForm1", "SpeedButton1"));
        // This main-window button shows draw 100, the last draw as counted at load.
        QCOMPARE(shown(app), recordAt(before, 99));
        // "Last draw" counts the records now, so it finds the added one.
        click(app.get<QPushButton>("TForm1", "SpeedButton3"));
        QCOMPARE(shown(app), QStringLiteral("101 05/10/2014 7 12 33 45 50 3 8"));
    }

    void modifyingReplacesTheDrawShownWhenItStarted()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        App app;
        for (int i = 0; i < 9; ++i)
            click(app.get<QPushButton>("TForm1", "SpeedButton4"));
        Editor editor(app);
        MessagesWithArchive messages(dir.archivePath());

        click(editor.button("SpeedButton1"));
        // The announced date is that of record 9, the draw 10 on show when modify was pressed.
        QCOMPARE(messages.messages, QStringList{"Modifica Estrazione del " + recordAt(before, 9).section(u' ', 1, 1) +
                                                " (se errato rispondi OK poi ANNULLA)"});
        // Stepping in the main window meanwhile does not change which draw is replaced.
        click(app.get<QToolButton>("TForm1", "SpeedButton2"));
        click(app.get<QToolButton>("TForm1", "SpeedButton2"));
        // Two steps forward from draw 10 give 12, yet draw 10 is still the one replaced.
        QCOMPARE(app.get<QLabel>("TForm1", "Label17")->text(), QStringLiteral("12"));
        editor.type({"26", "05", "2012", "9", "18", "27", "36", "49", "1", "8"});
        click(editor.button("SpeedButton4"));

        // mid(1) skips the announcement; the only other message is the confirmation.
        QCOMPARE(messages.messages.mid(1), QStringList{"Archivio aggiornato !"});
        const QByteArray after = readFile(dir.archivePath());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(recordAt(after, 9), QStringLiteral("10 26/05/2012 9 18 27 36 49 1 8"));
        // Only record 9's bytes change; the records before and after it are untouched.
        QCOMPARE(after.left(9 * RawRecord::Size), before.left(9 * RawRecord::Size));
        QCOMPARE(after.mid(10 * RawRecord::Size), before.mid(10 * RawRecord::Size));
        QCOMPARE(messages.archiveAtMessage.value(1), after);
        // After a change the main window shows the archive's last draw, not the modified one.
        QCOMPARE(shown(app), recordAt(after, 99));
        QCOMPARE(editor.mode(), Idle);
    }

    // One draw a date, in date order: a date the archive holds is refused in both modes; a draw
    // that belongs before the last goes to its place after a question, or stays unwritten.
    void datesKeepOneDrawADateInOrder_data()
    {
        // The data rows work on the five-draw archive the test writes, one draw a week from
        // 04/01/2013.
        QTest::addColumn<int>("modify"); // the draw shown and modified, 0: a new draw is added
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("said"); // messages in order, questions marked "? "
        QTest::addColumn<QString>("archive");  // the dates afterwards, "*" after the typed draw

        // The five dates of that archive, in order; the expected result of every row that writes
        // nothing.
        const QString dates = QStringLiteral("04/01/2013 11/01/2013 18/01/2013 25/01/2013 01/02/2013");
        // %1 is the typed date, %2 the draw number it will take and %3 where it falls among its
        // neighbours.
        const QString place = QStringLiteral("? The draw of %1 is older than the last draw of the archive. It goes in "
                                             "its place in date order, as draw %2, %3; the draws after it move one "
                                             "on. Add it there?");
        // 15/01/2013 lies between draws 2 and 3, so it would become draw 3 and push the later
        // three on.
        const QString between = place.arg("15/01/2013", "3", "between the draws of 11/01/2013 and 18/01/2013");
        const QString modifying =
            QStringLiteral("Modifica Estrazione del 11/01/2013 (se errato rispondi OK poi ANNULLA)");

        // The refusal quotes the matching draw 3 with its numbers, k, k+10 up to k+40, and
        // Euronumbers 1 2.
        QTest::newRow("add: a date the archive holds")
            << 0 << "18/01/2013" << true
            << QStringList{"The archive already holds the draw of 18/01/2013 (draw 3: 3 13 23 33 43 / 1 2): a date has "
                           "one draw only. To change it, show it in the main window and press MODIFY DRAW that is "
                           "shawn."}
            << dates;
        QTest::newRow("add: older, yes") << 0 << "15/01/2013" << true << QStringList{between, "Updated !"}
                                         << "04/01/2013 11/01/2013 15/01/2013* 18/01/2013 25/01/2013 01/02/2013";
        QTest::newRow("add: older, no") << 0 << "15/01/2013" << false << QStringList{between} << dates;
        // A date older than every draw is placed as draw 1, and is still asked about first.
        QTest::newRow("add: before the first")
            << 0 << "28/12/2012" << true
            << QStringList{place.arg("28/12/2012", "1", "before the first draw, of 04/01/2013"), "Updated !"}
            << "28/12/2012* 04/01/2013 11/01/2013 18/01/2013 25/01/2013 01/02/2013";
        // Modifying draw 2, of 11/01/2013, to 25/01/2013, a date draw 4 already holds, is refused
        // after the announcement.
        QTest::newRow("modify: the date of another draw")
            << 2 << "25/01/2013" << true
            << QStringList{modifying, "L'archivio ha gi\u00e0 l'estrazione del 25/01/2013 (n. 4: 4 14 24 34 44 / 1 2): "
                                      "ogni data ha una sola estrazione. Per cambiarla, mostrala nel pannello "
                                      "principale e premi MODIFY DRAW that is shawn."}
            << dates;
        // Draw 2 takes 28/01/2013: its old slot is freed and draws 3 and 4 move back one, so it
        // becomes number 4, before 01/02/2013. 11/01/2013 is gone from the archive.
        QTest::newRow("modify: a later date moves it, yes")
            << 2 << "28/01/2013" << true
            << QStringList{modifying,
                           "? Con la data 28/01/2013 l'estrazione va al suo posto in ordine di data, come n. 4, fra le "
                           "estrazioni del 25/01/2013 e del 01/02/2013; le estrazioni fra le due posizioni si spostano "
                           "di un posto. Spostarla?",
                           "Archivio aggiornato !"}
            << "04/01/2013 18/01/2013 25/01/2013 28/01/2013* 01/02/2013";
    }

    void datesKeepOneDrawADateInOrder()
    {
        QFETCH(int, modify);
        QFETCH(QString, date);
        QFETCH(bool, answer);
        QFETCH(QStringList, said);
        QFETCH(QString, archive);
        WorkDir dir;
        ArchiveBuilder builder;
        // Draw k is dated 7(k-1) days after 04/01/2013: k=1 gives 04/01/2013 and k=5 gives
        // 01/02/2013.
        for (int k = 1; k <= 5; ++k)
            builder.draw(QDate(2013, 1, 4).addDays(7 * (k - 1)).toString(QStringLiteral("dd/MM/yyyy")),
                         {k, k + 10, k + 20, k + 30, k + 40}, {1, 2});
        builder.writeTo(dir.archivePath());
        QStringList messages;
        const ScopedMessageSink sink([&](const QString& text) { messages << text; });
        // Questions go into the same list with a "? " prefix, so the order of questions and
        // messages is checked together. Each is answered with the row's answer.
        const ScopedQuestionSink questions([&](const QString& text) {
            messages << "? " + text;
            return answer;
        });
        App app;
        Editor editor(app);
        // Stepping from draw 1 forward modify-1 times shows draw number modify; for rows that add
        // (modify 0) draw 1 stays shown.
        click(app.get<QPushButton>("TForm1", "SpeedButton4")); // draw 1
        for (int k = 1; k < modify; ++k)
            click(app.get<QToolButton>("TForm1", "SpeedButton2"));
        const QString shownBefore = shown(app);
        click(editor.button(modify > 0 ? "SpeedButton1" : "BitBtn1"));
        // The date is cut at the fixed positions of dd/MM/yyyy. The numbers 1 2 3 4 5 / 1 2 match
        // no stored draw (draw 1 is 1 11 21 31 41), so they mark the typed draw in the archive.
        const QStringList typed =
            QStringList{date.mid(0, 2), date.mid(3, 2), date.mid(6, 4), "1", "2", "3", "4", "5", "1", "2"};
        editor.type(typed);
        click(editor.button(modify > 0 ? "SpeedButton4" : "BitBtn2"));

        QCOMPARE(messages, said);
        const QByteArray after = readFile(dir.archivePath());
        QStringList stored;
        // One date for each record, starred when its numbers are the typed ones.
        for (int k = 0; k < after.size() / RawRecord::Size; ++k)
            stored << recordAt(after, k).section(u' ', 1, 1) +
                          (recordAt(after, k).endsWith(" 1 2 3 4 5 1 2") ? "*" : "");
        QCOMPARE(stored.join(u' '), archive);
        // Written, the main window shows the added draw at its place (after a change, the last);
        // refused or declined, the window stays in its mode with the typed draw.
        const bool written = archive.contains(u'*');
        // at is -1 when nothing was written; it is used only when written is true.
        const int at = int(stored.indexOf(QRegularExpression(QStringLiteral(".*\\*"))));
        QCOMPARE(shown(app), !written ? shownBefore : recordAt(after, modify > 0 ? int(stored.size()) - 1 : at));
        // A written draw returns the editor to Idle. A refused or declined one keeps its mode:
        // Modifying when changing, the adding state otherwise.
        QCOMPARE(editor.mode(), written      ? Idle
                                : modify > 0 ? Modifying
                                             : Adding.left(4) + QStringLiteral("00 fields on"));
        // The fields keep the typed texts in every case.
        QCOMPARE(editor.texts(), typed);
    }

    void checksRefuseWithoutWriting_data()
    {
        QTest::addColumn<bool>("modifying");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("left"); // the field texts afterwards

        // A draw that passes every check: 05/10/2012, 7 12 33 45 50, Euronumbers 3 8.
        const QStringList good{"05", "10", "2012", "7", "12", "33", "45", "50", "3", "8"};
        // with replaces one field of good; withAll replaces several.
        auto with = [&](int field, const QString& text) {
            QStringList t = good;
            t[field] = text;
            return t;
        };
        auto withAll = [&](std::initializer_list<std::pair<int, QString>> changes) {
            QStringList t = good;
            for (const auto& [field, text] : changes)
                t[field] = text;
            return t;
        };

        // Adding: the checks of the window, in English.
        QTest::newRow("add: one-digit day")
            << false << with(0, "7") << QStringList{"Please write day with 2 digits"} << with(0, "");
        QTest::newRow("add: one-digit month")
            << false << with(1, "3") << QStringList{"Please write month with 2 digits"} << with(1, "");
        QTest::newRow("add: year 2011") << false << with(2, "2011") << QStringList{"ERROR, check year"} << with(2, "");
        QTest::newRow("add: year 2100") << false << with(2, "2100") << QStringList{"ERROR, check year"} << with(2, "");
        QTest::newRow("add: Euronumber missing")
            << false << with(9, "") << QStringList{"Some cells are empty"} << with(9, "");
        // With every field empty, four messages come in a fixed order: year, day, month, empty
        // cells.
        QTest::newRow("add: all empty") << false << QStringList(10, QString())
                                        << QStringList{"ERROR, check year", "Write day (gg)", "Write month (mm)",
                                                       "Some cells are empty"}
                                        << QStringList(10, QString());
        // Adding: only a draw that can exist is stored.
        QTest::newRow("add: letter") << false << with(5, "a")
                                     << QStringList{"The first 5 numbers must be whole numbers from 1 to 50"}
                                     << with(5, "a");
        QTest::newRow("add: 51") << false << with(7, "51")
                                 << QStringList{"The first 5 numbers must be whole numbers from 1 to 50"}
                                 << with(7, "51");
        QTest::newRow("add: 0") << false << with(3, "0")
                                << QStringList{"The first 5 numbers must be whole numbers from 1 to 50"}
                                << with(3, "0");
        QTest::newRow("add: 91") << false << with(4, "91")
                                 << QStringList{"The first 5 numbers must be whole numbers from 1 to 50"}
                                 << with(4, "91");
        // Field 7 set to 7 repeats field 3.
        QTest::newRow("add: repeated") << false << with(7, "7")
                                       << QStringList{"The first 5 numbers must all be different"} << with(7, "7");
        QTest::newRow("add: Euronumber 9")
            << false << with(8, "9") << QStringList{"EuroNumbers must be whole numbers from 1 to 8"} << with(8, "9");
        QTest::newRow("add: Euronumber 0")
            << false << with(9, "0") << QStringList{"EuroNumbers must be whole numbers from 1 to 8"} << with(9, "0");
        // Field 9 set to 3 equals the first Euronumber.
        QTest::newRow("add: Euronumbers equal")
            << false << with(9, "3") << QStringList{"The two EuroNumbers must be different"} << with(9, "3");
        QTest::newRow("add: 31 February")
            << false << withAll({{0, "31"}, {1, "02"}})
            << QStringList{"This date does not exist, check day, month and year"} << withAll({{0, "31"}, {1, "02"}});
        QTest::newRow("add: month 13") << false << with(1, "13")
                                       << QStringList{"This date does not exist, check day, month and year"}
                                       << with(1, "13");
        QTest::newRow("add: letters for the day")
            << false << with(0, "ab") << QStringList{"This date does not exist, check day, month and year"}
            << with(0, "ab");
        QTest::newRow("add: three-digit year")
            << false << with(2, "205") << QStringList{"This date does not exist, check day, month and year"}
            << with(2, "205");
        // 31 April does not exist, field 6 set to 50 repeats field 7, and both Euronumbers are 8.
        // There is one message for each failed check, in the order date, main numbers,
        // Euronumbers.
        const QStringList many = withAll({{0, "31"}, {1, "04"}, {6, "50"}, {8, "8"}, {9, "8"}});
        QTest::newRow("add: several problems")
            << false << many
            << QStringList{"This date does not exist, check day, month and year",
                           "The first 5 numbers must all be different", "The two EuroNumbers must be different"}
            << many;

        // Modifying: the same checks in Italian, other year bounds.
        QTest::newRow("modify: year 1935")
            << true << with(2, "1935") << QStringList{"ERRORE, controlla l'anno"} << with(2, "");
        QTest::newRow("modify: one-digit day")
            << true << with(0, "7") << QStringList{"Scrivi il giorno con DUE cifre"} << with(0, "");
        QTest::newRow("modify: one-digit month")
            << true << with(1, "3") << QStringList{"Scrivi il mese con DUE cifre"} << with(1, "");
        QTest::newRow("modify: Euronumber missing")
            << true << with(8, "") << QStringList{"Non tutte le caselle sono riempite"} << with(8, "");
        QTest::newRow("modify: all empty") << true << QStringList(10, QString())
                                           << QStringList{"ERRORE, controlla l'anno", "Scrivi il giorno",
                                                          "Scrivi il mese", "Non tutte le caselle sono riempite"}
                                           << QStringList(10, QString());
        QTest::newRow("modify: letter") << true << with(5, "x")
                                        << QStringList{"I primi 5 numeri devono essere interi da 1 a 50"}
                                        << with(5, "x");
        // Field 3 set to 33 repeats field 5.
        QTest::newRow("modify: repeated")
            << true << with(3, "33") << QStringList{"I primi 5 numeri devono essere tutti diversi"} << with(3, "33");
        QTest::newRow("modify: Euronumber 9")
            << true << with(9, "9") << QStringList{"Gli EuroNumeri devono essere interi da 1 a 8"} << with(9, "9");
        // Field 8 set to 8 equals the second Euronumber.
        QTest::newRow("modify: Euronumbers equal")
            << true << with(8, "8") << QStringList{"I due EuroNumeri devono essere diversi"} << with(8, "8");
        // 2013 is not a leap year, so 29 February does not exist.
        QTest::newRow("modify: 29 February 2013")
            << true << withAll({{0, "29"}, {1, "02"}, {2, "2013"}})
            << QStringList{"Questa data non esiste, controlla giorno, mese e anno"}
            << withAll({{0, "29"}, {1, "02"}, {2, "2013"}});
    }

    void checksRefuseWithoutWriting()
    {
        QFETCH(bool, modifying);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, left);
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        MessageCapture messages;
        App app;
        const QString shownBefore = shown(app);
        Editor editor(app);
        click(editor.button(modifying ? "SpeedButton1" : "BitBtn1"));
        // Drops the modify announcement, so only the check messages are compared; when adding the
        // take is harmless.
        messages.take();

        editor.type(typed);
        click(editor.button(modifying ? "SpeedButton4" : "BitBtn2"));

        QCOMPARE(messages.take(), expected);
        QCOMPARE(editor.texts(), left);
        QCOMPARE(editor.mode(), modifying ? Modifying : Adding.left(4) + QStringLiteral("00 fields on"));
        // A refusal writes nothing and leaves the main window on the draw it showed.
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(shown(app), shownBefore);
    }

    void yearBoundsDifferBetweenModes()
    {
        // 2011 is refused when adding but accepted when modifying (lower bound 1936).
        WorkDir dir;
        ArchiveBuilder().simulated(20, 5).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        Editor editor(app);
        click(editor.button("SpeedButton1"));
        // 1936 is older than every simulated draw, so storing it raises the placement question.
        editor.type({"07", "01", "1936", "1", "2", "3", "4", "5", "1", "2"});
        // Declared before the confirm click, so it answers the question that click raises.
        const ScopedQuestionSink yes([](const QString&) { return true; }); // it moves to the front
        click(editor.button("SpeedButton4"));
        // The modified draw moved to the front and the archive still has 20 records.
        QCOMPARE(messages.take().mid(1), QStringList{"Archivio aggiornato !"});
        QCOMPARE(recordAt(readFile(dir.archivePath()), 0), QStringLiteral("1 07/01/1936 1 2 3 4 5 1 2"));

        click(editor.button("BitBtn1"));
        editor.type({"07", "01", "2099", "50", "49", "48", "47", "46", "8", "7"});
        click(editor.button("BitBtn2"));
        QCOMPARE(messages.take(), QStringList{"Updated !"});
        // 2099 is accepted when adding, and it is appended as record 20, draw 21.
        QCOMPARE(recordAt(readFile(dir.archivePath()), 20), QStringLiteral("21 07/01/2099 50 49 48 47 46 8 7"));
    }

    void closing()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(20, 5).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        Editor editor(app);

        // Adding: "Close / Back to menu" refuses; the close box hides without clearing.
        click(editor.button("BitBtn1"));
        editor.type({"05", "10", "2012", "7", "", "", "", "", "", ""});
        // While adding, BitBtn3 refuses with a message and the window stays open.
        click(editor.button("BitBtn3"));
        QCOMPARE(messages.take(), QStringList{"Sei in inserimento, annulla o conferma prima di chiudere"});
        QVERIFY(editor.window()->isVisible());
        editor.window()->close();
        QVERIFY(!editor.window()->isVisible());
        // Re-showing the window finds the adding state and the four typed texts kept.
        Editor reopened(app);
        QCOMPARE(editor.mode(), Adding.left(4) + QStringLiteral("00 fields on"));
        QCOMPARE(editor.texts().mid(0, 4), (QStringList{"05", "10", "2012", "7"}));

        // Modifying: closed with the button, it hides with empty, disabled fields and the
        // buttons as they were.
        click(editor.button("SpeedButton2"));
        click(editor.button("SpeedButton1"));
        editor.type({"05", "10", "2012", "7", "8", "9", "10", "11", "1", "2"});
        click(editor.button("BitBtn3"));
        QVERIFY(!editor.window()->isVisible());
        QCOMPARE(editor.texts(), QStringList(10, QString()));
        // Closing during a change empties and disables the fields, but leaves confirm-change and
        // cancel-change enabled.
        QCOMPARE(editor.mode(), QStringLiteral("000011 fields off"));
        Editor again(app);
        // Re-shown, the window keeps confirm-change enabled though its fields are off.
        QVERIFY(editor.window()->isVisible());
        QVERIFY(editor.button("SpeedButton4")->isEnabled());
        messages.take();
    }

    void drawsReachTheArchiveAnotherCopyPutInPlace()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        MessageCapture messages;
        App app;
        Editor editor(app);
        // Another copy's update renames a new archive over the one this copy has open.
        auto replaceArchive = [&](const QByteArray& bytes) {
            writeFile(dir.file(QStringLiteral("new.dat")), bytes);
            QCOMPARE(std::rename("new.dat", "estrazioni.dat"), 0);
        };
        // 101 draws on disk against the 100 loaded: an append that lands at record 101 shows the
        // archive is re-read when storing.
        const QByteArray published = ArchiveBuilder().simulated(101, 5).bytes();
        replaceArchive(published);

        click(editor.button("BitBtn1"));
        editor.type({"05", "10", "2014", "7", "12", "33", "45", "50", "3", "8"});
        click(editor.button("BitBtn2"));
        QCOMPARE(messages.take(), QStringList{"Updated !"});
        QByteArray after = readFile(dir.archivePath());
        QCOMPARE(after.size(), 102 * RawRecord::Size);
        QCOMPARE(after.left(published.size()), published);
        QCOMPARE(recordAt(after, 101), QStringLiteral("102 05/10/2014 7 12 33 45 50 3 8"));

        // A modification as well: the shown draw 102 is replaced in the archive as it is now.
        replaceArchive(after);
        click(editor.button("SpeedButton1"));
        editor.type({"12", "10", "2014", "1", "2", "3", "4", "5", "6", "7"});
        click(editor.button("SpeedButton4"));
        // value(1) skips the announcement.
        QCOMPARE(messages.take().value(1), QStringLiteral("Archivio aggiornato !"));
        after = readFile(dir.archivePath());
        QCOMPARE(after.size(), 102 * RawRecord::Size);
        QCOMPARE(recordAt(after, 101), QStringLiteral("102 12/10/2014 1 2 3 4 5 6 7"));
    }

    // Another copy imports an older draw while a modification is pending: the draw read when
    // the modification started is the one replaced, wherever it moved; when it is gone, nothing.
    void modificationFollowsItsDrawWhenTheArchiveChanges()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(10, 5).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        MessageCapture messages;
        App app;
        Editor editor(app);
        click(app.get<QPushButton>("TForm1", "SpeedButton4")); // draw 1
        for (int i = 0; i < 4; ++i)
            click(app.get<QToolButton>("TForm1", "SpeedButton2")); // draw 5
        click(editor.button("SpeedButton1"));
        const QByteArray older = ArchiveBuilder().draw("02/03/2012", {1, 2, 3, 4, 5}, {1, 2}).bytes();
        // One older draw is put in front of the file, so the draw being modified moves from record
        // 4 to record 5.
        writeFile(dir.archivePath(), older + before); // every draw moves one on
        editor.type({"21", "04", "2012", "9", "8", "7", "6", "5", "4", "3"});
        click(editor.button("SpeedButton4"));
        const QByteArray after = readFile(dir.archivePath());
        QCOMPARE(after.size(), before.size() + RawRecord::Size);
        // The draw found at its new place, record 5, is replaced; the records before it and after
        // it are kept.
        QCOMPARE(recordAt(after, 5), QStringLiteral("6 21/04/2012 9 8 7 6 5 4 3"));
        QCOMPARE(after.left(5 * RawRecord::Size), (older + before).left(5 * RawRecord::Size));
        QCOMPARE(after.mid(6 * RawRecord::Size), before.mid(5 * RawRecord::Size));

        // The draw deleted meanwhile: nothing is written, the modification is left and the user
        // told, and the last draw of the archive as it is now is shown.
        messages.take();
        // After the change the last draw is shown, so this starts modifying before's record 9.
        click(editor.button("SpeedButton1")); // the last draw, shown after the change
        // Dropping the last record removes exactly the draw under modification.
        const QByteArray shorter = before.chopped(RawRecord::Size);
        writeFile(dir.archivePath(), shorter);
        editor.type({"27", "04", "2012", "1", "2", "3", "4", "5", "6", "7"});
        click(editor.button("SpeedButton4"));
        const QStringList said = messages.take();
        // Two messages: the announcement, then the refusal naming the date that vanished.
        QCOMPARE(said.size(), 2);
        QVERIFY2(said[1].startsWith("The archive changed since the modification started: the draw of " +
                                    recordAt(before, 9).section(' ', 1, 1) + " is no longer in it."),
                 qPrintable(said.join('|')));
        QCOMPARE(readFile(dir.archivePath()), shorter);
        QCOMPARE(editor.mode(), Idle);
        // The main window moves to the last draw of the shortened archive, record 8.
        QCOMPARE(shown(app), recordAt(shorter, 8));
    }

    void failedAppendLeavesTheArchiveAsItWas()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        MessageCapture messages;
        App app;
        Editor editor(app);
        click(editor.button("BitBtn1"));
        editor.type({"05", "10", "2014", "7", "12", "33", "45", "50", "3", "8"});
        {
            // Room for 10 of the record's 26 bytes, as on a disk that fills up meanwhile.
            FileSizeLimit full(before.size() + 10);
            click(editor.button("BitBtn2"));
        }
        // The archive is kept as a version first: on a full disk that write fails, and nothing changes.
        const QStringList said = messages.take();
        QCOMPARE(said.size(), 1);
        // The message ends with the system error of the failed write.
        QVERIFY2(said[0].startsWith("The archive could not be kept as a version (the history ") &&
                     said[0].endsWith("(File too large)): nothing was changed."),
                 qPrintable(said[0]));
        QCOMPARE(readFile(dir.archivePath()), before);
        // Not even a partial version was left in the history store.
        QVERIFY(Versions::Store(dir.archivePath()).list().versions.isEmpty());
        // The editor stays in the adding state, so the draw can be stored again.
        QCOMPARE(editor.mode(), Adding.left(4) + QStringLiteral("00 fields on"));
    }

    void readOnlyArchiveIsShownButNeverChanged()
    {
        WorkDir dir;
        ArchiveBuilder().simulated(100, 5).writeTo(dir.archivePath());
        // Read permission only, for owner, group and others.
        QVERIFY(QFile::setPermissions(dir.archivePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = readFile(dir.archivePath());
        HttpTestServer server;
        // Any request to the server would return a 101-draw archive; the final checks show none
        // was made and the file is unchanged.
        server.respond(200, ArchiveBuilder().simulated(101, 5).bytes());
        UpdateUrl url(server.url());
        OrdinaryUser user(dir.path());
        MessageCapture messages;
        App app;
        QCOMPARE(shown(app), recordAt(before, 99));
        // A statistic window opens and reads the read-only archive without any message.
        click(app.get<QPushButton>("TForm1", "SpeedButton5")); // a statistic reads it as usual
        QVERIFY(app.window("Tritardi")->isVisible());
        QCOMPARE(messages.take(), QStringList());

        // The same refusal comes for adding, for modifying and for the main window's BitBtn3.
        const QString refused = QStringLiteral("estrazioni.dat is read-only: it can be viewed but not changed.");
        Editor editor(app);
        click(editor.button("BitBtn1"));
        editor.type({"05", "10", "2014", "7", "12", "33", "45", "50", "3", "8"});
        click(editor.button("BitBtn2"));
        QCOMPARE(messages.take(), QStringList{refused});
        click(editor.button("SpeedButton2"));
        click(editor.button("SpeedButton1"));
        editor.type({"05", "10", "2014", "7", "12", "33", "45", "50", "3", "8"});
        messages.take();
        click(editor.button("SpeedButton4"));
        QCOMPARE(messages.take(), QStringList{refused});
        click(app.get<QPushButton>("TForm1", "BitBtn3"));
        QCOMPARE(messages.take(), QStringList{refused});
        QCOMPARE(server.requests.size(), 0);
        QCOMPARE(readFile(dir.archivePath()), before);
    }

    void storingNeedsAnArchiveWithRoom_data()
    {
        // With -1 no file is written at all.
        QTest::addColumn<int>("draws"); // -1: no archive file
        QTest::addColumn<QString>("error");
        QTest::newRow("no archive") << -1 << QStringLiteral("File not open: estrazioni.dat");
        // 32767 is the largest qint16, the type of DrawCount, so this archive cannot take another
        // draw.
        QTest::newRow("32767 draws") << 32767
                                     << QStringLiteral("The archive already holds 32767 draws: no draw can be added.");
    }

    void storingNeedsAnArchiveWithRoom()
    {
        QFETCH(int, draws);
        QFETCH(QString, error);
        WorkDir dir;
        if (draws >= 0)
            ArchiveBuilder().simulated(draws, 5).writeTo(dir.archivePath());
        const QByteArray before = readFile(dir.archivePath());
        MessageCapture messages;
        App app;
        Editor editor(app);
        click(editor.button("BitBtn1"));
        editor.type({"06", "10", "2012", "7", "12", "33", "45", "50", "3", "8"});
        click(editor.button("BitBtn2"));
        QCOMPARE(messages.take(), QStringList{error});
        // The failed store must not create a missing archive, and it leaves an existing one byte
        // for byte the same.
        QCOMPARE(QFile::exists(dir.archivePath()), draws >= 0);
        QCOMPARE(readFile(dir.archivePath()), before);
        QCOMPARE(editor.mode(), Adding.left(4) + QStringLiteral("00 fields on"));
    }
};

QTEST_MAIN(EditorTest)
#include "test_editor.moc"
