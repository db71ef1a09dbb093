// The automatic update: download the publisher's archive into "estrazioni3.dat" and, when it
// is larger than the local one and holds only possible draws, put it in place of
// "estrazioni.dat" in one atomic step and load it.
#include "archive/DrawRules.h"
#include "main/Unit1.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Messages.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {
// The publisher's update server. The environment variable SORTIVO_UPDATE_URL replaces the
// whole address (another server, a port, a test server).
constexpr char UpdateHost[] = "updates.sortivo.example";


QUrl updateUrl()
{
    const QString replaced = qEnvironmentVariable("SORTIVO_UPDATE_URL");
    if (!replaced.isEmpty())
        return QUrl(replaced);
    return QUrl(QStringLiteral("http://") + QLatin1StringView(UpdateHost) + u'/' + Game::archiveFile());
}

// Size in bytes, through a handle of its own with 1-byte records (closed again in any case).
qint32 sizeOf(const QString& name)
{
    RecordFile file(1);
    file.bind(name);
    file.open();
    return qint32(qMin<qint64>(file.recordCount(), std::numeric_limits<qint32>::max()));
}

// Whether the finished download may become the archive.
bool downloadIsInstallable()
{
    QByteArray bytes;
    return Files::readAll(Game::downloadFile(), bytes) && DrawRules::isInstallableArchive(bytes);
}

const QString NotValid = QStringLiteral("The downloaded archive is not valid: the archive was not changed");
const QString NotInstalled = QStringLiteral("The update could not be installed: the archive was not changed");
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
    Label16->setText(QStringLiteral("Connesso"));
    // On every way out, errors included, the download is removed and the button comes back.
    struct Cleanup {
        QPushButton* button;
        ~Cleanup()
        {
            QFile::remove(Game::downloadFile());
            button->setEnabled(true);
        }
    } cleanup{BitBtn3};

    HttpClient client;
    client.setReadTimeout(120000);
    client.setHeader("Accept", "text/html, */*");
    client.setHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    client.setMaxBodySize(Game::MaxArchiveDraws * RawRecord::Size);
    HttpClient::Outcome outcome = HttpClient::Outcome::Failed;
    {
        QFile download(Game::downloadFile());
        if (download.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            outcome = client.get(updateUrl(), download);
        download.close();
    }
    if (outcome != HttpClient::Outcome::Done) {
        showMessage(outcome == HttpClient::Outcome::TooLarge ? NotValid
                                                             : QStringLiteral("Check your\r\nconnection or firewall"));
        UpdateFailed = true;
        QFile::remove(Game::downloadFile());
    }
    if (UpdateFailed)
        return;

    controlladimensionelocale();
    controlladimensioneremoto();
    if (RemoteSize <= LocalSize) {
        showMessage(QStringLiteral("Update still not available or not needed"));
        QFile::remove(Game::downloadFile());
        return;
    }
    // Only whole, possible draws replace the archive; anything else leaves it as it is.
    if (!downloadIsInstallable()) {
        showMessage(NotValid);
        QFile::remove(Game::downloadFile());
        return;
    }

    libera();
    QString why;
    const bool installed = QFile::exists(Game::downloadFile()) && Files::replaceAtomically(Game::downloadFile(), Game::archiveFile(), why);
    carica();
    SpeedButton3Click();
    showMessage(installed ? QStringLiteral("Archive updated succesfully") : NotInstalled);
}
