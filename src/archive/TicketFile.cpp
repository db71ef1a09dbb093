/*
 * Reads and writes a rows file of tickets, one per line: main numbers, then optionally a + and the
 * Euronumbers, then optionally a # and a label. Lines keeps the file's bytes line by line, each
 * with its own line end, and keeps the byte-order mark, so an edit changes only the lines it
 * touches. read passes each line through readLine and parseLine, which checks each group against
 * the game's ranges, and collects Tickets and BadLines. readFile refuses oversized files, NUL
 * bytes and too many lines before anything is parsed. save takes the archive lock, refuses when
 * the file now differs from `expected`, keeps a version, and commits it only once the atomic write
 * succeeds.
 */
#include "archive/TicketFile.h"
#include "archive/ArchiveLock.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <bitset>
#include <limits>

namespace TicketFile {
namespace {
// The binomial coefficient, 0 when k is outside 0..n. After step i, c is C(n-k+i, i), so each
// division is exact; choose(7, 5) runs 3, 6, 10, 15, 21.
qint64 choose(qint64 n, qint64 k)
{
    if (k < 0 || k > n)
        return 0;
    qint64 c = 1;
    for (qint64 i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

QString joined(const std::vector<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(u' ');
}

bool isSeparator(QChar c) { return c.isSpace() || c == u',' || c == u';' || c == u'|'; }

// The value of a run of ASCII digits; false when it holds anything else or is too large.
bool valueOf(QStringView digits, int& into)
{
    if (digits.isEmpty())
        return false;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after every digit: value is at most INT_MAX before the next step, so value * 10
        // + 9 cannot overflow qint64.
        if (value > std::numeric_limits<int>::max())
            return false;
    }
    into = int(value);
    return true;
}

// Splits a group of numbers at the separators, a field of numbers joined by dashes at its
// dashes; false with the reason at the first field that is not a number.
bool numbersOf(QStringView text, std::vector<int>& into, QString& reason)
{
    qsizetype i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const QStringView field = text.sliced(i, end - i);
        i = end;
        const size_t before = into.size();
        bool ok = true;
        // "3-17-22" gives three numbers. Empty parts are kept, so "-5" and "1--2" fail here.
        for (QStringView part : field.tokenize(u'-')) {
            int n = 0;
            ok = ok && valueOf(part, n);
            into.push_back(n);
        }
        if (ok)
            continue;
        // Not numbers joined by dashes: the field is one number, or none.
        into.resize(before);
        int n = 0;
        if (!valueOf(field, n)) {
            // The reason quotes at most 20 characters of the field, with control characters
            // escaped by visible.
            reason = QCoreApplication::translate("TicketFile", "\"%1\" is not a number")
                         .arg(visible(field.left(20).toString()));
            return false;
        }
        into.push_back(n);
    }
    return true;
}

// The editor's rules for one group: every number in low..high, none twice.
bool checkGroup(const std::vector<int>& numbers, bool main, int low, int high, QString& reason)
{
    for (int n : numbers)
        if (n < low || n > high) {
            reason = (main ? QCoreApplication::translate("TicketFile", "main number %1 is outside %2-%3")
                           : QCoreApplication::translate("TicketFile", "Euronumber %1 is outside %2-%3"))
                         .arg(n)
                         .arg(low)
                         .arg(high);
            return false;
        }
    // One bitset of MainHigh + 1 bits serves both groups. The range check runs first, so every n
    // used as an index lies in low..high.
    std::bitset<Game::MainHigh + 1> seen;
    for (int n : numbers) {
        if (seen[size_t(n)]) {
            reason = (main ? QCoreApplication::translate("TicketFile", "main number %1 appears twice")
                           : QCoreApplication::translate("TicketFile", "Euronumber %1 appears twice"))
                         .arg(n);
            return false;
        }
        seen[size_t(n)] = true;
    }
    return true;
}

// A line's end: "\r\n", "\n" or nothing.
qsizetype endLength(const QByteArray& line)
{
    if (!line.endsWith('\n'))
        return 0;
    // "\r\n" counts 2 and a lone "\n" counts 1. A line without '\n', the file's last, counts 0.
    return line.size() >= 2 && line[line.size() - 2] == '\r' ? 2 : 1;
}

QString oneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c == u'\n' || c == u'\r')
            c = u' ';
    return out;
}

