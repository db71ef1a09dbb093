/*
 * Serves canned HTTP answers on a local port for the tests. Each accepted socket is parented to
 * the server object and feeds serve, which buffers bytes per socket until a blank line ends the
 * headers. serve then records the request, calls onRequest, and answers by the mode set
 * beforehand: silent, trickled raw bytes, raw bytes, or a built status response. UpdateUrl sets an
 * environment variable for its own lifetime.
 */
#include "support/HttpTestServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace testing {

HttpTestServer::HttpTestServer()
{
    // Port 0 lets the system choose a free port, which port and url read back afterwards.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("the test HTTP server cannot listen: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString HttpTestServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpTestServer::respond(int status, const QByteArray& body, const QByteArray& contentType)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
}

void HttpTestServer::serve(QTcpSocket* socket)
{
    // Bytes accumulate per socket because one request may arrive over several readyRead signals;
    // nothing is parsed until the blank line after the headers has come.
    QByteArray& received = m_received[socket];
    received += socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = received.left(end).split('\n');
    received.clear();
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    requests << request;
    if (onRequest)
        onRequest();
    if (m_quiet)
        return;
    // Trickling wins over plain raw answers: each tick writes one byte, the shared counter
    // surviving between ticks, and the tick after the last byte closes the connection, so 10 bytes
    // every 5 ms end after about 55 ms.
    if (!m_raw.isEmpty() && m_trickleMs > 0) {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
            if (*sent >= m_raw.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(m_raw.mid((*sent)++, 1));
        });
        timer->start(m_trickleMs);
        return;
    }
    if (!m_raw.isEmpty()) {
        socket->write(m_raw);
        if (m_rawClose)
            socket->disconnectFromHost();
        return;
    }
    // A status below 300 gets the phrase OK, any other Error; Content-Length and Connection: close
    // tell the client where the body ends.
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_status) + (m_status < 300 ? " OK" : " Error") + "\r\n";
    answer += "Content-Type: " + m_contentType + "\r\n";
    answer += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    socket->write(answer + m_body);
    socket->disconnectFromHost();
}

quint16 HttpTestServer::freePort()
{
    // Listens only long enough to learn a system-chosen port, then closes so nothing here listens
    // on it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

UpdateUrl::UpdateUrl(const QString& url) { qputenv("SORTIVO_UPDATE_URL", url.toUtf8()); }

UpdateUrl::~UpdateUrl() { qunsetenv("SORTIVO_UPDATE_URL"); }
}
