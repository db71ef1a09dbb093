#include "platform/Http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace {
// What the progress window shows and why a download failed, as the update's messages tell it.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(HttpClient)
};

int& timeoutCap()
{
    static int cap = 0;
    return cap;
}

int& deadlineCap()
{
    static int cap = 0;
    return cap;
}

// "12 KB" for what has arrived.
//: A size: %1 kilobytes
QString kilobytes(qint64 bytes) { return Say::tr("%1 KB").arg((bytes + 1023) / 1024); }

// How far Qt may read ahead of the body written so far.
constexpr qint64 ReadAhead = qint64{64} * 1024;

bool isIdentityEncoding(const QByteArray& encoding)
{
    const QByteArray e = encoding.trimmed().toLower();
    return e.isEmpty() || e == "identity";
}

// One GET under way: the body written so far and the first failure, which aborts the reply.
class Transfer {
public:
    using Outcome = HttpClient::Outcome;

    Transfer(QNetworkReply& reply, QIODevice& into, qint64 maxBody) : m_reply(reply), m_into(into), m_maxBody(maxBody)
    {
    }

    // Runs until the reply has finished or failed. Our own watch covers every wait, whichever
    // request of a redirect chain is under way: no news from the server for `timeout`
    // milliseconds ends the download, and so does the `deadline` of the whole request. Until
    // the progress window shows, user input waits; then the window is modal and offers Cancel.
    void receive(int timeout, int deadline, QWidget* progressParent, const QString& progressLabel)
    {
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &end,
                         [&] { fail(Outcome::Failed, Say::tr("no whole answer within %1 ms").arg(deadline)); });
        end.start(deadline);