const QByteArray ByteOrderMark("\xEF\xBB\xBF");
}

qint64 Ticket::rowCount() const
{
    // A system row plays every pick of 5 mains times every pick of 2 Euronumbers. For 7 mains and
    // 3 Euronumbers that is 21 * 3 = 63 rows; a plain row gives 1 * 1.
    return choose(qint64(main.size()), Game::MainDrawn) * choose(qint64(euro.size()), Game::EuroDrawn);
}

QString Ticket::numbersText() const { return joined(main) + QStringLiteral(" + ") + joined(euro); }

QString Ticket::lineText() const
{
    return label.isEmpty() ? numbersText() : numbersText() + QStringLiteral(" # ") + label;
}

bool parseLine(const QString& text, Ticket& into, QString& reason)
{
    reason.clear();
    into = Ticket{};
    // Only the first # splits the line: everything after it, # included, is the label.
    const qsizetype hash = text.indexOf(u'#');
    const QString numbers = (hash < 0 ? text : text.left(hash)).trimmed();
    // False with an empty reason: readLine tells such a line from a bad one by that empty reason.
    if (numbers.isEmpty())
        return false; // an empty line or a comment
    if (hash >= 0)
        into.label = text.mid(hash + 1).trimmed();

    // "1 2 3 4 5 + 6 7" gives two groups. "1 2 3 4 5 +" gives an empty second group, which then
    // fails the Euronumber count.
    const QStringList groups = numbers.split(u'+');
    if (groups.size() > 2) {
        reason = QCoreApplication::translate("TicketFile", "more than one + in the row");
        return false;
    }
    std::vector<int> all;
    if (!numbersOf(groups[0], all, reason))
        return false;
    if (groups.size() == 2) {
        into.main = all;
        if (!numbersOf(groups[1], into.euro, reason))
            return false;
        // The counts are checked only after both groups are parsed, so a non-number in the
        // Euronumbers is reported before a wrong count of mains.
        if (into.main.size() < size_t(MinMain) || into.main.size() > size_t(MaxMain)) {
            reason = QCoreApplication::translate("TicketFile", "%1 main numbers: a row has 5, a system row 6 to 10")
                         .arg(into.main.size());
            return false;
        }
        if (into.euro.size() < size_t(MinEuro) || into.euro.size() > size_t(MaxEuro)) {
            reason = QCoreApplication::translate("TicketFile", "%1 Euronumbers: a row has 2, a system row 3 to 5")
                         .arg(into.euro.size());
            return false;
        }
    } else {
        if (all.size() != size_t(Game::MainDrawn) + size_t(Game::EuroDrawn)) {
            reason = QCoreApplication::translate("TicketFile",
                                                 "%1 numbers: a row has 5 main numbers and 2 Euronumbers; a system row "
                                                 "puts a + before its Euronumbers")
                         .arg(all.size());
            return false;
        }
        // Without a +, exactly seven numbers are needed: the first five are the mains and the last
        // two the Euronumbers.
        into.main.assign(all.begin(), all.begin() + Game::MainDrawn);
        into.euro.assign(all.begin() + Game::MainDrawn, all.end());
    }
    return checkGroup(into.main, true, Game::MainLow, Game::MainHigh, reason) &&
           checkGroup(into.euro, false, Game::EuroLow, Game::EuroHigh, reason);
}

