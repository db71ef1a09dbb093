/*
 * Lists the earlier versions kept of the default archive and restores one on request. refresh
 * rebuilds the table and the parallel list m_ids from a fresh listing, so row i's version id is
 * m_ids[i]. RestoreButtonClick passes that id to the main window and then calls refresh, so the
 * list shows the version kept before the restore. Close only hides the window.
 */
#include "windows/VersionsWindow.h"
#include "archive/Versions.h"
#include "base/Game.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TVersions::TVersions(TForm1& form1)
    : SecondaryWindow(form1, QStringLiteral("TVersions"), tr("Earlier versions of the archive"))
{
    auto* layout = new QVBoxLayout(this);
    VersionNotes = newLabel(this, QStringLiteral("VersionNotes"), QString());
    VersionNotes->setWordWrap(true);
    layout->addWidget(VersionNotes);

    // The table starts with no rows; refresh sets the row count and fills the cells.
    VersionList = new QTableWidget(0, 3, this);
    VersionList->setTabKeyNavigation(false); // Tab leaves the list; inside, the arrows move
    VersionList->setObjectName(QStringLiteral("VersionList"));
    VersionList->setAccessibleName(tr("Versions of the archive"));
    VersionList->setHorizontalHeaderLabels({tr("Kept at"), tr("Kept before this change"), tr("Draws")});
    VersionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VersionList->setSelectionBehavior(QAbstractItemView::SelectRows);
    VersionList->setSelectionMode(QAbstractItemView::SingleSelection);
    VersionList->verticalHeader()->hide();
    VersionList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(VersionList, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RestoreButton = newButton(this, QStringLiteral("RestoreButton"), tr("&Restore"));
    VersionsClose = newButton(this, QStringLiteral("VersionsClose"), tr("&Close"));
    buttons->addWidget(RestoreButton);
    buttons->addWidget(VersionsClose);
    layout->addLayout(buttons);
    escapeButton = VersionsClose;
    onClick(RestoreButton, this, &TVersions::RestoreButtonClick);
    onClick(VersionsClose, this, [this] { hide(); });
    // Restore stays enabled only while a row is current and versions are listed.
    connect(VersionList, &QTableWidget::itemSelectionChanged, this,
            [this] { RestoreButton->setEnabled(VersionList->currentRow() >= 0 && !m_ids.isEmpty()); });
    setMinimumSize(640, 360);
}

void TVersions::refresh()
{
    // The store is always opened on the default archive path, and a new listing is taken on every
    // refresh.
    const Versions::Store store(Game::archiveFile());
    const Versions::Listing listing = store.list();
    // m_ids is rebuilt in the same order as the rows, which is what lets a row index select the
    // version id.
    m_ids.clear();
    // The row count is set before setItem. The table takes ownership of each item created below.
    VersionList->setRowCount(int(listing.versions.size()));
    int row = 0;
    for (const Versions::Version& v : listing.versions) {
        m_ids << v.id;
        VersionList->setItem(row, 0, new QTableWidgetItem(Versions::timeText(v.time)));
        VersionList->setItem(row, 1, new QTableWidgetItem(Versions::shownChange(v.change)));
        auto* draws = new QTableWidgetItem(QString::number(v.draws));
        draws->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        VersionList->setItem(row, 2, draws);
        ++row;
    }
    QStringList notes;
    if (listing.versions.isEmpty())
        notes << tr("No earlier version of the archive is kept yet: one is kept before every change.");
    else
        notes << tr("Each row is the archive as it was just before the change it names. Restoring one is a change "
                    "too, and can be undone.");
    // Whatever listing.damaged holds is added after the explanatory note, each part on its own
    // line.
    notes << listing.damaged;
    VersionNotes->setText(notes.join(u'\n'));
    // The first row is selected whenever versions exist, so Restore has a target at once.
    if (!m_ids.isEmpty())
        VersionList->selectRow(0);
    RestoreButton->setEnabled(!m_ids.isEmpty());
    VersionList->resizeColumnToContents(0);
}

void TVersions::RestoreButtonClick()
{
    const int row = VersionList->currentRow();
    // currentRow() is -1 with no selection; the upper bound guards against a table that no longer
    // matches m_ids.
    if (row < 0 || row >= m_ids.size())
        return;
    Form1.restoreVersion(m_ids[row]);
    // A restore is itself a change that keeps a version, so the list is rebuilt to show it.
    refresh();
}
