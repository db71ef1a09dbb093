// The group search as operations of the main window: reads the selection and the settings of
// the group search window, runs the search over the archive and writes the report and figures.
#include "base/Shown.h"
#include "main/Unit1.h"
#include "platform/ClickPanel.h"
#include "platform/ReportBox.h"
#include "platform/Sound.h"
#include "platform/Widgets.h"
#include "stats/FairDraw.h"
#include "stats/GroupSearch.h"
#include "windows/Unit3.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {
constexpr qint16 CompleteArchiveFirstYear = 2012;

// The selected numbers: the white toggles, each standing for the number its caption shows.
GroupSearch::Selection selectionOf(const Tstat1& window)
{
    GroupSearch::Selection selected{};
    for (int i = Game::MainLow; i <= Game::MainHigh; ++i) {
        const ClickPanel* toggle = window.p[size_t(i)];
        if (background(toggle) != Colors::White)
            continue;
        bool ok = false;
        const int number = toggle->text().toInt(&ok);
        if (ok && Game::isMainNumber(number) && toggle->text() == QString::number(number))
            selected[size_t(number)] = true;
    }
    return selected;
}
}

void TForm1::Puliscistat1()
{
    for (int n = Game::MainLow; n <= Game::MainHigh; ++n)
        setBackground(stat1->p[size_t(n)], Colors::Aqua);
}

void TForm1::Calcolastat1()
{
    Tstat1& window = *stat1;
    const qint64 count = openRecordCount();
    bindArchive();
    PeriodFirstYear = window.RadioButton1->isChecked() ? CompleteArchiveFirstYear : 0;
    GroupFrequency = 0;
    GroupDelay = 0;
    GroupMaxDelay = 0;
    GroupExamined = 0;
    QuintetMatch.fill(0);
    MaxDelay = 0;
    NumberDelay.fill(0);

    // The whole period in one read; an archive that shrank since the count is not scanned.
    std::vector<RawRecord> records;
    if (DrawFile.exists()) {
        openArchive();
        if (count > 0 && DrawFile.recordCount() >= count)
            records = readPeriod(1, qint32(count));
    }
    // The search runs on a worker while this thread waits in a loop that repaints (the busy
    // animation plays) but takes no user input, so no other action can start meanwhile.
    const GroupSearch::Selection selected = selectionOf(window);
    const qint16 minimum = GroupMinimum;
    const qint16 firstYear = PeriodFirstYear;
    QFutureWatcher<GroupSearch::Outcome> watcher;
    QEventLoop waiting;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&records, selected, minimum, firstYear] {
        return GroupSearch::search(records, selected, minimum, firstYear);
    }));
    if (!watcher.isFinished())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    const GroupSearch::Outcome outcome = watcher.result();
    GroupExamined = outcome.examined;
    GroupDelay = outcome.delay;
    GroupMaxDelay = outcome.maxDelay;
    GroupFrequency = outcome.frequency;
    QuintetMatch = outcome.quintetMatch;

    QStringList lines;
    lines.reserve(qsizetype(outcome.hits.size()) * 2 + 4);
    for (const qint32 hit : outcome.hits) {
        lines << GroupSearch::dateLine(records[size_t(hit)]);
        lines << GroupSearch::numbersLine(records[size_t(hit)]);
    }
    if (outcome.stoppedBy) {
        // The scan ended at that record: the file and the buffer are left on it.
        DrawFile.seek(outcome.stoppedAt + 1);
        CurrentDraw = TDrawRecord::fromRaw(records[size_t(outcome.stoppedAt)]);
        window.re1->appendLines(lines);
        throw *outcome.stoppedBy;
    }
    lines << GroupSearch::summaryLines(outcome);
    window.re1->appendLines(lines);

    window.Label9->setText(QString::number(GroupExamined));
    window.Edit2->setText(QString::number(GroupFrequency));
    window.Edit3->setText(QString::number(GroupDelay));
    const bool completeArchive = window.RadioButton1->isChecked();
    window.Edit5->setVisible(completeArchive);
    window.Label7->setVisible(completeArchive);
    if (completeArchive)
        window.Edit5->setText(QString::number(GroupMaxDelay));

    // What a fair draw gives a group of this size and minimum over the examined draws.
    const int groupSize = int(std::count(selected.begin(), selected.end(), true));
    window.EditExpected->setText(
        shownDecimal(FairDraw::groupExpectedFrequency(groupSize, GroupMinimum, GroupExamined), 1));
    window.EditChance->setText(FairDraw::percentText(FairDraw::groupDelayChance(groupSize, GroupMinimum, GroupDelay)));

    // The window makes itself ready again once the search returns, however it ends.
    beep();
}
