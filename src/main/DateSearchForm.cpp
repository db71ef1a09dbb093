// The search by date as handlers of the main window: "Find" checks the typed date, shows the
// draw of that date or, failing that, offers the candidate dates of its month; "Show" searches
// again with the chosen candidate.
#include "main/Unit1.h"
#include "platform/Messages.h"
#include "stats/DateSearch.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

void TForm1::BitBtn1Click()
{
    const QString year = Edit3->text();
    if (year < QLatin1StringView("2012") || year > QLatin1StringView("2099")) {
        showMessage(tr("Error, check year"));
        Edit3->clear();
    }
    if (Edit1->text().isEmpty())
        showMessage(tr("Write the day"));
    if (Edit2->text().isEmpty())
        showMessage(tr("Write the month"));
    if (Edit1->text().size() == 1)
        showMessage(tr("Write the day using TWO digits"));
    if (Edit2->text().size() == 1)
        showMessage(tr("Write the month using TWO digits"));
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty() || Edit3->text().isEmpty())
        return;

    WantedDate = Edit1->text() + u'/' + Edit2->text() + u'/' + Edit3->text();

    // The whole archive is read in one call; position and CurrentDraw end as the record-by-record
    // scans would leave them.
    reopenArchive();
    const qint64 count = DrawFile.recordCount();
    if (count == 0)
        return;
    const std::vector<RawRecord> records = DrawFile.readRaw(count);

    const std::optional<qint64> hit = DateSearch::findExact(records, WantedDate);
    const qint64 shown = hit.value_or(count - 1);
    CurrentRecNo = qint32(shown);
    CurrentDraw = TDrawRecord::fromRaw(records[size_t(shown)]);
    DrawFile.seek(shown + 1);
    Showrecord();
    if (hit)
        return;

    const DateSearch::Candidates found = DateSearch::candidates(records, Edit2->text(), year);
    if (!found.dates.empty()) {
        if (Panel9->isHidden())
            m_sizeWithoutCandidates = size();
        panel13->hide();
        Panel9->show();
        setNavigationEnabled(false);
        for (size_t choice = 0; choice < DateChoices.size(); ++choice) {
            QRadioButton* radio = DateChoices[choice];
            const bool filled = choice < found.dates.size();
            radio->setVisible(filled);
            if (filled)
                radio->setText(found.dates[choice]);
        }
    }
    // The handle ends where the scan stopped, CurrentDraw on the last record read.
    CurrentDraw = TDrawRecord::fromRaw(records[size_t(count - 1)]);
    DrawFile.seek(count);
    for (QRadioButton* radio : DateChoices)
        if (radio->isChecked() && radio->isHidden())
            DateChoices[0]->setChecked(true);
}

void TForm1::BitBtn2Click()
{
    QRadioButton* checked = DateChoices[0];
    for (QRadioButton* radio : DateChoices)
        if (radio->isChecked())
            checked = radio;
    const QString date = checked->text();
    Panel9->hide();
    panel13->show();
    // Back to the size the window had before the candidates were offered.
    if (m_sizeWithoutCandidates.isValid()) {
        centralWidget()->layout()->activate();
        layout()->activate();
        resize(m_sizeWithoutCandidates.expandedTo(minimumSizeHint()));
    }
    Edit1->setText(date.mid(0, 2));
    Edit2->setText(date.mid(3, 2));
    Edit3->setText(date.mid(6, 4));
    // The buttons come back even when the search itself fails.
    const auto reenable = qScopeGuard([this] { setNavigationEnabled(true); });
    BitBtn1Click();
}
