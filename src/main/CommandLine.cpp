/*
 * Turns the program's arguments into a Request and carries it out without a window: parse
 * validates the options and their combinations with QCommandLineParser, and run enters the archive
 * folder and dispatches to import, export, the ticket check, the fairness check, undo or the
 * version list. Each action returns Done, RowsLeftOut or NothingDone, and a usage error returns
 * UsageError. run collects all output in strings first and filters both through forTerminal before
 * they reach the real streams. Messages go through Say::tr, while CSV headers and values keep one
 * fixed form for scripts.
 */
#include "main/CommandLine.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"
#include "stats/FairnessFigures.h"
#include "stats/Tickets.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <utility>

#ifndef SORTIVO_VERSION
// Used when the build defines no version; the macro must expand to a string literal, since
// versionText joins it with adjacent literals.
#define SORTIVO_VERSION "0"
#endif

namespace CommandLine {
namespace {
// The command line's help and messages, in the language of the system it runs on. Its figures
// and its CSV keep one form in every language: a script may read them.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Each name is used both to declare its option and to query it, so the two cannot drift apart.
const QString ArchiveDir = QStringLiteral("archive-dir");
const QString UserData = QStringLiteral("user-data");
const QString ImportFile = QStringLiteral("import");
const QString DryRun = QStringLiteral("dry-run");
const QString ExportFile = QStringLiteral("export");
const QString CheckTickets = QStringLiteral("check-tickets");
const QString CheckFairness = QStringLiteral("check-fairness");
const QString From = QStringLiteral("from");
const QString To = QStringLiteral("to");
const QString Undo = QStringLiteral("undo");
const QString ListVersions = QStringLiteral("versions");

QString versionText() { return QStringLiteral("Sortivo " SORTIVO_VERSION "\n"); }

// The text ends with a newline; runRequest prints it on standard error and returns UsageError.
Request error(const QString& what)
{
    Request r;
    r.action = Request::Action::Error;
    r.text = what + u'\n' + Say::tr("Try 'sortivo --help' for the options.") + u'\n';
    return r;
}

int importDraws(const Request& request, const QString& file, QTextStream& out, QTextStream& err)
{
    // Called after runRequest has entered the archive folder, so the archive is the one of
    // --archive-dir or --user-data when given.
    const ArchiveTransfer::ImportPlan plan = ArchiveTransfer::planImport(file, Game::archiveFile());
    // An impossible plan prints its summary on standard error, not standard output, and changes
    // nothing.
    if (plan.impossible()) {
        err << ArchiveTransfer::summary(plan) << Say::tr("The archive was not changed.") << '\n';
        return NothingDone;
    }
    out << ArchiveTransfer::summary(plan);
    const QString archive = QFileInfo(Game::archiveFile()).absoluteFilePath();
    // A dry run reports what would be merged and never reaches the lock or the write.
    if (request.dryRun) {
        out << Say::tr("Dry run: %1 was not changed.").arg(archive) << '\n';
    } else if (plan.writes()) {
        QString why;
        if (!ArchiveTransfer::writeImport(plan, Game::archiveFile(), why)) {
            err << ArchiveTransfer::notWritten(why) << '\n';
            return NothingDone;
        }
        //: %1 and %3 are counts of draws, %2 the archive's file
        out << Say::tr("Imported %1 draws: %2 holds %3 draws.")
                   .arg(QString::number(plan.outcome.added), archive, QString::number(plan.outcome.total))
            << '\n';
    } else {
        out << Say::tr("Nothing new to import: %1 was not changed.").arg(archive) << '\n';
    }
    // Rows rejected or in conflict give status 1 even when the rest was written, or for a dry run.
    return plan.partial() ? RowsLeftOut : Done;
}

// The rows of a file against the archive's draws of the period: CSV of every category's hits
// beside what a fair draw expects; each bad line on standard error.
int checkTickets(const Request& request, const QString& file, QTextStream& out, QTextStream& err)
{
    // Nothing of the file reaches the terminal as it stands: its name and its lines are shown
    // with their control bytes escaped.
    const QString name = TicketFile::visible(file);
    // The missing-file case is set here so the message says there is no such file instead of
    // whatever readFile would report.
    QByteArray bytes;
    QString why;
    if (!QFileInfo::exists(file))
        why = Say::tr("there is no such file");
    if (!why.isEmpty() || !TicketFile::readFile(file, bytes, why)) {
        //: %1 is the file, %2 the reason
        err << Say::tr("Cannot read the rows file %1: %2.").arg(name, TicketFile::visible(why)) << '\n';
        return NothingDone;
    }
    const TicketFile::Result rows = TicketFile::read(bytes);
    // Each bad line is reported, but the valid rows are still checked.
    for (const TicketFile::BadLine& bad : rows.bad)
        //: %1 is the number of a line of the rows file, %2 what is wrong with it
        err << Say::tr("line %1: %2").arg(QString::number(bad.line), TicketFile::visible(bad.reason)) << "\n";
    if (rows.tickets.empty()) {
        err << Say::tr("No valid row in %1.").arg(name) << '\n';
        return NothingDone;
    }
    const ArchiveTransfer::Archive archive = ArchiveTransfer::readArchive(Game::archiveFile());
    if (!archive.exists || !archive.problem.isEmpty()) {
        // The reasons have no final stop, so it is added here.
        err << (archive.exists ? archive.problem : Say::tr("There is no archive %1").arg(Game::archiveFile())) << ".\n";
        return NothingDone;
    }
    // Only the draws between from and to are checked; parse has already refused a period whose
    // start follows its end.
    const Tickets::Check c = Tickets::check(Tickets::inPeriod(archive.records, request.from, request.to), rows.tickets);
    out << "category,hits,fair_draw_expects\n";
    for (int k = 0; k < Tickets::Categories; ++k)
        out << Tickets::categoryName(k) << ',' << c.hits[size_t(k)] << ','
            << QString::number(c.expected[size_t(k)], 'f', 2) << '\n';
    // Bad lines give status 1 even though the CSV is complete for the valid rows.
    return rows.bad.isEmpty() ? Done : RowsLeftOut;
}

// ---- --check-fairness ---------------------------------------------------------------------------
// The fair-draw check of the archive's draws in the period, as the fairness window shows it: one
// table of every number beside a fair draw, a blank line, then one of the verdict's tests, the
// verdict and its simulated false-alarm rate.
namespace fairness {
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

void numbers(QTextStream& out, const char* pool, const FairnessFigures::PoolFigures& figures)
{
    for (const FairnessFigures::NumberRow& r : figures.rows)
        out << pool << ',' << r.number << ',' << r.frequency << ',' << fixed(r.fair.expected, 2) << ',' << r.fair.low
            << ',' << r.fair.high << ',' << r.delay << ',' << fixed(r.delayChance, 6) << ','
            << fixed(r.expectedDelayed, 3) << '\n';
}

bool found(const FairnessFigures::Verdict& v, FairnessFigures::Finding f)
{
    return std::find(v.findings.begin(), v.findings.end(), f) != v.findings.end();
}

// Every line of the second table has 8 fields, matching its header: columns a test has no figure
// for stay empty, so a script can read the table by position. The result is Done even when there
// are too few draws.
int check(const Request& request, QTextStream& out, QTextStream& err)
{
    using FairnessFigures::Finding;
    const ArchiveTransfer::Archive archive = ArchiveTransfer::readArchive(Game::archiveFile());
    if (!archive.exists || !archive.problem.isEmpty()) {
        err << (archive.exists ? archive.problem : Say::tr("There is no archive %1").arg(Game::archiveFile())) << ".\n";
        return NothingDone;
    }
    const FairnessFigures::Figures f =
        FairnessFigures::compute(Tickets::inPeriod(archive.records, request.from, request.to));
    const FairnessFigures::Verdict& v = f.verdict;
    out << "pool,number,frequency,expected,range_low,range_high,delay,delay_chance,expected_with_delay\n";
    numbers(out, "main", f.main);
    numbers(out, "euro", f.euro);
    out << "\ntest,figure,degrees_of_freedom,chance,error,range_low,range_high,finding\n";
    const auto judged = [&](const char* name, const FairnessFigures::PoolFigures& pool, const FairDraw::Fairness& t,
                            const QString& finding) {
        out << name << ',';
        if (pool.enoughDraws)
            out << fixed(t.statistic, 3) << ',' << t.degreesOfFreedom << ',' << fixed(t.pValue, 6);
        else
            out << ",,";
        // The four commas leave error, range_low and range_high empty before the finding; with too
        // few draws the figures are empty too and the finding reads too_few_draws.
        out << ",,,," << (pool.enoughDraws ? finding : QStringLiteral("too_few_draws")) << '\n';
    };
    const auto either = [&](Finding a, const char* aName, Finding b, const char* bName) {
        // The first finding wins when both are present; neither gives an empty finding column.
        return QLatin1StringView(found(v, a) ? aName : found(v, b) ? bName : "");
    };
    judged("main_frequencies", f.main, f.main.fairness,
           either(Finding::MainTooUneven, "too_uneven", Finding::MainTooEven, "too_even"));
    judged("euro_frequencies", f.euro, f.euro.fairness,
           either(Finding::EuroTooUneven, "too_uneven", Finding::EuroTooEven, "too_even"));
    judged("main_gaps", f.main, f.main.gapFairness, found(v, Finding::MainGaps) ? "unusual" : "");
    // Fields: name, the longest delay as the figure, no degrees of freedom, its chance, three
    // empty columns, then the finding.
    out << "main_longest_delay," << f.main.longest.delay << ",," << fixed(f.main.longest.chance, 6) << ",,,,"
        << (found(v, Finding::MainLongestDelay) ? "unusual" : "") << '\n';
    out << "euro_longest_delay," << f.euro.longest.delay << ",," << fixed(f.euro.longest.chance, 6) << ",,,,"
        << (found(v, Finding::EuroLongestDelay) ? "unusual" : "") << '\n';
    // Here the 99% range of never-drawn duets fills range_low and range_high.
    out << "duets_never_drawn," << f.duetsNeverDrawn << ",,,," << f.duetRange99.low << ',' << f.duetRange99.high << ','
        << either(Finding::TooManyDuetsOut, "too_many", Finding::TooFewDuetsOut, "too_few") << '\n';
    out << "verdict,";
    // The verdict word stands in the figure column, and the false-alarm rate and its error in the
    // chance and error columns.
    if (v.enoughDraws)
        out << (v.unusual() ? "unusual" : "consistent") << ",," << fixed(v.falseAlarms.rate, 4) << ','
            << fixed(v.falseAlarms.error, 4) << ",,,\n";
    else
        out << "too_few_draws,,,,,,\n";
    return Done;
}
}

int undoChange(QTextStream& out, QTextStream& err)
{
    QString done, why;
    bool nothing = false;
    QStringList damaged;
    // Damaged versions are reported on standard error whatever the outcome.
    const bool undone = Versions::undoLast(Game::archiveFile(), done, nothing, why, &damaged);
    for (const QString& line : damaged)
        err << line << '\n';
    if (undone) {
        //: %1 is the change undone (as the archive's history records it), %2 the archive's file, %3 its draws
        out << Say::tr("Undone: %1. %2 holds %3 draws.")
                   .arg(Versions::shownChange(done), QFileInfo(Game::archiveFile()).absoluteFilePath(),
                        QString::number(QFileInfo(Game::archiveFile()).size() / RawRecord::Size))
            << '\n';
        return Done;
    }
    if (nothing) {
        out << Say::tr("There is no change to undo.") << '\n';
        // Nothing to undo is status 1, as the help text promises.
        return RowsLeftOut;
    }
    err << ArchiveTransfer::refusal(Say::tr("Nothing was undone"), why) << '\n';
    return NothingDone;
}

int listVersions(QTextStream& out, QTextStream& err)
{
    // What a copy killed halfway left is settled first, so that the list is what --undo sees.
    Versions::settle(Game::archiveFile());
    const Versions::Store store(Game::archiveFile());
    const Versions::Listing listing = store.list();
    for (const QString& line : listing.damaged)
        err << line << '\n';
    if (listing.versions.isEmpty()) {
        out << Say::tr("No earlier version of %1 is kept yet.").arg(QFileInfo(Game::archiveFile()).absoluteFilePath())
            << '\n';
        // No version yet is status 1, as the help text promises.
        return RowsLeftOut;
    }
    // The version --undo would put back is marked with "* "; when there is none, no line is marked
    // and the legend is left out.
    const QString next = store.undoTarget(listing);
    out << Say::tr("Earlier versions of %1, newest first (time kept, draws, the change that followed):")
               .arg(QFileInfo(Game::archiveFile()).absoluteFilePath())
        << '\n';
    for (const Versions::Version& v : listing.versions)
        //: One version: %1 the time it was kept, %2 its count of draws, %3 the change that followed (as the
        //: archive's history records it). The columns are parted by two spaces.
        out << (v.id == next ? "* " : "  ")
            << Say::tr("%1  %2 draws  %3")
                   .arg(Versions::timeText(v.time), QString::number(v.draws), Versions::shownChange(v.change))
            << '\n';
    if (!next.isEmpty())
        out << Say::tr("* is what --undo puts back.") << '\n';
    return Done;
}

int exportDraws(const QString& file, QTextStream& out, QTextStream& err)
{
    qint64 draws = 0;
    QString why;
    // "-" sends the CSV to standard output and the summary to standard error, so the output holds
    // the CSV alone.
    if (file == QStringLiteral("-")) {
        // The CSV is the output; the summary goes with the errors.
        QByteArray csv;
        if (!ArchiveTransfer::csvOfArchive(Game::archiveFile(), csv, draws, why)) {
            err << Say::tr("Nothing exported: %1.").arg(why) << '\n';
            return NothingDone;
        }
        // This CSV also goes through forTerminal in run.
        out << QString::fromUtf8(csv);
        out.flush();
        err << Say::tr("Exported %1 draws to standard output.").arg(draws) << '\n';
        return Done;
    }
    if (!ArchiveTransfer::exportCsv(Game::archiveFile(), file, draws, why)) {
        err << Say::tr("Nothing exported: %1.").arg(why) << '\n';
        return NothingDone;
    }
    out << Say::tr("Exported %1 draws to %2.").arg(QString::number(draws), file) << '\n';
    return Done;
}
}

// Checks run in a fixed order: a parse error, a stray argument, then help and version before any
// combination rule, so --help still shows the help next to conflicting options. Each rule returns
// an error Request at once; only a request that passes all of them gets its folder and action.
Request parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Say::tr("Statistics of the Vintara lottery draws. The archive %1 lives in the working "
                "folder, or in the folder given with --archive-dir.\n"
                "Exit status: 0 done; 1 done, but rows of the file were rejected or in conflict (or, for "
                "--undo, nothing to undo; for --versions, no version yet); 2 nothing done; 64 wrong options.")
            .arg(Game::archiveFile()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    //: In the help, what --archive-dir takes: a folder (the option's texts name it so too)
    const QString dir = Say::tr("DIR");
    //: In the help, what --import, --export and --check-tickets take: a file (their texts name it so too)
    const QString file = Say::tr("FILE");
    //: In the help, what --from and --to take: a day as day/month/year, typed with slashes in every language
    const QString date = Say::tr("dd/mm/yyyy");
    parser.addOption({ArchiveDir, Say::tr("Use the archive in DIR (created when missing)."), dir});
    parser.addOption({UserData, Say::tr("Use the archive in the user's data folder (%1), created when "
                                        "missing. The desktop entry starts the program this way.")
                                    .arg(userDataFolder())});
    parser.addOption(
        {ImportFile, Say::tr("Merge the draws of a results file into the archive, without a window."), file});
    parser.addOption({DryRun, Say::tr("With --import: read, check and report, but write nothing.")});
    parser.addOption({ExportFile, Say::tr("Write the archive as CSV into FILE, without a window."), file});
    parser.addOption({CheckTickets,
                      Say::tr("Check the rows of FILE (one row a line) against the archive's draws and print "
                              "each category's hits beside what a fair draw expects, as CSV. Exit status 1 "
                              "when lines of FILE are no rows (each named on standard error), 2 when none is or FILE "
                              "cannot be read."),
                      file});
    parser.addOption({CheckFairness, Say::tr("Print the fair-draw check of the archive's draws, every number "
                                             "beside a fair draw and the verdict with its tests and its "
                                             "false-alarm rate, as CSV.")});
    parser.addOption(
        {From, Say::tr("With --check-tickets or --check-fairness: the first day of the draws checked."), date});
    parser.addOption(
        {To, Say::tr("With --check-tickets or --check-fairness: the last day of the draws checked."), date});
    parser.addOption({Undo, Say::tr("Put back the archive as it was before its last change, without a window "
                                    "(exit status 1 when there is nothing to undo).")});
    parser.addOption({ListVersions, Say::tr("List the earlier versions of the archive kept before each "
                                            "change, without a window.")});

    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(Say::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));

