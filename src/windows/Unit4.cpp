#include "windows/Unit4.h"

#include "archive/DrawRules.h"
#include "archive/Versions.h"
#include "main/ArchiveTransfer.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The texts are translated where they are shown: the tables are built before any translation
// is installed.
struct Taggiorna::ConfirmTexts {
    QLatin1StringView lowestYear;
    const char* yearError = nullptr;
    const char* writeDay = nullptr;
    const char* writeMonth = nullptr;
    const char* dayDigits = nullptr;
    const char* monthDigits = nullptr;
    const char* emptyCells = nullptr;
    // One text per DrawRules::Problem, in its order.
    std::array<const char*, 5> problems{};
    // The archive holds a draw of the date already: %1 its date, %2 its number, %3 its numbers.
    const char* sameDate = nullptr;
    // Where a draw goes in date order: %1 its date, %2 the number it takes, %3 where it lies.
    const char* placeQuestion = nullptr;
    // Where that is: %1 the date of the draw before it, %2 that of the draw after it.
    const char* between = nullptr;
    const char* beforeFirst = nullptr; // %1 the date of the first draw
    const char* afterLast = nullptr;   // %1 the date of the last draw
};

namespace {
QString shown(const char* text) { return QCoreApplication::translate("Taggiorna", text); }
}

const Taggiorna::ConfirmTexts Taggiorna::Adding{
    QLatin1StringView("2012"),
    QT_TRANSLATE_NOOP("Taggiorna", "ERROR, check year"),
    QT_TRANSLATE_NOOP("Taggiorna", "Write day (gg)"),
    QT_TRANSLATE_NOOP("Taggiorna", "Write month (mm)"),
    QT_TRANSLATE_NOOP("Taggiorna", "Please write day with 2 digits"),
    QT_TRANSLATE_NOOP("Taggiorna", "Please write month with 2 digits"),
    QT_TRANSLATE_NOOP("Taggiorna", "Some cells are empty"),
    {QT_TRANSLATE_NOOP("Taggiorna", "This date does not exist, check day, month and year"),
     QT_TRANSLATE_NOOP("Taggiorna", "The first 5 numbers must be whole numbers from 1 to 50"),
     QT_TRANSLATE_NOOP("Taggiorna", "The first 5 numbers must all be different"),
     QT_TRANSLATE_NOOP("Taggiorna", "EuroNumbers must be whole numbers from 1 to 8"),
     QT_TRANSLATE_NOOP("Taggiorna", "The two EuroNumbers must be different")},
    //: %1 a date, %2 the number of its draw, %3 its numbers; the capital words are the caption of
    //: the button that starts a modification.
    QT_TRANSLATE_NOOP("Taggiorna",
                      "The archive already holds the draw of %1 (draw %2: %3): a date has one draw only. To "
                      "change it, show it in the main window and press MODIFY DRAW that is shawn."),
    //: %1 the new draw's date, %2 the number it takes, %3 where it goes (one of the three texts
    //: "between the draws of...", "before the first draw...", "after the draw of...").
    QT_TRANSLATE_NOOP("Taggiorna",
                      "The draw of %1 is older than the last draw of the archive. It goes in its place in date "
                      "order, as draw %2, %3; the draws after it move one on. Add it there?"),
    //: Goes into "... as draw %2, %3; ...": %1 and %2 are dates.
    QT_TRANSLATE_NOOP("Taggiorna", "between the draws of %1 and %2"),
    //: Goes into "... as draw %2, %3; ...": %1 is a date.
    QT_TRANSLATE_NOOP("Taggiorna", "before the first draw, of %1"),
    //: Goes into "... as draw %2, %3; ...": %1 is a date.
    QT_TRANSLATE_NOOP("Taggiorna", "after the draw of %1"),
};

