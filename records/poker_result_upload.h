#pragma once

#include "scheduler.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// One POST of one outbox file to the results service and what its answer means for the file. Redirects
// are never followed, so the bearer token only ever goes to the configured host; the answer's body is read
// up to a small cap; the whole exchange ends at a time-out of its own. An exchange that ends without an
// answer about the file leaves no connection behind, so the next one connects afresh.
class PokerResultUpload final : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        accepted, // delete the file
        rejected, // set the file aside for good
        stopped,  // keep the file and end the pass
    };
    using Completion = std::function<void(Outcome)>;

    static constexpr Scheduler::Duration timeout{8000};
    static constexpr qsizetype maximumReplyBytes = 65536;

    // https://<host>/api/poker/v1/result; host may carry a port ("example.org:8443"). Invalid for an
    // empty host or one that is not a plain host name or address.
    static QUrl endpoint(const QString& host);

    static QNetworkRequest request(const QUrl& endpoint, const QString& token, const QSslConfiguration& tls);

    // The reply's meaning: status absent for a transport failure or an answer that is not HTTP.
    static Outcome outcome(std::optional<int> status, bool bodyComplete, const QByteArray& body);

    // Sends body and calls completion once, later, from the event loop. network is the caller's own: an
    // exchange that stops drops every connection network holds.
    static void send(QNetworkAccessManager& network, Scheduler& scheduler, const QNetworkRequest& request,
                     const QByteArray& body, Completion completion);
    // Ends every exchange of network at once without calling anyone back, for an owner that is going away.
    static void abandonAll(QNetworkAccessManager& network);

private:
    PokerResultUpload(Scheduler& scheduler, QNetworkReply* reply, Completion completion);
    ~PokerResultUpload() override;

    void readAvailable();
    void finished();
    void end(Outcome outcome);

    Scheduler& scheduler;
    QPointer<QNetworkReply> reply;
    Completion completion;
    Scheduler::Wait deadline;
    QByteArray body;
    bool overflowed = false;
};