    Request r;
    // --help-all is tested by name as well.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        r.action = Request::Action::Help;
        r.text = parser.helpText();
        return r;
    }
    if (parser.isSet(version)) {
        r.action = Request::Action::Version;
        r.text = versionText();
        return r;
    }
    // The user's data folder is derived from these variables, so without either there is no folder
    // to use.
    if (parser.isSet(UserData) && qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        return error(Say::tr("--user-data needs HOME (or XDG_DATA_HOME): give --archive-dir instead."));
    if (parser.isSet(ArchiveDir) && parser.isSet(UserData))
        return error(Say::tr("--archive-dir and --user-data name two folders: give one."));
    if (parser.isSet(ImportFile) && parser.isSet(ExportFile))
        return error(Say::tr("--import and --export cannot be given together."));
    // Counts the actions given: --undo with --check-fairness makes 2 and is refused, --undo alone
    // makes 1.
    if ((parser.isSet(Undo) || parser.isSet(ListVersions)) &&
        int(parser.isSet(ImportFile)) + int(parser.isSet(ExportFile)) + int(parser.isSet(CheckTickets)) +
                int(parser.isSet(CheckFairness)) + int(parser.isSet(Undo)) + int(parser.isSet(ListVersions)) >
            1)
        return error(Say::tr("--undo and --versions go alone."));
    if (parser.isSet(DryRun) && !parser.isSet(ImportFile))
        return error(Say::tr("--dry-run goes with --import."));
    // The parser accepts a repeated option, and value() would then return only the last one, so
    // repeats are refused.
    if (parser.values(ArchiveDir).size() > 1 || parser.values(ImportFile).size() > 1 ||
        parser.values(ExportFile).size() > 1 || parser.values(CheckTickets).size() > 1 ||
        parser.values(From).size() > 1 || parser.values(To).size() > 1)
        return error(Say::tr("Each option may be given once."));
    if (parser.isSet(CheckTickets) && (parser.isSet(ImportFile) || parser.isSet(ExportFile)))
        return error(Say::tr("--check-tickets goes alone, without --import or --export."));
    if (parser.isSet(CheckFairness) &&
        (parser.isSet(ImportFile) || parser.isSet(ExportFile) || parser.isSet(CheckTickets)))
        return error(Say::tr("--check-fairness goes alone, without --import, --export or --check-tickets."));
    if ((parser.isSet(From) || parser.isSet(To)) && !parser.isSet(CheckTickets) && !parser.isSet(CheckFairness))
        return error(Say::tr("--from and --to go with --check-tickets or --check-fairness."));
    // dateKey gives 0 for text it cannot read as a date, and 0 is refused here.
    for (const QString& end : {From, To})
        if (parser.isSet(end) && Tickets::dateKey(parser.value(end)) == 0)
            //: %1 is the option (from or to), %2 what was given; the day is typed as dd/mm/yyyy
            return error(Say::tr("--%1 %2 is no date of the form dd/mm/yyyy.").arg(end, parser.value(end)));

    if (parser.isSet(ArchiveDir))
        r.folder = parser.value(ArchiveDir);
    else if (parser.isSet(UserData))
        r.folder = userDataFolder();
    if (parser.isSet(ImportFile)) {
        r.action = Request::Action::Import;
        r.file = parser.value(ImportFile);
        r.dryRun = parser.isSet(DryRun);
    } else if (parser.isSet(ExportFile)) {
        r.action = Request::Action::Export;
        r.file = parser.value(ExportFile);
    } else if (parser.isSet(CheckTickets) || parser.isSet(CheckFairness)) {
        r.action = parser.isSet(CheckTickets) ? Request::Action::CheckTickets : Request::Action::CheckFairness;
        // Empty for --check-fairness, which reads no file.
        r.file = parser.value(CheckTickets);
        r.from = Tickets::dateKey(parser.value(From));
        r.to = Tickets::dateKey(parser.value(To));
        // 0 stands for a bound not given, so the order is checked only when both are given.
        if (r.from != 0 && r.to != 0 && r.from > r.to)
            return error(Say::tr("--from %1 comes after --to %2.").arg(parser.value(From), parser.value(To)));
    } else if (parser.isSet(Undo)) {
        r.action = Request::Action::Undo;
    } else if (parser.isSet(ListVersions)) {
        r.action = Request::Action::Versions;
    }
    return r;
}

