/*
 * Previews an import or an archive update and then writes it. ArchiveTransfer plans the merge of a
 * results file, or of the publisher's download, with the archive. showPlan turns that plan into
 * the counts, the sentences above them and the ImportRows table, which puts the file's accepted
 * draws and rejected rows back into line order. preview and previewUpdate store the plan and call
 * showPlan. The click handlers need m_plan and m_published to still hold what was previewed, and
 * ImportConfirmClick re-reads the archive first and previews again if it changed.
 */
#include "windows/ImportWindow.h"
#include "base/Game.h"
#include "main/Unit1.h"
#include "platform/Guard.h"
#include "platform/Messages.h"
#include "platform/Widgets.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {
// A row of the file as the grid shows it: each tab as the spaces up to the next stop of 8.
QString withTabsAsSpaces(const QString& text)
{
    // The column is out.size(), the text already produced, so a tab moves to the next multiple of
    // 8: "ab\tc" gives "ab" plus 6 spaces and puts c at column 8, while a tab at column 8 adds a
    // full 8 spaces.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\t')
            out += QString(8 - out.size() % 8, u' ');
        else
            out += c;
    }
    return out;
}

// How many rows were left out and why, for the message after the import.
QString leftOutText(const Import::Outcome& outcome)
{
    // Conflicts and rejected rows are counted together. With neither, the result is empty, so the
    // sentence it is appended to ends unchanged.
    const qsizetype conflicts = outcome.conflicts.size();
    const qsizetype rejected = outcome.rejectedCount();
    if (conflicts + rejected == 0)
        return {};
    // why collects one clause per kind, joined with commas. The whole text starts with a space
    // because it is appended straight after the message's own sentence.
    QStringList why;
    if (conflicts > 0)
        why << QCoreApplication::translate("TImport", "%1 in conflict with other numbers for the same date (the "
                                                      "archive keeps its own)")
                   .arg(conflicts);
    if (rejected > 0) {
        QStringList reasons;
        // A reason shared by many rows is listed once, in the order it is first met.
        for (const Import::Listed& r : outcome.rejected)
            if (!reasons.contains(r.reason))
                reasons << r.reason;
        // Only the first 3 distinct reasons are shown: with 5 there are 3 and then "; …". Both
        // parts go in one arg call, so a % inside a reason is not read as a marker.
        const qsizetype shown = 3;
        //: %1 how many rows; %2 the reasons, %3 "; …" when there are more
        why << QCoreApplication::translate("TImport", "%1 rejected (%2%3)")
                   .arg(rejected)
                   .arg(reasons.mid(0, shown).join(QStringLiteral("; ")),
                        reasons.size() > shown ? QStringLiteral("; \u2026") : QString());
    }
    //: %1 how many rows, %2 why
    return (conflicts + rejected == 1 ? QCoreApplication::translate("TImport", " %1 row was left out: %2.")
                                      : QCoreApplication::translate("TImport", " %1 rows were left out: %2."))
        .arg(conflicts + rejected)
        .arg(why.join(QStringLiteral(", ")));
}
}

