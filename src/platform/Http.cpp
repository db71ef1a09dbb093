#include "platform/Http.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>
#include <utility>

namespace {
int& timeoutCap()
{
    static int cap = 0;
    return cap;
}

// How far Qt may read ahead of the body written so far.
constexpr qint64 ReadAhead = 64 * 1024;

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
    // milliseconds ends the download.
    void receive(int timeout)
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        watchdog.setInterval(timeout);
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog,
                         [&] { fail(Outcome::Failed, QStringLiteral("no data for %1 ms").arg(timeout)); });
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
        watchdog.start();
        if (!m_reply.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        watchdog.stop();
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
            fail(Outcome::Failed, QStringLiteral("interrupted after %1 bytes").arg(m_received));
        } else if (m_reply.error() != QNetworkReply::NoError) {
            m_outcome = Outcome::Failed;
            m_error = m_reply.errorString();
        } else if (status != 200) {
            m_outcome = Outcome::Failed;
            m_error = QStringLiteral("HTTP status %1").arg(status);
        } else if (announced.isValid() && announced.toLongLong() != m_received) {
            m_outcome = Outcome::Failed;
            m_error = QStringLiteral("%1 of %2 bytes received").arg(m_received).arg(announced.toLongLong());
        } else {
            checkEncoding();
        }
    }

    Outcome outcome() const { return m_outcome; }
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
                fail(Outcome::TooLarge, QStringLiteral("body larger than %1 bytes").arg(m_maxBody));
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
            fail(Outcome::Failed, QStringLiteral("refused content encoding %1").arg(QString::fromLatin1(encoding)));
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

int HttpClient::readTimeout() const { return timeoutCap() > 0 ? qMin(m_timeout, timeoutCap()) : m_timeout; }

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
    transfer.receive(readTimeout());
    transfer.judge();
    m_error = transfer.error();
    return transfer.outcome();
}