// Skips the program name; a single-dash argument longer than two characters counts, as with
// -style, while "-h" and any "--" option do not.
bool mayHoldToolkitOptions(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.size() > 2 && a.startsWith(u'-') && a[1] != u'-')
            return true;
    }
    return false;
}

QString userDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

bool enterFolder(const QString& folder, QString& why)
{
    if (folder.isEmpty()) {
        why = Say::tr("no folder given");
        return false;
    }
    // mkpath creates missing parents and succeeds for an existing folder; setCurrent changes the
    // working folder of the whole process.
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        why = Say::tr("cannot use the folder %1").arg(folder);
        return false;
    }
    return true;
}

namespace {
// What reaches the terminal: a file's control bytes, quoted in a row, a date or a reason, could
// move the cursor or clear the screen. Each is shown as U+FFFD; line ends and tabs stay.
QString forTerminal(QString text)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // C0 controls other than line feed and tab, DEL, the C1 range 0x80 to 0x9F and format
        // characters such as direction marks are each replaced.
        if ((u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7F && u <= 0x9F) || c.category() == QChar::Other_Format)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

int runRequest(const Request& request, QTextStream& out, QTextStream& err)
{
    using Action = Request::Action;
    // Help, version and usage errors are answered before any folder is checked or entered.
    switch (request.action) {
    case Action::Help:
    case Action::Version:
        out << request.text;
        return Done;
    case Action::Error:
        err << request.text;
        return UsageError;
    default:
        break;
    }
    // The file is named from where the program was started, before it moves to the archive;
    // "-" is standard output.
    const QString file = request.file.isEmpty() || request.file == QStringLiteral("-")
                             ? request.file
                             : QFileInfo(request.file).absoluteFilePath();
    QString why;
    // An action that may write the archive or its history makes its folder; the others read
    // what is there. --versions makes it too, as --archive-dir and --user-data promise, and then
    // says that no version is kept yet.
    const bool writes = (request.action == Action::Import && !request.dryRun) || request.action == Action::Undo ||
                        request.action == Action::Versions;
    // A reading action is refused for a missing folder, since enterFolder would create it; a dry
    // run counts as reading.
    if (!request.folder.isEmpty() && !writes && !QFileInfo(request.folder).isDir()) {
        err << Say::tr("Nothing done: the folder %1 does not exist.").arg(request.folder) << '\n';
        return NothingDone;
    }
    if (!request.folder.isEmpty() && !enterFolder(request.folder, why)) {
        err << Say::tr("Nothing done: %1.").arg(why) << '\n';
        return NothingDone;
    }
    switch (request.action) {
    case Action::Import:
        return importDraws(request, file, out, err);
    case Action::Export:
        return exportDraws(file, out, err);
    case Action::CheckTickets:
        return checkTickets(request, file, out, err);
    case Action::CheckFairness:
        return fairness::check(request, out, err);
    case Action::Undo:
        return undoChange(out, err);
    case Action::Versions:
        return listVersions(out, err);
    // Any other action does nothing and succeeds.
    default:
        return Done;
    }
}
}

int run(const Request& request, QTextStream& out, QTextStream& err)
{
    QString outText, errText;
    int status = Done;
    {
        QTextStream o(&outText);
        QTextStream e(&errText);
        status = runRequest(request, o, e);
    }
    // Everything written, help and CSV included, passes through forTerminal before it reaches the
    // real stream.
    out << forTerminal(std::move(outText));
    out.flush();
    err << forTerminal(std::move(errText));
    err.flush();
    return status;
}

// A usage error from parse reaches runRequest as an Error request and comes out as UsageError.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err) { return run(parse(arguments), out, err); }
}