// The rows of the file in line order, each with what the import does with it.
class ImportRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // One row of the table: the file's line number and text, what the import does with it, and the
    // note or rejection reason shown under Why.
    struct Entry {
        int line = 0;
        QString text;
        QString outcome;
        QString why;
        bool leftOut = false; // rejected or in conflict
    };

    // Rebuilds every entry from `plan` between beginResetModel and endResetModel, so the view
    // drops its rows and reads them all again. An empty plan leaves an empty table.
    void reset(const ArchiveTransfer::ImportPlan& plan)
    {
        beginResetModel();
        m_entries.clear();
        const std::vector<ResultsFile::Draw>& draws = plan.file.draws;
        const QList<Import::Listed>& rejected = plan.outcome.rejected;
        m_entries.reserve(draws.size() + size_t(rejected.size()));
        // Both lists follow the file; merged by line.
        size_t d = 0;
        qsizetype r = 0;
        while (d < draws.size() || r < rejected.size()) {
            if (r < rejected.size() && (d == draws.size() || rejected[r].line < draws[d].line)) {
                m_entries.push_back({rejected[r].line, rejected[r].text,
                                     QCoreApplication::translate("TImport", "rejected"), rejected[r].reason, true});
                ++r;
                continue;
            }
            // outcome.rows is read by the same index as the draws; a draw past its end gets a
            // default-built Row.
            const Import::Row& row = d < plan.outcome.rows.size() ? plan.outcome.rows[d] : Import::Row{};
            // Among the draws, only a conflict marks the row left out and red.
            Entry e{draws[d].line, draws[d].text, {}, row.note, false};
            switch (row.status) {
            case Import::Status::New:
                e.outcome = QCoreApplication::translate("TImport", "new");
                break;
            case Import::Status::AlreadyPresent:
                e.outcome = QCoreApplication::translate("TImport", "already present");
                break;
            case Import::Status::Repeated:
                e.outcome = QCoreApplication::translate("TImport", "repeated in the file");
                break;
            case Import::Status::Conflict:
                e.outcome = QCoreApplication::translate("TImport", "conflict");
                e.leftOut = true;
                break;
            }
            m_entries.push_back(std::move(e));
            ++d;
        }
        endResetModel();
    }

    // A flat table: an index with a valid parent has no children. There are four columns: line,
    // text, outcome and why.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_entries.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Guards against an index past the entries, such as one held by the view during a reset.
        if (!index.isValid() || size_t(index.row()) >= m_entries.size())
            return {};
        const Entry& e = m_entries[size_t(index.row())];
        // The tooltip shows the same text as the cell, so a row cut off by its column can be read
        // whole.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            switch (index.column()) {
            case 0:
                return e.line;
            case 1:
                // Tabs are shown as spaces, matching how widestText sizes the column.
                return withTabsAsSpaces(e.text);
            case 2:
                return e.outcome;
            default:
                return e.why;
            }
        }
        // Rejected and conflicting rows are drawn in red.
        if (role == Qt::ForegroundRole && e.leftOut)
            return QColor(Colors::Red);
        return {};
    }

    // Returns the last entry's line, whose digits fitColumns uses. Entries are in file order, so
    // this is the highest line when both merged lists are.
    int lastLine() const { return m_entries.empty() ? 0 : m_entries.back().line; }
    // The widest row of the file in `metrics`, as the grid shows it. Shaping each of 32767 rows
    // took longer than reading and merging the file; so every row is first sized by the advances
    // of its characters, and only the widest few by that reckoning are measured as drawn.
    int widestText(const QFontMetrics& metrics) const
    {
        // advance[c] holds the width of each of the first 256 code points, fetched once. Any other
        // character is asked of metrics on its own.
        std::array<int, 256> advance{};
        for (std::size_t c = 0; c < advance.size(); ++c)
            advance[c] = metrics.horizontalAdvance(QChar(char16_t(c)));
        std::vector<std::pair<int, const QString*>> sized;
        sized.reserve(m_entries.size());
        for (const Entry& e : m_entries) {
            int width = 0;
            qsizetype column = 0;
            // The column counts characters so that tabs expand as in withTabsAsSpaces: at column 3
            // a tab adds 5 spaces.
            for (const QChar c : e.text) {
                if (c == u'\t') {
                    const qsizetype spaces = 8 - column % 8;
                    width += int(spaces) * advance[size_t(u' ')];
                    column += spaces;
                } else {
                    width += c.unicode() < 256 ? advance[c.unicode()] : metrics.horizontalAdvance(c);
                    ++column;
                }
            }
            sized.emplace_back(width, &e.text);
        }
        // The estimate ignores how glyphs combine when drawn. So the 16 widest by the estimate (or
        // all of them, if there are fewer rows) are measured exactly, and the widest of those is
        // the result. With no rows the result is 0.
        const auto measured = std::min<std::ptrdiff_t>(16, std::ssize(sized));
        // partial_sort puts the top `measured` entries first, in descending width; the rest stay
        // unordered.
        std::partial_sort(sized.begin(), sized.begin() + measured, sized.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        int widest = 0;
        for (auto it = sized.begin(); it != sized.begin() + measured; ++it)
            widest = std::max(widest, metrics.horizontalAdvance(withTabsAsSpaces(*it->second)));
        return widest;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // The names are only marked here and are translated when asked for, in the same TImport
        // context.
        static const char* const names[] = {
            QT_TRANSLATE_NOOP("TImport", "Line"), QT_TRANSLATE_NOOP("TImport", "Row of the file"),
            //: the heading over what the import does with each row
            QT_TRANSLATE_NOOP("TImport", "Import"), QT_TRANSLATE_NOOP("TImport", "Why")};
        // Sections outside 0 to 3 get no heading.
        return section >= 0 && section < 4 ? QCoreApplication::translate("TImport", names[section]) : QVariant();
    }

private:
    std::vector<Entry> m_entries;
};

