#pragma once
// The program's command line.
//
//   sortivo [--archive-dir DIR | --user-data]                    the windows, in DIR or the user's data folder
//   sortivo [--archive-dir DIR] --import FILE [--dry-run]        merge a results file into the archive
//   sortivo [--archive-dir DIR] --export FILE                    write the archive as CSV
//   sortivo [--archive-dir DIR] --check-tickets FILE [--from dd/mm/yyyy] [--to dd/mm/yyyy]
//                                                                check rows against the draws, CSV
//   sortivo [--archive-dir DIR] --check-fairness [--from dd/mm/yyyy] [--to dd/mm/yyyy]
//                                                                the fair-draw check of the draws, CSV
//   sortivo [--archive-dir DIR] --undo                           undo the archive's last change
//   sortivo [--archive-dir DIR] --versions                       list the archive's earlier versions
//   sortivo --help | --version
//
// Import and export open no window: the summary goes to standard output, errors to standard
// error, and the exit status tells the outcome (ExitStatus).
#include <QString>
#include <QStringList>

class QTextStream;

namespace CommandLine {

enum ExitStatus {
    Done = 0,        // everything done
    RowsLeftOut = 1, // done, but rows of the file were rejected or in conflict and left out
    NothingDone = 2, // nothing could be done: unreadable file, archive over the limit, write failure
    UsageError = 64, // the options were wrong (as sysexits' EX_USAGE)
};

struct Request {
    enum class Action { Windows, Help, Version, Import, Export, CheckTickets, CheckFairness, Undo, Versions, Error };
    Action action = Action::Windows;
    QString folder;      // where the archive lives; empty: the working folder
    QString file;        // the results file to import or the CSV file to write
    bool dryRun = false; // import: read, check and report, write nothing
    QString text;        // the help or version text, or what is wrong with the arguments
    // --check-tickets and --check-fairness: the period's first and last day (yyyymmdd); 0 leaves that end open.
    int from = 0;
    int to = 0;
    // Help, version, import and export run without a window.
    bool needsWindows() const { return action == Action::Windows || action == Action::Error; }
};

// Reads the arguments (the program's name first, as QCoreApplication::arguments() gives them).
Request parse(const QStringList& arguments);

// Whether the arguments may hold the toolkit's own options (-style, -platform, ...: one dash
// and a word), which only the windows' application object knows and removes.
bool mayHoldToolkitOptions(const QStringList& arguments);

// The user's data folder for the archive (the XDG data location of the program).
QString userDataFolder();

// Makes `folder` the working folder, creating it when missing; false with the reason.
bool enterFolder(const QString& folder, QString& why);

// Carries out a request that opens no window and returns the exit status. A request for the
// windows only enters its folder.
int run(const Request& request, QTextStream& out, QTextStream& err);
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);
}
