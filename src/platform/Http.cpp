#include "platform/Http.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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
}

HttpClient::ScopedTimeoutCap::ScopedTimeoutCap(int milliseconds) : Scoped(timeoutCap(), milliseconds) {}

int HttpClient::readTimeout() const { return timeoutCap() > 0 ? qMin(m_timeout, timeoutCap()) : m_timeout; }

void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) { m_headers.append({name, value}); }

HttpClient::Outcome HttpClient::get(const QUrl& url, QIODevice& into)
{
    m_error.clear();
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // Also the requests Qt makes to follow a redirect.
    manager.setTransferTimeout(readTimeout());
    QNetworkRequest request(url);
    for (const auto& [name, value] : m_headers)
        request.setRawHeader(name, value);
    // The body as stored, never compressed: Qt would unpack a compressed one by itself, with
    // no bound on what it unpacks to.
    request.setRawHeader("Accept-Encoding", "identity");
    // Qt's transfer time-out restarts whenever data arrives: a limit on each wait.
    request.setTransferTimeout(readTimeout());

    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(ReadAhead);
    Outcome outcome = Outcome::Done;
    qint64 received = 0;
    auto fail = [&](Outcome why, const QString& text) {
        if (outcome != Outcome::Done)
            return;
        outcome = why;
        m_error = text;
        reply->abort();
    };
    auto drain = [&] {
        while (outcome == Outcome::Done && reply->isOpen() && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(ReadAhead);
            received += chunk.size();
            if (m_maxBody >= 0 && received > m_maxBody) {
                fail(Outcome::TooLarge, QStringLiteral("body larger than %1 bytes").arg(m_maxBody));
                return;
            }
            // A short write is tried again, so that a failing device reports its reason.
            for (qint64 done = 0; done < chunk.size();) {
                const qint64 put = into.write(chunk.constData() + done, chunk.size() - done);
                if (put <= 0) {
                    fail(Outcome::WriteFailed, into.errorString());
                    return;
                }
                done += put;
            }
        }
    };
    auto checkEncoding = [&] {
        const QByteArray encoding = reply->rawHeader("Content-Encoding");
        if (!isIdentityEncoding(encoding))
            fail(Outcome::Failed, QStringLiteral("refused content encoding %1").arg(QString::fromLatin1(encoding)));
    };

    // Our own watch over every wait, whichever request of a redirect chain is under way: no
    // news from the server for the read time-out ends the download.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(readTimeout());
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog,
                     [&] { fail(Outcome::Failed, QStringLiteral("no data for %1 ms").arg(readTimeout())); });
    auto alive = [&] {
        if (outcome == Outcome::Done)
            watchdog.start();
    };

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        alive();
        checkEncoding();
    });
    QObject::connect(reply, &QNetworkReply::redirected, &loop, alive);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        alive();
        drain();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    watchdog.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watchdog.stop();
    drain();

    if (outcome == Outcome::Done) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!reply->isFinished()) {
            // The wait ended before the answer did: the application is quitting.
            outcome = Outcome::Failed;
            m_error = QStringLiteral("interrupted after %1 bytes").arg(received);
            reply->abort();
        } else if (reply->error() != QNetworkReply::NoError) {
            outcome = Outcome::Failed;
            m_error = reply->errorString();
        } else if (status != 200) {
            outcome = Outcome::Failed;
            m_error = QStringLiteral("HTTP status %1").arg(status);
        } else if (announced.isValid() && announced.toLongLong() != received) {
            outcome = Outcome::Failed;
            m_error = QStringLiteral("%1 of %2 bytes received").arg(received).arg(announced.toLongLong());
        } else {
            checkEncoding();
        }
    }
    delete reply;
    return outcome;
}