// The modifying side has always spoken Italian; the translations give it the other languages.
const Taggiorna::ConfirmTexts Taggiorna::Modifying{
    QLatin1StringView("1936"),
    QT_TRANSLATE_NOOP("Taggiorna", "ERRORE, controlla l'anno"),
    QT_TRANSLATE_NOOP("Taggiorna", "Scrivi il giorno"),
    QT_TRANSLATE_NOOP("Taggiorna", "Scrivi il mese"),
    QT_TRANSLATE_NOOP("Taggiorna", "Scrivi il giorno con DUE cifre"),
    QT_TRANSLATE_NOOP("Taggiorna", "Scrivi il mese con DUE cifre"),
    QT_TRANSLATE_NOOP("Taggiorna", "Non tutte le caselle sono riempite"),
    {QT_TRANSLATE_NOOP("Taggiorna", "Questa data non esiste, controlla giorno, mese e anno"),
     QT_TRANSLATE_NOOP("Taggiorna", "I primi 5 numeri devono essere interi da 1 a 50"),
     QT_TRANSLATE_NOOP("Taggiorna", "I primi 5 numeri devono essere tutti diversi"),
     QT_TRANSLATE_NOOP("Taggiorna", "Gli EuroNumeri devono essere interi da 1 a 8"),
     QT_TRANSLATE_NOOP("Taggiorna", "I due EuroNumeri devono essere diversi")},
    //: %1 a date, %2 the number of its draw, %3 its numbers; the capital words are the caption of
    //: the button that starts a modification.
    QT_TRANSLATE_NOOP("Taggiorna",
                      "L'archivio ha già l'estrazione del %1 (n. %2: %3): ogni data ha una sola estrazione. Per "
                      "cambiarla, mostrala nel pannello principale e premi MODIFY DRAW that is shawn."),
    //: %1 the draw's new date, %2 the number it takes, %3 where it goes (one of the three texts
    //: "fra le estrazioni...", "prima della prima...", "dopo l'estrazione...").
    QT_TRANSLATE_NOOP("Taggiorna",
                      "Con la data %1 l'estrazione va al suo posto in ordine di data, come n. %2, %3; le estrazioni "
                      "fra le due posizioni si spostano di un posto. Spostarla?"),
    //: Goes into "..., come n. %2, %3; ...": %1 and %2 are dates.
    QT_TRANSLATE_NOOP("Taggiorna", "fra le estrazioni del %1 e del %2"),
    //: Goes into "..., come n. %2, %3; ...": %1 is a date.
    QT_TRANSLATE_NOOP("Taggiorna", "prima della prima estrazione, del %1"),
    //: Goes into "..., come n. %2, %3; ...": %1 is a date.
    QT_TRANSLATE_NOOP("Taggiorna", "dopo l'estrazione del %1"),
};

Taggiorna::Taggiorna(TForm1& form1) : SecondaryWindow(form1, QStringLiteral("Taggiorna"), tr("Update archive by hand"))
{
    buildWindow();
    FormCreate();
}

namespace {
QLabel* wrapped(QWidget* parent, const char* name, const QString& text)
{
    QLabel* label = newLabel(parent, QString::fromLatin1(name), text);
    label->setWordWrap(true);
    return label;
}
}

void Taggiorna::buildWindow()
{
    auto* column = new QVBoxLayout(this);
    buildInstructions(column);
    column->addWidget(buildInputPanel());
    column->addWidget(buildNotes());
    column->addStretch();
    setKeyboardOrder();
    connectButtons();
}

// The title and how to add or modify a draw.
void Taggiorna::buildInstructions(QVBoxLayout* column)
{
    auto* label7 = newLabel(this, QStringLiteral("Label7"), tr("New draw / Modiffy draw "));
    label7->setFont(boldFont(label7, 1.4));
    setTextColor(label7, Colors::Navy);
    column->addWidget(label7);

    auto* panel1 = newFrame(this, QStringLiteral("Panel1"));
    auto* instructions = new QVBoxLayout(panel1);
    instructions->addWidget(
        wrapped(panel1, "Label4",
                tr("To ADD a new draw clic on  NEW  DRAW, write numbers and date of draw (gg,mm,aaaa) then CONFIRM")));
    instructions->addWidget(wrapped(panel1, "Label5",
                                    tr("To MODIFY numbers of a past draw you must first SHOW positioning on it in the "
                                       "Menu Panel. Then press Modify ")));
    instructions->addWidget(
        wrapped(panel1, "Label1", tr("in this panel and make changes, alway press CONFIRM  at end of operations")));
    column->addWidget(panel1);
}

