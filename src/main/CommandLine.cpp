#include "main/CommandLine.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#ifndef SORTIVO_VERSION
#define SORTIVO_VERSION "0"
#endif

namespace CommandLine {
namespace {
const QString ArchiveDir = QStringLiteral("archive-dir");
const QString UserData = QStringLiteral("user-data");
const QString ImportFile = QStringLiteral("import");
const QString DryRun = QStringLiteral("dry-run");
const QString ExportFile = QStringLiteral("export");

QString versionText() { return QStringLiteral("Sortivo " SORTIVO_VERSION "\n"); }

Request error(const QString& what)
{
    Request r;
    r.action = Request::Action::Error;
    r.text = what + QStringLiteral("\nTry 'sortivo --help' for the options.\n");
    return r;
}

int importDraws(const Request& request, const QString& file, QTextStream& out, QTextStream& err)
{
    const ArchiveTransfer::ImportPlan plan = ArchiveTransfer::planImport(file, Game::archiveFile());
    if (plan.impossible()) {
        err << ArchiveTransfer::summary(plan) << "The archive was not changed.\n";
        return NothingDone;
    }
    out << ArchiveTransfer::summary(plan);
    const QString archive = QFileInfo(Game::archiveFile()).absoluteFilePath();
    if (request.dryRun) {
        out << "Dry run: " << archive << " was not changed.\n";
    } else if (plan.writes()) {
        QString why;
        if (!ArchiveTransfer::writeImport(plan, Game::archiveFile(), why)) {
            err << "The import could not be written (" << why << "): the archive was not changed.\n";
            return NothingDone;
        }
        out << "Imported " << plan.outcome.added << " draws: " << archive << " holds " << plan.outcome.total
            << " draws.\n";
    } else {
        out << "Nothing new to import: " << archive << " was not changed.\n";
    }
    return plan.partial() ? RowsLeftOut : Done;
}

int exportDraws(const QString& file, QTextStream& out, QTextStream& err)
{
    qint64 draws = 0;
    QString why;
    if (!ArchiveTransfer::exportCsv(Game::archiveFile(), file, draws, why)) {
        err << "Nothing exported: " << why << ".\n";
        return NothingDone;
    }
    out << "Exported " << draws << " draws to " << file << ".\n";
    return Done;
}
}

Request parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Statistics of the Vintara lottery draws. The archive %1 lives in the working "
                       "folder, or in the folder given with --archive-dir.\n"
                       "Exit status of --import and --export: 0 done, 1 done but rows of the file were rejected "
                       "or in conflict, 2 nothing done.")
            .arg(Game::archiveFile()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({ArchiveDir, QStringLiteral("Use the archive in DIR (created when missing)."),
                      QStringLiteral("DIR")});
    parser.addOption({UserData, QStringLiteral("Use the archive in the user's data folder (%1), created when "
                                               "missing. The desktop entry starts the program this way.")
                                    .arg(userDataFolder())});
    parser.addOption({ImportFile,
                      QStringLiteral("Merge the draws of a results file into the archive, without a window."),
                      QStringLiteral("FILE")});
    parser.addOption({DryRun, QStringLiteral("With --import: read, check and report, but write nothing.")});
    parser.addOption({ExportFile, QStringLiteral("Write the archive as CSV into FILE, without a window."),
                      QStringLiteral("FILE")});

    if (!parser.parse(arguments))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));

    Request r;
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
    if (parser.isSet(ArchiveDir) && parser.isSet(UserData))
        return error(QStringLiteral("--archive-dir and --user-data name two folders: give one."));
    if (parser.isSet(ImportFile) && parser.isSet(ExportFile))
        return error(QStringLiteral("--import and --export cannot be given together."));
    if (parser.isSet(DryRun) && !parser.isSet(ImportFile))
        return error(QStringLiteral("--dry-run goes with --import."));
    if (parser.values(ArchiveDir).size() > 1 || parser.values(ImportFile).size() > 1 ||
        parser.values(ExportFile).size() > 1)
        return error(QStringLiteral("Each option may be given once."));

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
    }
    return r;
}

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
        why = QStringLiteral("no folder given");
        return false;
    }
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        why = QStringLiteral("cannot use the folder %1").arg(folder);
        return false;
    }
    return true;
}

int run(const Request& request, QTextStream& out, QTextStream& err)
{
    using Action = Request::Action;
    switch (request.action) {
    case Action::Help:
    case Action::Version:
        out << request.text;
        return Done;
    case Action::Error:
        err << request.text;
        return NothingDone;
    default:
        break;
    }
    // The file is named from where the program was started, before it moves to the archive.
    const QString file = request.file.isEmpty() ? QString() : QFileInfo(request.file).absoluteFilePath();
    QString why;
    if (!request.folder.isEmpty() && !enterFolder(request.folder, why)) {
        err << "Nothing done: " << why << ".\n";
        return NothingDone;
    }
    switch (request.action) {
    case Action::Import:
        return importDraws(request, file, out, err);
    case Action::Export:
        return exportDraws(file, out, err);
    default:
        return Done;
    }
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err) { return run(parse(arguments), out, err); }
}
