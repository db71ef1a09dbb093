#pragma once
// A small HTTP server on 127.0.0.1 for the update tests: it answers every request with the
// status and body it was given (or never answers), and records what it was asked.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <functional>

namespace testing {

class HttpTestServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    HttpTestServer(); // listens on a free port
    quint16 port() const { return m_server.serverPort(); }
    // The address of `path` on this server.
    QString url(const QString& path = QStringLiteral("/estrazioni.dat")) const;

    void respond(int status, const QByteArray& body, const QByteArray& contentType = "application/octet-stream");
    // Accepts connections and reads requests but never answers.
    void stayQuiet() { m_quiet = true; }
    // Answers with exactly these bytes (status line, headers and body as given), then closes
    // the connection, or leaves it open and silent when `close` is false.
    void respondRaw(const QByteArray& answer, bool close = true)
    {
        m_raw = answer;
        m_rawClose = close;
    }

    // Answers with these bytes one at a time, one every `everyMs` milliseconds, then closes.
    void trickle(const QByteArray& answer, int everyMs)
    {
        m_raw = answer;
        m_trickleMs = everyMs;
    }

    QList<Request> requests;
    // Called when a request has arrived, before the answer is sent.
    std::function<void()> onRequest;

    // A port on 127.0.0.1 where nothing listens.
    static quint16 freePort();

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType;
    bool m_quiet = false;
    QByteArray m_raw;
    bool m_rawClose = true;
    int m_trickleMs = 0;
    QHash<QTcpSocket*, QByteArray> m_received;
};

// Points the update at `url` while alive.
class UpdateUrl {
public:
    explicit UpdateUrl(const QString& url);
    ~UpdateUrl();
};
}