// Builds the window empty; showPlan fills the labels and the table.
TImport::TImport(TForm1& form1) : SecondaryWindow(form1, QStringLiteral("TImport"), tr("Import draws"))
{
    auto* layout = new QVBoxLayout(this);
    Reading = newLabel(this, QStringLiteral("Reading"), QString());
    Reading->setWordWrap(true);
    Reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Reading);

    auto* counts = new QGridLayout;
    // Each count is a caption on row 0 with a bold value, 1.3 times larger, below it in the same
    // column; `label` receives the member to set later.
    auto count = [&](QLabel*& label, const char* name, const char* caption, int column) {
        counts->addWidget(newLabel(this, QString(), QCoreApplication::translate("TImport", caption)), 0, column);
        label = newLabel(this, QString::fromLatin1(name), QString());
        label->setFont(boldFont(label, 1.3));
        counts->addWidget(label, 1, column);
    };
    count(NewCount, "NewCount", QT_TRANSLATE_NOOP("TImport", "New draws"), 0);
    count(PresentCount, "PresentCount", QT_TRANSLATE_NOOP("TImport", "Already present"), 1);
    count(ConflictCount, "ConflictCount", QT_TRANSLATE_NOOP("TImport", "Conflicts"), 2);
    count(RejectedCount, "RejectedCount", QT_TRANSLATE_NOOP("TImport", "Rejected"), 3);
    // Conflicts and rejections are red, as are their rows in the table.
    setTextColor(ConflictCount, Colors::Red);
    setTextColor(RejectedCount, Colors::Red);
    layout->addLayout(counts);

    Outcome = newLabel(this, QStringLiteral("Outcome"), QString());
    Outcome->setWordWrap(true);
    layout->addWidget(Outcome);

    m_rows = new ImportRows(this);
    Rows = new QTableView(this);
    Rows->setTabKeyNavigation(false); // Tab leaves the rows; inside, the arrows move
    Rows->setObjectName(QStringLiteral("Rows"));
    Rows->setAccessibleName(tr("Rows of the file"));
    Rows->setModel(m_rows);
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rows->verticalHeader()->hide();
    // Every row has the fixed height of one line of the font plus 6 pixels, so the view does not
    // size rows by their content.
    Rows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Rows->verticalHeader()->setDefaultSectionSize(Rows->fontMetrics().height() + 6);
    Rows->horizontalHeader()->setStretchLastSection(true);
    Rows->setWordWrap(false);
    // Column 2 gets a fixed 130 pixels, fitColumns sizes columns 0 and 1, and the last column
    // stretches.
    Rows->setColumnWidth(2, 130);
    // The model is still empty here, so column 1 starts at its 330 minimum.
    fitColumns();
    layout->addWidget(Rows, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ImportConfirm = newButton(this, QStringLiteral("ImportConfirm"), tr("Import"));
    ImportCancel = newButton(this, QStringLiteral("ImportCancel"), tr("Cancel"));
    ImportReplace = newButton(this, QStringLiteral("ImportReplace"), tr("&Replace the demo draws with these"));
    // Hidden until showPlan finds demo draws in the archive.
    ImportReplace->hide();
    buttons->addWidget(ImportReplace);
    buttons->addWidget(ImportConfirm);
    buttons->addWidget(ImportCancel);
    layout->addLayout(buttons);
    onClick(ImportConfirm, this, &TImport::ImportConfirmClick);
    onClick(ImportCancel, this, &TImport::ImportCancelClick);
    onClick(ImportReplace, this, &TImport::ImportReplaceClick);
    // Room for the rows' text and the counts side by side, on any screen the program fits.
    setMinimumSize(760, 460);
    resize(900, 560);
    screenShare = 0.7; // room for the reasons beside the rows
}

void TImport::preview(const QString& path)
{
    // An import from a file has no download, so m_published is emptied. ImportConfirmClick then
    // plans again from m_plan.source.
    m_plan = ArchiveTransfer::planImport(path, Game::archiveFile());
    m_published.clear();
    showPlan();
}

void TImport::previewUpdate(const ArchiveTransfer::ImportPlan& plan, const QByteArray& published)
{
    m_plan = plan;
    // Kept so ImportConfirmClick can plan the update again if the archive changes before Import is
    // pressed.
    m_published = published;
    showPlan();
}