        std::unique_ptr<QProgressDialog> progress;
        bool showing = false;
        QTimer show;
        show.setSingleShot(true);
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] { showProgress(*progress, progressLabel); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        watchdog.setInterval(timeout);
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog,
                         [&] { fail(Outcome::Failed, Say::tr("no data for %1 ms").arg(timeout)); });
        auto alive = [&] {
            if (m_outcome == Outcome::Done)
                watchdog.start();
        };

        QEventLoop loop;
        QObject::connect(&m_reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            alive();
            checkEncoding();
        });
        QObject::connect(&m_reply, &QNetworkReply::redirected, &loop, alive);
        QObject::connect(&m_reply, &QNetworkReply::readyRead, &loop, [&] {
            alive();
            drain();
        });
        QObject::connect(&m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (progressParent) {
            QObject::connect(&show, &QTimer::timeout, &loop, [&] {
                progress = std::make_unique<QProgressDialog>(progressParent);
                progress->setObjectName(QStringLiteral("DownloadProgress"));
                progress->setWindowTitle(QStringLiteral("Sortivo"));
                progress->setWindowModality(Qt::ApplicationModal);
                progress->setAutoClose(false);
                progress->setAutoReset(false);
                //: The button of the download's progress window
                auto* cancel = new QPushButton(Say::tr("Cancel"), progress.get());
                cancel->setObjectName(QStringLiteral("DownloadCancel"));
                progress->setCancelButton(cancel);
                QObject::connect(progress.get(), &QProgressDialog::canceled, progress.get(),
                                 [&] { fail(Outcome::Cancelled, Say::tr("cancelled")); });
                showProgress(*progress, progressLabel);
                progress->show();
                tick.start(200);
                showing = true;
                loop.quit(); // to wait again, now with user input for the window
            });
            show.start(HttpClient::ProgressDelay);
        }
        watchdog.start();
        // Waits again only when the progress window has just come up; a quitting application
        // or the finished reply end the wait.
        for (bool again = true; again && !m_reply.isFinished();) {
            const bool before = showing;
            loop.exec(showing ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
            again = showing && !before;
        }
        watchdog.stop();
        end.stop();
        show.stop();
        tick.stop();
        drain();
    }

    // Only a whole answer counts: finished, no error, status 200, as many bytes as announced,
    // not compressed.
    void judge()
    {
        if (m_outcome != Outcome::Done)
            return;
        const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant announced = m_reply.header(QNetworkRequest::ContentLengthHeader);
        if (!m_reply.isFinished()) {
            // The wait ended before the answer did: the application is quitting.
            fail(Outcome::Failed, Say::tr("interrupted after %1 bytes").arg(m_received));
        } else if (m_reply.error() != QNetworkReply::NoError) {
            m_outcome = Outcome::Failed;
            m_error = m_reply.errorString();
        } else if (status != 200) {
            m_outcome = Outcome::Failed;
            m_error = Say::tr("HTTP status %1").arg(status);
        } else if (announced.isValid() && announced.toLongLong() != m_received) {
            m_outcome = Outcome::Failed;
            m_error = Say::tr("%1 of %2 bytes received").arg(m_received).arg(announced.toLongLong());
        } else {
            checkEncoding();
        }
    }

    Outcome outcome() const { return m_outcome; }

    // What has arrived, of how much when the server said.
    void showProgress(QProgressDialog& progress, const QString& label) const
    {
        const QVariant announced = m_reply.header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = announced.isValid() ? announced.toLongLong() : -1;
        //: %1 is what is downloaded, %2 and %3 sizes ("12 KB"); the line break stays
        progress.setLabelText(total > 0
                                  ? Say::tr("%1\n%2 of %3 received").arg(label, kilobytes(m_received), kilobytes(total))
                                  : Say::tr("%1\n%2 received").arg(label, kilobytes(m_received)));
        // A bar in thousandths, so that sizes past an int fit; without a size, a busy bar.
        progress.setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            progress.setValue(int(std::min<qint64>(1000, m_received * 1000 / total)));
    }
    const QString& error() const { return m_error; }

private:
    // The first failure wins; the reply is aborted so that no more arrives.
    void fail(Outcome why, const QString& text)
    {
        if (m_outcome != Outcome::Done)
            return;
        m_outcome = why;
        m_error = text;
        m_reply.abort();
    }

    // Writes what has arrived, a chunk at a time, stopping at the size limit.
    void drain()
    {
        while (m_outcome == Outcome::Done && m_reply.isOpen() && m_reply.bytesAvailable() > 0) {
            const QByteArray chunk = m_reply.read(ReadAhead);
            m_received += chunk.size();
            if (m_maxBody >= 0 && m_received > m_maxBody) {
                fail(Outcome::TooLarge, Say::tr("body larger than %1 bytes").arg(m_maxBody));
                return;
            }
            if (!write(chunk))
                return;
        }
    }

    // A short write is tried again, so that a failing device reports its reason.
    bool write(const QByteArray& chunk)
    {
        for (qint64 done = 0; done < chunk.size();) {
            const qint64 put = m_into.write(chunk.constData() + done, chunk.size() - done);
            if (put <= 0) {
                fail(Outcome::WriteFailed, m_into.errorString());
                return false;
            }
            done += put;
        }
        return true;
    }

    void checkEncoding()
    {
        const QByteArray encoding = m_reply.rawHeader("Content-Encoding");
        if (!isIdentityEncoding(encoding))
            fail(Outcome::Failed, Say::tr("refused content encoding %1").arg(QString::fromLatin1(encoding)));
    }

    QNetworkReply& m_reply;
    QIODevice& m_into;
    qint64 m_maxBody;
    qint64 m_received = 0;
    Outcome m_outcome = Outcome::Done;
    QString m_error;
};
}

HttpClient::ScopedTimeoutCap::ScopedTimeoutCap(int milliseconds) : Scoped(timeoutCap(), milliseconds) {}

HttpClient::ScopedDeadlineCap::ScopedDeadlineCap(int milliseconds) : Scoped(deadlineCap(), milliseconds) {}

int HttpClient::readTimeout() const { return timeoutCap() > 0 ? qMin(m_timeout, timeoutCap()) : m_timeout; }

int HttpClient::deadline() const { return deadlineCap() > 0 ? qMin(m_deadline, deadlineCap()) : m_deadline; }

void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) { m_headers.append({name, value}); }

QNetworkRequest HttpClient::makeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : m_headers)
        request.setRawHeader(name, value);
    // The body as stored, never compressed: Qt would unpack a compressed one by itself, with
    // no bound on what it unpacks to.
    request.setRawHeader("Accept-Encoding", "identity");
    // Qt's transfer time-out restarts whenever data arrives: a limit on each wait.
    request.setTransferTimeout(readTimeout());
    return request;
}

HttpClient::Outcome HttpClient::get(const QUrl& url, QIODevice& into)
{
    m_error.clear();
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // Also the requests Qt makes to follow a redirect.
    manager.setTransferTimeout(readTimeout());
    const std::unique_ptr<QNetworkReply> reply(manager.get(makeRequest(url)));
    reply->setReadBufferSize(ReadAhead);

    Transfer transfer(*reply, into, m_maxBody);
    transfer.receive(readTimeout(), deadline(), m_progressParent, m_progressLabel);
    transfer.judge();
    m_error = transfer.error();
    return transfer.outcome();
}