// The green panel: the date and the seven numbers, then the buttons of both modes.
QWidget* Taggiorna::buildInputPanel()
{
    auto* panel2 = newFrame(this, QStringLiteral("Panel2"));
    setBackground(panel2, Colors::Green);
    auto* input = new QGridLayout(panel2);
    auto whiteLabel = [panel2](const char* name, const QString& text) {
        QLabel* label = newLabel(panel2, QString::fromLatin1(name), text);
        setTextColor(label, Colors::White);
        label->setFont(boldFont(label));
        return label;
    };
    auto field = [panel2](const char* name, int maxLength, int width, const QString& spoken) {
        QLineEdit* edit = newEdit(panel2, QString::fromLatin1(name), maxLength);
        edit->setAccessibleName(spoken);
        fitToCharacters(edit, width);
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    };
    input->addWidget(whiteLabel("Label2", tr("Write DATE, gg  mm aaaa (Year must have 4 digits))")), 0, 0, 1, 7);
    ed1 = field("ed1", 2, 2, tr("Day"));
    ed2 = field("ed2", 2, 2, tr("Month"));
    ed3 = field("ed3", 4, 4, tr("Year"));
    auto* date = new QHBoxLayout;
    date->addWidget(ed1);
    date->addWidget(ed2);
    date->addWidget(ed3);
    date->addStretch();
    input->addLayout(date, 1, 0, 1, 7);

    input->addWidget(whiteLabel("Label3", tr("Write first 5 numbers")), 2, 0, 1, 5);
    input->addWidget(whiteLabel("Label6", tr("Write EuroNumbers")), 2, 5, 1, 2);
    static const char* const numberNames[7] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
    QLineEdit** numberMembers[7] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    for (int i = 0; i < 7; ++i) {
        *numberMembers[i] =
            field(numberNames[i], 2, 2, i < 5 ? tr("Number %1").arg(i + 1) : tr("Euronumber %1").arg(i - 4));
        input->addWidget(*numberMembers[i], 3, i);
    }
    input->addWidget(whiteLabel("Label10", tr("Press CONFIRM when done.")), 4, 0, 1, 7);

    BitBtn1 = newButton(panel2, QStringLiteral("BitBtn1"), tr("Add NEW DRAW"));
    BitBtn2 = newButton(panel2, QStringLiteral("BitBtn2"), tr("Confirm"));
    SpeedButton2 = newButton(panel2, QStringLiteral("SpeedButton2"), tr("Cancel"));
    SpeedButton1 = newButton(panel2, QStringLiteral("SpeedButton1"), tr("MODIFY DRAW that is shawn"));
    SpeedButton4 = newButton(panel2, QStringLiteral("SpeedButton4"), tr("Confirm change"));
    SpeedButton5 = newButton(panel2, QStringLiteral("SpeedButton5"), tr("Cancel change"));
    BitBtn3 = newButton(panel2, QStringLiteral("BitBtn3"), tr("Close / Back to menu"));
    escapeButton = BitBtn3;
    auto* adding = new QHBoxLayout;
    adding->addWidget(BitBtn1);
    adding->addWidget(BitBtn2);
    adding->addWidget(SpeedButton2);
    input->addLayout(adding, 5, 0, 1, 7);
    auto* modifying = new QHBoxLayout;
    modifying->addWidget(SpeedButton1);
    modifying->addWidget(SpeedButton4);
    modifying->addWidget(SpeedButton5);
    input->addLayout(modifying, 6, 0, 1, 7);
    input->addWidget(BitBtn3, 7, 0, 1, 7);
    Edit8 = newEdit(panel2, QStringLiteral("Edit8"), 11);
    Edit8->hide();
    return panel2;
}

// Where the automatic update is, and what to do after updating.
QWidget* Taggiorna::buildNotes()
{
    auto* panel3 = newFrame(this, QStringLiteral("Panel3"));
    auto* note = new QVBoxLayout(panel3);
    note->addWidget(
        wrapped(panel3, "Label9",
                tr("Using this panel you can add new draws or modify the draw that is shown in the first  panel "
                   "(so you must find and show before)")));
    QLabel* label8 =
        wrapped(panel3, "Label8",
                tr("From the FIRST PANEL (Menu) you can update archive through the internet if you are connected. "
                   "Please unblock  in firewall  if requested."));
    setTextColor(label8, Colors::Red);
    note->addWidget(label8);
    QLabel* label11 = wrapped(
        panel3, "Label11", tr("Important:  After updating, program must be closed and open again to refresh stats."));
    setTextColor(label11, Colors::Red);
    label11->setFont(boldFont(label11));
    note->addWidget(label11);
    return panel3;
}

void Taggiorna::setKeyboardOrder()
{
    // Keyboard order: day, month, year, the five main numbers, the two Euronumbers.
    const std::array<QLineEdit*, 10> fields = inputFields();
    for (size_t i = 1; i < fields.size(); ++i)
        setTabOrder(fields[i - 1], fields[i]);
}

