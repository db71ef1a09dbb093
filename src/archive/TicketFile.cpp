#include "archive/TicketFile.h"
#include "archive/ArchiveLock.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <bitset>

namespace TicketFile {
namespace {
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

// Splits a group of numbers at the separators; false with the reason at the first field that
// is not a number.
bool numbersOf(const QString& text, std::vector<int>& into, QString& reason)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;|]+"));
    static const QRegularExpression dashed(QStringLiteral("^\\d+(-\\d+)+$"));
    for (const QString& field : text.split(separators, Qt::SkipEmptyParts)) {
        const QStringList parts = dashed.match(field).hasMatch() ? field.split(u'-') : QStringList{field};
        for (const QString& part : parts) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || part.front() == u'+' || part.front() == u'-') {
                reason = QStringLiteral("\"%1\" is not a number").arg(part.left(20));
                return false;
            }
            into.push_back(n);
        }
    }
    return true;
}

// The editor's rules for one group: every number in low..high, none twice.
bool checkGroup(const std::vector<int>& numbers, const QString& what, int low, int high, QString& reason)
{
    for (int n : numbers)
        if (n < low || n > high) {
            reason = QStringLiteral("%1 %2 is outside %3-%4").arg(what).arg(n).arg(low).arg(high);
            return false;
        }
    std::bitset<Game::MainHigh + 1> seen;
    for (int n : numbers) {
        if (seen[size_t(n)]) {
            reason = QStringLiteral("%1 %2 appears twice").arg(what).arg(n);
            return false;
        }
        seen[size_t(n)] = true;
    }
    return true;
}

// What the user sees of a bad line: printable, and not a whole screen of it.
QString shown(const QString& text)
{
    QString out;
    for (QChar c : text.left(80))
        out += c.isPrint() ? c : QChar(u'?');
    return text.size() > 80 ? out + QStringLiteral("\u2026") : out;
}

// A rows file holds a few hundred rows at most; anything far larger is no rows file.
constexpr qint64 LargestFile = 1 << 20;
}

qint64 Ticket::rowCount() const
{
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
    const qsizetype hash = text.indexOf(u'#');
    const QString numbers = (hash < 0 ? text : text.left(hash)).trimmed();
    if (numbers.isEmpty())
        return false; // an empty line or a comment
    if (hash >= 0)
        into.label = text.mid(hash + 1).trimmed();

    const QStringList groups = numbers.split(u'+');
    if (groups.size() > 2) {
        reason = QStringLiteral("more than one + in the row");
        return false;
    }
    std::vector<int> all;
    if (!numbersOf(groups[0], all, reason))
        return false;
    if (groups.size() == 2) {
        into.main = all;
        if (!numbersOf(groups[1], into.euro, reason))
            return false;
        if (into.main.size() < size_t(MinMain) || into.main.size() > size_t(MaxMain)) {
            reason = QStringLiteral("%1 main numbers: a row has 5, a system row 6 to 10").arg(into.main.size());
            return false;
        }
        if (into.euro.size() < size_t(MinEuro) || into.euro.size() > size_t(MaxEuro)) {
            reason = QStringLiteral("%1 Euronumbers: a row has 2, a system row 3 to 5").arg(into.euro.size());
            return false;
        }
    } else {
        if (all.size() != size_t(Game::MainDrawn) + size_t(Game::EuroDrawn)) {
            reason = QStringLiteral("%1 numbers: a row has 5 main numbers and 2 Euronumbers; a system row "
                                    "puts a + before its Euronumbers")
                         .arg(all.size());
            return false;
        }
        into.main.assign(all.begin(), all.begin() + Game::MainDrawn);
        into.euro.assign(all.begin() + Game::MainDrawn, all.end());
    }
    return checkGroup(into.main, QStringLiteral("main number"), Game::MainLow, Game::MainHigh, reason) &&
           checkGroup(into.euro, QStringLiteral("Euronumber"), Game::EuroLow, Game::EuroHigh, reason);
}

Result read(const QByteArray& bytes)
{
    Result result;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        Ticket ticket;
        QString reason;
        if (parseLine(line, ticket, reason)) {
            ticket.line = int(i + 1);
            result.tickets.push_back(std::move(ticket));
        } else if (!reason.isEmpty()) {
            result.bad.append(BadLine{int(i + 1), shown(line), reason});
        }
    }
    return result;
}

QByteArray write(const std::vector<Ticket>& tickets)
{
    QByteArray out;
    for (const Ticket& t : tickets) {
        // A label is one line of text: a line break in it would start a row of its own.
        Ticket clean = t;
        clean.label.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
        out += clean.lineText().toUtf8();
        out += '\n';
    }
    return out;
}

QString playerFile() { return QStringLiteral("schedine.txt"); }

bool load(const QString& path, Result& into, QString& why, QByteArray* bytes)
{
    into = Result{};
    QByteArray own;
    if (!bytes)
        bytes = &own;
    bytes->clear();
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile()) {
        why = QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    if (info.size() > LargestFile) {
        why = QStringLiteral("%1 is larger than 1 MB: no rows file is that large").arg(path);
        return false;
    }
    if (!Files::readAll(path, *bytes)) {
        why = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    into = read(*bytes);
    return true;
}

bool save(const QString& path, const QString& archive, const std::vector<Ticket>& tickets, const QString& change,
          QString& why, const QByteArray* expected, bool* changedMeanwhile)
{
    if (changedMeanwhile)
        *changedMeanwhile = false;
    ArchiveLock lock(archive);
    if (!lock.tryLock(why))
        return false;
    if (expected) {
        QByteArray now;
        const bool exists = QFileInfo::exists(path);
        if ((exists && !Files::readAll(path, now)) || now != *expected) {
            why = QStringLiteral("%1 was changed meanwhile (by an undo or another copy of Sortivo)").arg(path);
            if (changedMeanwhile)
                *changedMeanwhile = true;
            return false;
        }
    }
    // The rows have a history of their own: an edit never takes one of the archive's places.
    Versions::Store versions(archive, Versions::Track::Rows, path);
    QString kept;
    if (!versions.keep(change, kept, why)) {
        why = QStringLiteral("the rows could not be kept as a version: %1").arg(why);
        return false;
    }
    if (Files::writeAtomically(path, write(tickets), why)) {
        versions.commit(kept);
        return true;
    }
    versions.drop(kept);
    return false;
}
}
