#include "platform/Http.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace {
int& timeoutCap()
{
    static int cap = 0;
    return cap;
}
}

HttpClient::ScopedTimeoutCap::ScopedTimeoutCap(int milliseconds) : m_previous(std::exchange(timeoutCap(), milliseconds))
{
}

HttpClient::ScopedTimeoutCap::~ScopedTimeoutCap() { timeoutCap() = m_previous; }

int HttpClient::readTimeout() const { return timeoutCap() > 0 ? qMin(m_timeout, timeoutCap()) : m_timeout; }

void HttpClient::setHeader(const QByteArray& name, const QByteArray& value) { m_headers.append({name, value}); }

HttpClient::Outcome HttpClient::get(const QUrl& url, QIODevice& into)
{
    m_error.clear();
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    for (const auto& [name, value] : m_headers)
        request.setRawHeader(name, value);
    // Qt's transfer time-out restarts whenever data arrives: a limit on each wait.
    request.setTransferTimeout(readTimeout());

    QNetworkReply* reply = manager.get(request);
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
        if (!reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty() || outcome != Outcome::Done)
            return;
        received += chunk.size();
        if (m_maxBody >= 0 && received > m_maxBody)
            fail(Outcome::TooLarge, QStringLiteral("body larger than %1 bytes").arg(m_maxBody));
        else if (into.write(chunk) != chunk.size())
            fail(Outcome::Failed, QStringLiteral("cannot write the body: %1").arg(into.errorString()));
    };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    drain();

    if (outcome == Outcome::Done) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError) {
            outcome = Outcome::Failed;
            m_error = reply->errorString();
        } else if (status < 200 || status > 299) {
            outcome = Outcome::Failed;
            m_error = QStringLiteral("HTTP status %1").arg(status);
        }
    }
    delete reply;
    return outcome;
}