void Taggiorna::connectButtons()
{
    onClick(BitBtn1, this, &Taggiorna::BitBtn1Click);
    onClick(BitBtn2, this, &Taggiorna::BitBtn2Click);
    onClick(SpeedButton2, this, &Taggiorna::SpeedButton2Click);
    onClick(SpeedButton1, this, &Taggiorna::SpeedButton1Click);
    onClick(SpeedButton4, this, &Taggiorna::SpeedButton4Click);
    onClick(SpeedButton5, this, &Taggiorna::SpeedButton5Click);
    onClick(BitBtn3, this, &Taggiorna::BitBtn3Click);
    // Return in the last field confirms what is being typed: a new draw or a change.
    connect(Edit7, &QLineEdit::returnPressed, this, [this] {
        if (BitBtn2->isEnabled())
            BitBtn2->click();
        else if (SpeedButton4->isEnabled())
            SpeedButton4->click();
    });
}

std::array<QLineEdit*, 10> Taggiorna::inputFields() const
{
    return {ed1, ed2, ed3, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
}

void Taggiorna::clearFields()
{
    for (QLineEdit* field : inputFields())
        field->clear();
}

void Taggiorna::setFieldsEnabled(bool enabled)
{
    for (QLineEdit* field : inputFields())
        field->setEnabled(enabled);
}

void Taggiorna::FormCreate()
{
    clearFields();
    setIdleMode();
}

void Taggiorna::setIdleMode()
{
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(false);
    SpeedButton2->setEnabled(false);
    SpeedButton1->setEnabled(true);
    SpeedButton4->setEnabled(false);
    SpeedButton5->setEnabled(false);
    setFieldsEnabled(false);
}

bool Taggiorna::confirmChecks(const ConfirmTexts& texts)
{
    const QString year = ed3->text();
    if (year < texts.lowestYear || year > QLatin1StringView("2099")) {
        showMessage(shown(texts.yearError));
        ed3->clear();
    }
    if (ed1->text().isEmpty())
        showMessage(shown(texts.writeDay));
    if (ed2->text().isEmpty())
        showMessage(shown(texts.writeMonth));
    if (ed1->text().size() == 1) {
        showMessage(shown(texts.dayDigits));
        ed1->clear();
    }
    if (ed2->text().size() == 1) {
        showMessage(shown(texts.monthDigits));
        ed2->clear();
    }
    const std::array<QLineEdit*, 7> numbers = numberFields();
    if (std::any_of(numbers.begin(), numbers.end(), [](QLineEdit* f) { return f->text().isEmpty(); }))
        showMessage(shown(texts.emptyCells));
    const std::array<QLineEdit*, 10> fields = inputFields();
    if (std::any_of(fields.begin(), fields.end(), [](QLineEdit* f) { return f->text().isEmpty(); }))
        return false;

    // Only a draw that can exist is stored: a real date, numbers in range and all different.
    DrawRules::TypedDraw typed{ed1->text(), ed2->text(), ed3->text(), {}};
    for (size_t i = 0; i < numbers.size(); ++i)
        typed.numbers[i] = numbers[i]->text();
    const QList<DrawRules::Problem> problems = DrawRules::check(typed);
    for (DrawRules::Problem problem : problems)
        showMessage(shown(texts.problems[size_t(problem)]));
    if (!problems.isEmpty())
        return false;

    Edit8->setText(ed1->text() + u'/' + ed2->text() + u'/' + ed3->text());
    return true;
}

namespace {
QString dateOf(const RawRecord& record) { return QString::fromLatin1(record.dateChars(), record.dateLength()); }

// "7 12 33 45 50 / 3 8"
QString numbersOf(const RawRecord& record)
{
    QStringList main, euro;
    for (int pos = 1; pos <= Game::Positions; ++pos)
        (pos <= Game::MainDrawn ? main : euro) << QString::number(record.number(pos));
    return main.join(u' ') + QStringLiteral(" / ") + euro.join(u' ');
}
}

int Taggiorna::placeTypedDraw(const ConfirmTexts& texts, qint32 replacing, ArchiveTransfer::DrawPlan& plan)
{
    plan = Form1.planTypedDraw(replacing);
    const std::vector<RawRecord>& records = plan.plan.archive.records;
    if (plan.sameDate >= 0) {
        const RawRecord& there = records[size_t(plan.sameDate)];
        showMessage(shown(texts.sameDate).arg(dateOf(there)).arg(plan.sameDate + 1).arg(numbersOf(there)));
        return Refused;
    }
    // Over the limit, or no archive: the plain store reports it.
    if (!plan.plan.problem.isEmpty() || plan.plan.outcome.overLimit || plan.at < 0)
        return InPlace;
    const std::vector<RawRecord>& merged = plan.plan.outcome.merged;
    const qint64 last = qint64(merged.size()) - 1;
    if (replacing < 0 ? plan.at == last : plan.at == replacing)
        return InPlace;
    if (plan.plan.archive.readOnly)
        Form1.DrawFile.requireWritable();
    QString where;
    if (plan.at == 0)
        where = shown(texts.beforeFirst).arg(dateOf(merged[1]));
    else if (plan.at == last)
        where = shown(texts.afterLast).arg(dateOf(merged[size_t(last - 1)]));
    else
        where = shown(texts.between).arg(dateOf(merged[size_t(plan.at - 1)]), dateOf(merged[size_t(plan.at + 1)]));
    const RawRecord& draw = merged[size_t(plan.at)];
    return askYesNo(shown(texts.placeQuestion).arg(dateOf(draw)).arg(plan.at + 1).arg(where)) ? Moved : Refused;
}

// ---- Adding ----

void Taggiorna::BitBtn1Click()
{
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(true);
    SpeedButton2->setEnabled(true);
    SpeedButton1->setEnabled(false);
    setFieldsEnabled(true);
    clearFields();
    ed1->setFocus();
}

void Taggiorna::BitBtn2Click()
{
    if (!confirmChecks(Adding))
        return;
    // One draw a date, in date order: a draw older than the last goes in its place, when the
    // user agrees.
    ArchiveTransfer::DrawPlan plan;
    switch (placeTypedDraw(Adding, -1, plan)) {
    case Refused:
        return;
    case Moved:
        Form1.Insertrecord(plan, Versions::drawChange(Form1.CurrentDraw.DateText, QStringLiteral("added")));
        break;
    default:
        Form1.Saverecord();
        break;
    }
    showMessage(tr("Updated !"));
    setIdleMode();
}

void Taggiorna::SpeedButton2Click()
{
    setIdleMode();
    clearFields();
}

// ---- Modifying ----

void Taggiorna::SpeedButton1Click()
{
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    SpeedButton2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    SpeedButton4->setEnabled(true);
    SpeedButton5->setEnabled(true);
    setFieldsEnabled(true);
    ModifyRecNo = Form1.CurrentRecNo;
    Form1.DrawFile.seek(ModifyRecNo);
    Form1.DrawFile.read(Form1.CurrentDraw);
    Form1.ModifyDraw = Form1.CurrentDraw;
    //: %1 the date of the draw being modified; ANNULLA is the button that cancels the change.
    showMessage(tr("Modifica Estrazione del %1 (se errato rispondi OK poi ANNULLA)").arg(Form1.CurrentDraw.DateText));
}

void Taggiorna::SpeedButton4Click()
{
    if (!confirmChecks(Modifying))
        return;
    // A new date must not be another draw's, and takes the draw to its place in date order.
    if (const qint32 recNo = Form1.findModifiedRecord(ModifyRecNo); recNo >= 0) {
        ArchiveTransfer::DrawPlan plan;
        const int placed = placeTypedDraw(Modifying, recNo, plan);
        if (placed == Refused)
            return;
        if (placed == Moved) {
            Form1.Insertrecord(plan, Versions::drawChange(Form1.CurrentDraw.DateText, QStringLiteral("modified")));
            setIdleMode();
            showMessage(tr("Archivio aggiornato !"));
            Form1.SpeedButton3Click();
            return;
        }
    }
    // The window leaves modifying mode once the draw is written, or when the draw it started on
    // has gone from the archive meanwhile; on other failures the typed draw stays to try again.
    if (!Form1.Replacerecord(ModifyRecNo)) {
        const QString date = Form1.ModifyDraw.DateText;
        setIdleMode();
        clearFields();
        Form1.SpeedButton3Click();
        //: %1 the date of the draw that was being modified.
        showMessage(tr("The archive changed since the modification started: the draw of %1 is no longer "
                       "in it. Nothing was changed and the modification was left; the last draw is "
                       "shown.")
                        .arg(date));
        return;
    }
    setIdleMode();
    showMessage(tr("Archivio aggiornato !"));
    Form1.SpeedButton3Click();
}

void Taggiorna::SpeedButton5Click()
{
    setIdleMode();
    clearFields();
}

// ---- Closing ----

void Taggiorna::BitBtn3Click()
{
    if (BitBtn2->isEnabled()) {
        showMessage(tr("Sei in inserimento, annulla o conferma prima di chiudere"));
        return;
    }
    clearFields();
    setFieldsEnabled(false);
    hide();
}