void TImport::showPlan()
{
    // A plan with a problem is not shown. Its summary is taken before the plan is cleared, then
    // the table is emptied and only the message appears.
    if (!m_plan.problem.isEmpty()) {
        const QString why = ArchiveTransfer::summary(m_plan).trimmed();
        m_plan = {};
        m_published.clear();
        m_rows->reset(m_plan);
        hide();
        showMessage(why);
        return;
    }
    // Update and import differ only in the title, the button text and the first sentences; the
    // counts and the table are the same.
    const bool update = m_plan.update;
    setWindowTitle(update ? tr("Archive update") : tr("Import draws"));
    ImportConfirm->setText(update ? tr("Add the new draws") : tr("Import"));
    const Import::Outcome& outcome = m_plan.outcome;
    QStringList reading;
    if (update) {
        reading << tr("The publisher's archive holds %1 draws, but not every draw of %2: it does not replace the "
                      "archive. Its draws are merged in instead; the archive's own draws stay.")
                       .arg(m_plan.file.draws.size())
                       .arg(Game::archiveFile());
    } else {
        // The summary's first lines tell how the file was read; the counts have labels of their own.
        reading = ArchiveTransfer::summary(m_plan).split(u'\n').mid(0, 3);
        // The absolute path goes first, above the summary's first 3 lines.
        reading.prepend(tr("File: %1").arg(QFileInfo(m_plan.source).absoluteFilePath()));
    }
    // Only the first rejected rows are listed. This line tells how many are listed and how many
    // more were left out.
    if (outcome.rejectedLeftOut > 0)
        //: %2 how many more were left out of the list
        reading << tr("Rejected rows listed: the first %1, %2")
                       .arg(outcome.rejected.size())
                       .arg(ResultsFile::leftOutText(outcome.rejectedLeftOut));
    if (outcome.repeated > 0)
        reading << tr("Draws the file gives more than once: %1 (counted once)").arg(outcome.repeated);
    // Demo draws are offered for replacement only in an import, never in an update.
    const bool demo = !update && m_plan.demoDraws > 0;
    if (demo)
        reading << tr("The archive holds %1 simulated demo draws, not real results: \"Replace the demo draws with "
                      "these\" keeps only real draws.")
                       .arg(m_plan.demoDraws);
    ImportReplace->setVisible(demo);
    // Replace also needs a writable archive and at least one draw in the file.
    ImportReplace->setEnabled(demo && !m_plan.archive.readOnly && !m_plan.file.draws.empty());
    Reading->setText(reading.join(u'\n'));
    NewCount->setText(QString::number(outcome.added));
    PresentCount->setText(QString::number(outcome.alreadyPresent));
    ConflictCount->setText(QString::number(outcome.conflicts.size()));
    RejectedCount->setText(QString::number(outcome.rejectedCount()));

    const QString archive = QFileInfo(Game::archiveFile()).absoluteFilePath();
    // Outcome takes the first case that holds: over the limit, then a write to a read-only
    // archive, then the write itself, and otherwise nothing new.
    if (outcome.overLimit)
        Outcome->setText(tr("Nothing can be imported: the archive would hold %1 draws, more than the %2 it can hold.")
                             .arg(outcome.total)
                             .arg(Game::MaxArchiveDraws));
    else if (m_plan.writes() && m_plan.archive.readOnly)
        Outcome->setText(tr("%1 is read-only: it can be viewed but not changed.").arg(archive));
    else if (m_plan.writes())
        //: %1 how many draws, %2 the archive file, %3 the draws it then holds
        Outcome->setText((update ? tr("The update adds %1 draws in date order to %2, which will then hold %3 draws. "
                                      "Conflicts and rejected rows are left out: the archive keeps its own draw of "
                                      "those dates.")
                                 : tr("Import adds %1 draws in date order to %2, which will then hold %3 draws. "
                                      "Conflicts and rejected rows are left out: the archive keeps its own draw of "
                                      "those dates."))
                             .arg(outcome.added)
                             .arg(archive)
                             .arg(outcome.total));
    else
        Outcome->setText(tr("Nothing new to import: %1 stays as it is.").arg(archive));
    // The table and its column widths follow the plan just shown, so column 1 is resized to the
    // widest row of this file.
    m_rows->reset(m_plan);
    fitColumns();
    // Uses the same condition as the Outcome text that announces a write.
    ImportConfirm->setEnabled(m_plan.writes() && !m_plan.archive.readOnly);
    show();
    raise();
    activateWindow();
}

