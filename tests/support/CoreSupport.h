#pragma once
// Helpers shared by every test suite, the core suites included: a temporary working folder per
// test and an archive builder. Nothing here needs a window.
#include "archive/DrawRecord.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

namespace testing {

// Enters a new empty temporary folder for the test's lifetime, then goes back.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString archivePath() const { return file(QStringLiteral("estrazioni.dat")); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Builds archives from readable draws: date, five main numbers, two Euronumbers.
class ArchiveBuilder {
public:
    ArchiveBuilder& draw(const QString& date, std::initializer_list<int> five, std::initializer_list<int> euro);
    // `count` weekly draws from 23/03/2012 with simulated numbers from `seed`.
    ArchiveBuilder& simulated(int count, quint32 seed = 1);
    const std::vector<TDrawRecord>& draws() const { return m_draws; }
    QByteArray bytes() const;
    void writeTo(const QString& path) const;

private:
    std::vector<TDrawRecord> m_draws;
};

// The draws as the archive file stores them, for the statistic cores.
std::vector<RawRecord> raw(const std::vector<TDrawRecord>& draws);
TDrawRecord makeDraw(const QString& date, std::initializer_list<int> five, std::initializer_list<int> euro);
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
}
