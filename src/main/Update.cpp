// The automatic update: download the publisher's archive into "estrazioni3.dat"; when it holds
// only draws the editor would store and carries every draw of the local archive, in order, at
// its start, put it in place of "estrazioni.dat" in one atomic step and load it. An archive
// that also holds draws of its own (imported, typed) is never replaced: the publisher's draws
// are merged into it like an import, shown first in the import preview. One copy of the
// program at a time changes the archive: the update holds the archive lock from the download
// to the reload, and every change is kept as a version first.
#include "archive/ArchiveLock.h"
#include "archive/DrawRules.h"
#include "archive/Versions.h"
#include "base/Files.h"
#include "base/Game.h"
#include "main/ArchiveTransfer.h"
#include "main/Unit1.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "windows/ImportWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The publisher's update server. The environment variable SORTIVO_UPDATE_URL replaces the
// whole address (another server, a port, a test server).
constexpr char UpdateHost[] = "updates.sortivo.example";

QUrl updateUrl()
{
    const QString replaced = qEnvironmentVariable("SORTIVO_UPDATE_URL");
    if (!replaced.isEmpty())
        return QUrl(replaced);
    return QUrl(QStringLiteral("http://") + QLatin1StringView(UpdateHost) + QStringLiteral("/estrazioni.dat"));
}

// Size in bytes, through a handle of its own with 1-byte records (closed again in any case).
qint32 sizeOf(const QString& name)
{
    RecordFile file(1);
    file.bind(name);
    file.open();
    return qint32(qMin<qint64>(file.recordCount(), std::numeric_limits<qint32>::max()));
}

// The finished download, read through the handle it was written with; false when it cannot
// be read or is no archive the program could install.
bool readInstallable(QFile& download, QByteArray& bytes)
{
    if (!download.seek(0))
        return false;
    bytes = download.readAll();
    return download.error() == QFileDevice::NoError && DrawRules::isInstallableArchive(bytes);
}

// An archive that exists but may not be written is only shown, never replaced.
bool archiveIsReadOnly()
{
    const QByteArray name = QFile::encodeName(Game::archiveFile());
    return ::faccessat(AT_FDCWD, name.constData(), F_OK, AT_EACCESS) == 0 &&
           ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

// Read when shown, in the language the program speaks then.
QString notValid()
{
    return QCoreApplication::translate("TForm1", "The downloaded archive is not valid: the archive was not changed");
}
QString notInstalled()
{
    return QCoreApplication::translate("TForm1", "The update could not be installed: the archive was not changed");
}
QString cancelled()
{
    return QCoreApplication::translate("TForm1", "The update was cancelled: the archive was not changed");
}
}

void TForm1::controlladimensionelocale()
{
    // A missing archive counts as empty, so that a first download installs it.
    LocalSize = QFile::exists(Game::archiveFile()) ? sizeOf(Game::archiveFile()) : 0;
}

void TForm1::controlladimensioneremoto() { RemoteSize = sizeOf(Game::downloadFile()); }

void TForm1::BitBtn3Click()
{
    BitBtn3->setEnabled(false);
    UpdateFailed = false;
    Label16->setText(tr("Connesso"));
    // On every way out, errors included, the download this copy made is removed while the lock
    // is still held, then the lock is released and the button comes back.
    ArchiveLock lock(Game::archiveFile());
    QFile download;
    const auto cleanup = qScopeGuard([button = BitBtn3, &download, &lock] {
        if (download.isOpen()) {
            download.close();
            QFile::remove(Game::downloadFile());
        }
        lock.unlock();
        button->setEnabled(true);
    });

    QString why;
    if (archiveIsReadOnly() || (DrawFile.isOpen() && DrawFile.isReadOnly()))
        why = tr("%1 is read-only: it can be viewed but not changed.").arg(Game::archiveFile());
    else if (lock.tryLock(why)) {
        // With the lock held no other copy is downloading: whatever has the download's name
        // is left over (a crash) or planted. Its name is removed, never what a link leads to.
        QFile::remove(Game::downloadFile());
        if (Files::createExclusive(Game::downloadFile(), download, why))
            why.clear();
        else
            why = tr("%1: the archive was not changed").arg(why);
    }
    if (!why.isEmpty()) {
        showMessage(why);
        UpdateFailed = true;
        return;
    }

    HttpClient client;
    client.setReadTimeout(120000);
    client.setHeader("Accept", "text/html, */*");
    client.setHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    client.setMaxBodySize(Game::MaxArchiveDraws * RawRecord::Size);
    // One deadline for the whole download, and a way out for the user while it runs.
    client.setDeadline(120000);
    client.setProgress(this, tr("Downloading the publisher's archive"));
    const HttpClient::Outcome outcome = client.get(updateUrl(), download);
    if (outcome != HttpClient::Outcome::Done) {
        switch (outcome) {
        case HttpClient::Outcome::TooLarge:
            showMessage(notValid());
            break;
        case HttpClient::Outcome::Cancelled:
            showMessage(cancelled());
            break;
        case HttpClient::Outcome::WriteFailed:
            showMessage(
                tr("Cannot write %1: %2: the archive was not changed").arg(Game::downloadFile(), client.errorText()));
            break;
        default:
            showMessage(tr("Check your\r\nconnection or firewall"));
            break;
        }
        UpdateFailed = true;
        return;
    }

    controlladimensionelocale();
    controlladimensioneremoto();
    const QString notNeeded = tr("Update still not available or not needed");
    // Only whole draws that the editor would store reach the archive.
    QByteArray published;
    if (!readInstallable(download, published)) {
        showMessage(RemoteSize <= LocalSize ? notNeeded : notValid());
        return;
    }
    // Its size is checked before it is read.
    const ArchiveTransfer::Archive archive = ArchiveTransfer::readArchive(Game::archiveFile());
    if (!archive.problem.isEmpty()) {
        showMessage(tr("%1: the archive was not changed").arg(archive.problem));
        return;
    }
    const QByteArray& local = archive.bytes;
    if (!ArchiveTransfer::extendsArchive(local, published) ||
        !DrawRules::datesRiseFrom(published, local.size() / RawRecord::Size)) {
        // The archive holds draws the publisher's does not, or the publisher's new draws are not
        // one a date in date order: merge, never replace, so that a second draw of a date is a
        // conflict to see. The download is removed on the way out; the preview works on the bytes.
        const ArchiveTransfer::ImportPlan plan = ArchiveTransfer::planUpdate(published, Game::archiveFile());
        if (plan.problem.isEmpty() && plan.outcome.added == 0 && plan.outcome.conflicts.isEmpty())
            showMessage(notNeeded);
        else
            importer->previewUpdate(plan, published);
        return;
    }
    if (RemoteSize <= LocalSize) {
        showMessage(notNeeded);
        return;
    }

    Versions::Store versions(Game::archiveFile());
    QString kept;
    const qint64 added = (RemoteSize - LocalSize) / RawRecord::Size;
    if (!versions.keep(QStringLiteral("update: %1 %2 added").arg(added).arg(added == 1 ? "draw" : "draws"), kept,
                       why)) {
        showMessage(tr("The archive could not be kept as a version (%1): it was not changed").arg(why));
        return;
    }
    libera();
    const bool installed = Files::replaceAtomically(Game::downloadFile(), Game::archiveFile(), why, download.handle());
    if (installed) {
        download.close(); // renamed: nothing left to remove
        versions.commit(kept);
    } else {
        versions.drop(kept);
    }
    carica();
    SpeedButton3Click();
    showMessage(installed ? tr("Archive updated succesfully") : notInstalled());
}