// The line numbers and the rows of the file whole; the reasons take the rest.
void TImport::fitColumns()
{
    const QFontMetrics metrics = Rows->fontMetrics();
    const int padding = 2 * Rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Rows) + 12;
    // padding is twice the focus frame margin plus 12 pixels. Column 0 fits as many zeros as the
    // last line has digits, and at least 4: a last line of 32767 gives "00000", one of 120 gives
    // "0000". The column is never narrower than its heading.
    const int digits = int(QString::number(std::max(m_rows->lastLine(), 9999)).size());
    Rows->setColumnWidth(0, std::max(Rows->horizontalHeader()->sectionSizeHint(0),
                                     metrics.horizontalAdvance(QString(digits, u'0')) + padding));
    // Column 1 fits the widest row but stays between 330 and 900 pixels; a 1200-pixel row gets
    // 900.
    Rows->setColumnWidth(1, std::clamp(m_rows->widestText(metrics) + padding, 330, 900));
}

void TImport::ImportConfirmClick()
{
    // Nothing to write means nothing happens here.
    if (!m_plan.writes())
        return;
    // A draw added by hand since the preview changes what the merge gives: preview again.
    const ArchiveTransfer::Archive now = ArchiveTransfer::readArchive(Game::archiveFile());
    // The archive is compared, by existence and by content, with the one the plan was made from.
    // If it changed, the plan is rebuilt the way it was first made, from the download or from the
    // file, and nothing is written this time.
    if (now.exists != m_plan.archive.exists || now.bytes != m_plan.archive.bytes) {
        if (m_plan.update)
            previewUpdate(ArchiveTransfer::planUpdate(m_published, Game::archiveFile()), m_published);
        else
            preview(m_plan.source);
        showMessage(tr("The archive changed since the preview: the counts are new. Press Import again to import."));
        return;
    }
    // Form1.libera() comes before the write and Form1.carica() after it, whether or not the write
    // succeeded.
    Form1.libera();
    QString why;
    const bool written = ArchiveTransfer::writeImport(m_plan, Game::archiveFile(), why);
    // std::exchange leaves m_plan empty while `done` keeps the counts the message needs.
    const ArchiveTransfer::ImportPlan done = std::exchange(m_plan, {});
    m_published.clear();
    // On failure the window stays open with Import disabled, since m_plan is now empty.
    if (written)
        hide();
    else
        ImportConfirm->setEnabled(false);
    Form1.carica();
    // A successful update picks singular or plural by the draws added. Every success message ends
    // with leftOutText, which is empty when nothing was left out.
    if (written && done.update)
        //: %1 the draws the archive holds, %2 the sentence on the rows left out
        showMessage(done.outcome.added == 1
                        ? tr("Archive updated succesfully: 1 draw of the publisher added, the archive holds %1 "
                             "draws.%2")
                              .arg(done.outcome.total)
                              .arg(leftOutText(done.outcome))
                        //: %1 how many draws added, %2 the draws the archive holds, %3 the sentence on the rows
                        //: left out
                        : tr("Archive updated succesfully: %1 draws of the publisher added, the archive holds %2 "
                             "draws.%3")
                              .arg(done.outcome.added)
                              .arg(done.outcome.total)
                              .arg(leftOutText(done.outcome)));
    else if (written)
        showMessage(tr("Imported %1 draws: the archive holds %2 draws.%3")
                        .arg(done.outcome.added)
                        .arg(done.outcome.total)
                        .arg(leftOutText(done.outcome)));
    else
        showMessage(ArchiveTransfer::notWritten(why));
}

void TImport::ImportReplaceClick()
{
    // Without demo draws there is nothing to replace.
    if (m_plan.demoDraws == 0)
        return;
    Form1.libera();
    QString why;
    qint64 total = 0;
    // total receives the number of draws the archive holds after the write.
    const bool written = ArchiveTransfer::writeReplacingDemo(m_plan, Game::archiveFile(), total, why);
    // As in ImportConfirmClick, the plan is taken out and emptied; a failure leaves the window
    // open with Replace disabled.
    const ArchiveTransfer::ImportPlan done = std::exchange(m_plan, {});
    if (written)
        hide();
    else
        ImportReplace->setEnabled(false);
    Form1.carica();
    if (written)
        showMessage(tr("The %1 demo draws were replaced: the archive holds %2 draws.").arg(done.demoDraws).arg(total));
    else
        showMessage(ArchiveTransfer::notWritten(why));
}

void TImport::ImportCancelClick()
{
    // Writes nothing: the plan and the download are dropped and the table emptied before the
    // window hides.
    m_plan = {};
    m_published.clear();
    m_rows->reset(m_plan);
    hide();
}
