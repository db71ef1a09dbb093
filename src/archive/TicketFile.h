#pragma once
// The rows a player plays, kept in a plain text file: one row a line.
//
//   5 12 20 30 40 + 3 7          a row: five main numbers, a +, two Euronumbers
//   5,12,20,30,40,3,7            seven numbers without a + : the last two are the Euronumbers
//   1 2 3 4 5 6 7 + 1 2 3  # mine   a system row: 6 to 10 main numbers and 2 to 5 Euronumbers
//                                   after the +; the text after # is the row's label
//
// Numbers are separated as in a results file: spaces, tabs, commas, semicolons or |, and a
// dash between two numbers ("5-12-20-30-40"). Empty lines and lines that start with # are
// skipped. Every row is checked with the editor's rules (main numbers 1-50, Euronumbers 1-8, no
// number twice); a line that is no row is named with its line number and the reason, never
// dropped without a word.
//
// The player's own rows live in schedine.txt beside the archive. It is written like the
// archive: in one step (a new file renamed over the old one), holding the archive's lock. A
// change of the rows changes only its own line (Lines): comments, blank lines and lines that
// are no row stay as they were, byte for byte.
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace TicketFile {

inline constexpr int MinMain = 5;
inline constexpr int MaxMain = 10;
inline constexpr int MinEuro = 2;
inline constexpr int MaxEuro = 5;

// One row, or one system row standing for all its rows of 5 + 2.
struct Ticket {
    std::vector<int> main; // 5..10 main numbers, in the order written
    std::vector<int> euro; // 2..5 Euronumbers, in the order written
    QString label;
    int line = 0; // line of the file (from 1) it was read from; 0 when typed in a window

    bool isSystem() const { return main.size() > 5 || euro.size() > 2; }
    // The rows of 5 + 2 it stands for: C(main, 5) * C(euro, 2).
    qint64 rowCount() const;
    // "5 12 20 30 40 + 3 7", the numbers only.
    QString numbersText() const;
    // The line of a rows file: the numbers, then " # label" when it has one.
    QString lineText() const;
    bool operator==(const Ticket& other) const
    {
        return main == other.main && euro == other.euro && label == other.label;
    }
};

// The largest rows file read, whatever size the file reports: room for a syndicate's 100,000
// rows with long labels. A longer file is refused, never read in part.
inline constexpr qint64 LargestFile = qint64(32) << 20;
// The most lines a rows file read may have (ten times a syndicate's rows).
inline constexpr int MostLines = 1000000;

// A line that is no row.
struct BadLine {
    int line = 0;
    QString text;
    QString reason; // e.g. "main number 51 is outside 1-50"
};

struct Result {
    std::vector<Ticket> tickets; // in file order
    QList<BadLine> bad;          // in file order
};

// Reads one line of a rows file. False with the reason when it is no row; an empty line or a
// comment gives false with an empty reason. A reason never holds a control character.
bool parseLine(const QString& text, Ticket& into, QString& reason);

// What one line of a rows file holds.
struct LineRead {
    enum Kind { Empty, Row, Bad }; // Empty: a blank line or a comment
    Kind kind = Empty;
    Ticket ticket;  // a Row
    QString text;   // the line as text, without its end (bytes that are no UTF-8 as U+FFFD)
    QString reason; // why a Bad line is no row
};
// Reads the line `bytes` (without its end). A line that is no UTF-8 text is Bad.
LineRead readLine(const QByteArray& bytes);

// `text` fit for a terminal or a message: every control or format character (escape, bell,
// a change of writing direction, ...) shown as \xHH or \u{HHHH}; at most `most` characters, cut
// with an ellipsis (0: no limit).
QString visible(const QString& text, int most = 0);

// A rows file as the lines it holds, each kept byte for byte, its end ("\n", "\r\n" or none
// on a last line) included, until it is changed. A byte-order mark stays where it is.
class Lines {
public:
    explicit Lines(const QByteArray& bytes = {});
    int count() const { return int(m_lines.size()); }
    // Line `i` (from 0) without its end.
    QByteArray text(int i) const;
    // Puts `text` in place of line `i`'s text; its end stays.
    void replace(int i, const QString& text);
    // Adds `text` as a new last line, ended as the file's lines are; a last line without an
    // end gets one first. Returns its index.
    int append(const QString& text);
    // Takes line `i` away with its end.
    void remove(int i);
    // The file.
    QByteArray bytes() const;

private:
    QByteArray eol() const;
    QByteArray m_mark; // the byte-order mark, when the file starts with one
    std::vector<QByteArray> m_lines;
};

// Reads a whole rows file (UTF-8, with or without byte-order mark; line ends LF or CR LF).
Result read(const QByteArray& bytes);

// The rows file for `tickets`, one line each.
QByteArray write(const std::vector<Ticket>& tickets);

// The player's rows file, beside the archive in the working folder.
QString playerFile();

// Reads the rows file `path` whole: at most LargestFile bytes, whatever size the file reports
// (a file of /proc reports none, or a false one). False with the reason when it is no regular
// file, is larger, holds a NUL byte (it is no text) or more than MostLines lines, or cannot be
// read; `into` then holds nothing.
bool readFile(const QString& path, QByteArray& into, QString& why);

// Reads the player's rows file; none when it does not exist. False with the reason when it
// exists but cannot be taken whole (readFile). `bytes`, when given, gets what was read (nothing
// when the file does not exist or cannot be taken).
bool load(const QString& path, Result& into, QString& why, QByteArray* bytes = nullptr);

// Writes `bytes` as the rows file `path` in one step, holding the lock of the archive
// `archive`, after keeping the files as they were as a version of the archive for `change`
// (Versions), so that the change can be undone like any other. With `expected`, the file must
// still hold those bytes (empty: it must not exist): a file changed meanwhile (an undo, another
// copy of the program) is not overwritten, and `changedMeanwhile` says so. False with the
// reason (another copy holds the lock, the file changed, the write failed); the file is then as
// it was.
bool save(const QString& path, const QString& archive, const QByteArray& bytes, const QString& change, QString& why,
          const QByteArray* expected = nullptr, bool* changedMeanwhile = nullptr);
}
