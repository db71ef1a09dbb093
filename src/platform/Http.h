#pragma once
#include "base/Scoped.h"
// The HTTP client of the update: one GET, the body written into a file as it arrives.
// The request runs on the user-interface thread in a local event loop that excludes user
// input: windows repaint, but no other action can start until it has finished or failed.
// Only a whole answer counts: status 200, finished, with as many bytes as it announced. The
// read time-out holds for every request, those of redirects included, and the body is read
// as it arrives, never more than a small buffer ahead, whatever its transfer encoding. The
// whole request has a deadline of its own; when it runs longer than a moment, a progress window
// shows what has arrived and offers Cancel (the other windows take no input meanwhile).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

class QIODevice;
class QNetworkRequest;
class QWidget;

class HttpClient {
public:
    enum class Outcome {
        Done,        // status 200, whole body written
        Failed,      // no connection, time-out, a status other than 200, a cut or interrupted body
        TooLarge,    // the body grew past the largest size allowed and was cut off
        WriteFailed, // the body could not be written where it goes (errorText says why)
        Cancelled,   // the user pressed Cancel in the progress window
    };

    // Longest wait for data from the server, in milliseconds.
    void setReadTimeout(int milliseconds) { m_timeout = milliseconds; }
    int readTimeout() const;
    // Longest time the whole request may take, redirects included, in milliseconds.
    void setDeadline(int milliseconds) { m_deadline = milliseconds; }
    int deadline() const;
    // Shows the progress window (`DownloadProgress`, with its button `DownloadCancel`) over
    // `parent` once the request has run for ProgressDelay milliseconds, `label` above the count.
    void setProgress(QWidget* parent, const QString& label)
    {
        m_progressParent = parent;
        m_progressLabel = label;
    }
    static constexpr int ProgressDelay = 500;
    void setHeader(const QByteArray& name, const QByteArray& value);
    // The body is aborted as soon as it exceeds this many bytes (negative: no limit).
    void setMaxBodySize(qint64 bytes) { m_maxBody = bytes; }

    Outcome get(const QUrl& url, QIODevice& into);
    // What went wrong in the last get; empty after Done. For WriteFailed, the system's reason.
    const QString& errorText() const { return m_error; }

    // Test seam: while one lives, every read time-out is at most `milliseconds` long.
    class ScopedTimeoutCap : Scoped<int> {
    public:
        explicit ScopedTimeoutCap(int milliseconds);
    };
    // Test seam: while one lives, the deadline is at most `milliseconds` long.
    class ScopedDeadlineCap : Scoped<int> {
    public:
        explicit ScopedDeadlineCap(int milliseconds);
    };

private:
    // The GET of `url` with the headers set, uncompressed, and the read time-out.
    QNetworkRequest makeRequest(const QUrl& url) const;

    int m_timeout = 120000;
    int m_deadline = 120000;
    QWidget* m_progressParent = nullptr;
    QString m_progressLabel;
    qint64 m_maxBody = -1;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QString m_error;
};
