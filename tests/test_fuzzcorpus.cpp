/*
 * Replays each saved fuzz input through its target's body as a data-driven Qt test. Each row pairs
 * an index into fuzz::targets() with a file from that target's corpus subdirectory, and a thrown
 * SortivoError counts as a clean run.
 */
#include "FuzzBodies.h"
#include "base/Errors.h"

#include <QDir>
#include <QFile>
#include <QTest>

class FuzzCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void everySavedInputRunsCleanly_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("file");
        const auto& targets = fuzz::targets();
        int rows = 0;
        for (int t = 0; t < int(targets.size()); ++t) {
            // Inputs for a target sit in a subdirectory named after it.
            const QDir dir(QStringLiteral(SORTIVO_CORPUS_DIR "/") + QString::fromLatin1(targets[size_t(t)].name));
            for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QString::fromLatin1(targets[size_t(t)].name), f)))
                    << t << dir.filePath(f);
                ++rows;
            }
        }
        // Without this check, zero rows would pass silently, for example when the corpus path is
        // wrong.
        QVERIFY2(rows > 0, "no saved fuzz inputs found");
    }
    void everySavedInputRunsCleanly()
    {
        QFETCH(int, target);
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Only SortivoError is swallowed, so any other exception or a crash fails the row.
        try {
            fuzz::targets()[size_t(target)].body(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                 size_t(bytes.size()));
        } catch (const SortivoError&) {
        }
    }
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "test_fuzzcorpus.moc"