LineRead readLine(const QByteArray& bytes)
{
    LineRead out;
    // A pure ASCII line reads the same as Latin-1 or UTF-8, so the decoder is needed only when a
    // byte is 0x80 or above.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        out.text = QString::fromLatin1(bytes);
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        out.text = decoder(bytes);
        if (decoder.hasError()) {
            out.kind = LineRead::Bad;
            out.reason = QCoreApplication::translate("TicketFile", "the line is no UTF-8 text");
            return out;
        }
    }
    // A line that is empty or only a comment gets neither Row nor Bad and keeps its default kind.
    if (parseLine(out.text, out.ticket, out.reason))
        out.kind = LineRead::Row;
    else if (!out.reason.isEmpty())
        out.kind = LineRead::Bad;
    return out;
}

QString visible(const QString& text, int most)
{
    QString out;
    int shownCount = 0;
    // Counts code points, not UTF-16 units. The ellipsis is added only when a code point remains
    // after `most` are shown; most <= 0 shows everything.
    for (char32_t c : QStringView(text).toUcs4()) {
        if (most > 0 && shownCount == most)
            return out + QStringLiteral("\u2026");
        ++shownCount;
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out += c < 0x100
                       ? QStringLiteral("\\x%1").arg(QString::number(uint(c), 16).rightJustified(2, u'0'))
                       : QStringLiteral("\\u{%1}").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
            break;
        default:
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

Lines::Lines(const QByteArray& bytes)
{
    QByteArrayView rest(bytes);
    // Only a UTF-8 mark is recognised. It is kept apart in m_mark so bytes() can write it back in
    // front.
    if (rest.startsWith(ByteOrderMark)) {
        m_mark = ByteOrderMark;
        rest = rest.sliced(ByteOrderMark.size());
    }
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        // Each stored line keeps its '\n', and any '\r' before it. Only the last line may lack
        // one.
        const qsizetype length = end < 0 ? rest.size() : end + 1;
        m_lines.emplace_back(rest.first(length).toByteArray());
        rest = rest.sliced(length);
    }
}

QByteArray Lines::text(int i) const
{
    const QByteArray& line = m_lines[size_t(i)];
    return line.first(line.size() - endLength(line));
}

void Lines::replace(int i, const QString& text)
{
    QByteArray& line = m_lines[size_t(i)];
    // The new text takes the old line's own end, and any line break in the text becomes a space,
    // so replacing never adds or loses a line.
    line = oneLine(text).toUtf8() + line.last(endLength(line));
}

QByteArray Lines::eol() const
{
    // The first line end found decides, so a CR LF file stays CR LF. "\n" is used when no line has
    // an end.
    for (const QByteArray& line : m_lines)
        if (const qsizetype n = endLength(line))
            return line.last(n);
    return QByteArrayLiteral("\n");
}

int Lines::append(const QString& text)
{
    // A last line without an end gets one first, so the new row does not run on from it.
    if (!m_lines.empty() && endLength(m_lines.back()) == 0)
        m_lines.back() += eol();
    m_lines.push_back(oneLine(text).toUtf8() + eol());
    return count() - 1;
}

void Lines::remove(int i) { m_lines.erase(m_lines.begin() + i); }

QByteArray Lines::bytes() const
{
    qsizetype size = m_mark.size();
    for (const QByteArray& line : m_lines)
        size += line.size();
    QByteArray out;
    // The exact size is reserved from the mark and every line, so the bytes are appended without
    // growing the buffer.
    out.reserve(size);
    out += m_mark;
    for (const QByteArray& line : m_lines)
        out += line;
    return out;
}

Result read(const QByteArray& bytes)
{
    Result result;
    const Lines lines(bytes);
    for (int i = 0; i < lines.count(); ++i) {
        LineRead line = readLine(lines.text(i));
        if (line.kind == LineRead::Row) {
            // Line numbers start at 1 and count every line of the file, blank and comment lines
            // included.
            line.ticket.line = i + 1;
            result.tickets.push_back(std::move(line.ticket));
        } else if (line.kind == LineRead::Bad) {
            // The bad line's text is shown escaped and cut to 80 characters.
            result.bad.append(BadLine{i + 1, visible(line.text, 80), line.reason});
        }
    }
    return result;
}

QByteArray write(const std::vector<Ticket>& tickets)
{
    // A label is one line of text: a line break in it would start a row of its own.
    Lines lines;
    // Each ticket goes through Lines::append, which turns line breaks in a label into spaces.
    for (const Ticket& t : tickets)
        lines.append(t.lineText());
    return lines.bytes();
}

QString playerFile() { return QStringLiteral("schedine.txt"); }

bool readFile(const QString& path, QByteArray& into, QString& why)
{
    into.clear();
    const QFileInfo info(path);
    if (!info.isFile()) {
        why = QCoreApplication::translate("TicketFile", "it is not a plain file");
        return false;
    }
    const QString tooLarge =
        QCoreApplication::translate("TicketFile", "it is larger than %1 MB, the most a rows file may hold")
            .arg(LargestFile >> 20);
    // The reported size rejects most oversized files before any reading starts.
    if (info.size() > LargestFile) {
        why = tooLarge;
        return false;
    }
    // The size a file reports is not trusted: the reading stops at the largest whatever it says.
    bool over = false;
    if (!Files::readAtMost(path, LargestFile, into, why, over)) {
        if (over)
            why = tooLarge;
        return false;
    }
    if (into.contains('\0')) {
        why = QCoreApplication::translate("TicketFile", "it holds a NUL byte: it is no text file");
    } else if (into.count('\n') + qsizetype(!into.endsWith('\n')) > MostLines) {
        why = QCoreApplication::translate("TicketFile", "it has more than %1 lines, the most a rows file may have")
                  .arg(MostLines);
    } else {
        return true;
    }
    // On any refusal `into` is left empty, so no partial text reaches a caller.
    into.clear();
    return false;
}

bool load(const QString& path, Result& into, QString& why, QByteArray* bytes)
{
    into = Result{};
    QByteArray own;
    if (!bytes)
        bytes = &own;
    bytes->clear();
    // A missing file is no error: it gives no tickets and no bad lines.
    if (!QFileInfo::exists(path))
        return true;
    if (!readFile(path, *bytes, why))
        return false;
    into = read(*bytes);
    return true;
}

bool save(const QString& path, const QString& archive, const QByteArray& bytes, const QString& change, QString& why,
          const QByteArray* expected, bool* changedMeanwhile)
{
    if (changedMeanwhile)
        *changedMeanwhile = false;
    ArchiveLock lock(archive);
    if (!lock.tryLock(why))
        return false;
    if (expected) {
        QByteArray now;
        QString unread;
        const bool exists = QFileInfo::exists(path);
        // A missing file leaves `now` empty, so it matches only an empty `expected`. A file that
        // exists but cannot be read always counts as changed.
        if ((exists && !readFile(path, now, unread)) || now != *expected) {
            why = QCoreApplication::translate("TicketFile",
                                              "%1 was changed meanwhile (by an undo or another copy of Sortivo)")
                      .arg(path);
            if (changedMeanwhile)
                *changedMeanwhile = true;
            return false;
        }
    }
    // The rows have a history of their own: an edit never takes one of the archive's places.
    Versions::Store versions(archive, Versions::Track::Rows, path);
    QString kept;
    // The current rows are kept as a pending version before the write, and `why` takes the reason
    // from keep.
    if (!versions.keep(change, kept, why)) {
        why = QCoreApplication::translate("TicketFile", "the rows could not be kept as a version: %1").arg(why);
        return false;
    }
    // The version is committed only after the new bytes are fully in place; on failure it is
    // dropped and the file stays as it was.
    if (Files::writeAtomically(path, bytes, why)) {
        versions.commit(kept);
        return true;
    }
    versions.drop(kept);
    return false;
}
}
