#include "poker_result_upload.h"

#include "json_read.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

QUrl PokerResultUpload::endpoint(const QString& host) {
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@'))) {
        return {};
    }
    QUrl url(QStringLiteral("https://") + host + QStringLiteral("/api/poker/v1/result"), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() ||
        url.hasFragment()) {
        return {};
    }
    return url;
}

QNetworkRequest PokerResultUpload::request(const QUrl& endpoint, const QString& token,
                                           const QSslConfiguration& tls) {
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setSslConfiguration(tls);
    return request;
}

PokerResultUpload::Outcome PokerResultUpload::outcome(std::optional<int> status, bool bodyComplete,
                                                      const QByteArray& body) {
    if (!status) {
        return Outcome::stopped;
    }
    if (*status == 400 || *status == 409 || *status == 422) {
        return Outcome::rejected;
    }
    if (*status != 200 || !bodyComplete) {
        return Outcome::stopped;
    }
    try {
        const JsonValue document =
            parseJson(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
        const JsonValue* accepted = optionalMember(document, "accepted");
        return accepted && readBool(*accepted) ? Outcome::accepted : Outcome::stopped;
    } catch (const JsonDecodeError&) {
        return Outcome::stopped;
    }
}

void PokerResultUpload::send(QNetworkAccessManager& network, Scheduler& scheduler,
                             const QNetworkRequest& request, const QByteArray& body, Completion completion) {
    new PokerResultUpload(scheduler, network.post(request, body), std::move(completion));
}

void PokerResultUpload::abandonAll(QNetworkAccessManager& network) {
    for (PokerResultUpload* upload : network.findChildren<PokerResultUpload*>()) {
        upload->completion = nullptr;
        upload->scheduler.cancel(upload->deadline);
        if (upload->reply) {
            disconnect(upload->reply, nullptr, upload, nullptr);
            upload->reply->abort();
        }
    }
}

PokerResultUpload::PokerResultUpload(Scheduler& scheduler_, QNetworkReply* reply_, Completion completion_)
    : QObject(reply_)
    , scheduler(scheduler_)
    , reply(reply_)
    , completion(std::move(completion_)) {
    connect(reply, &QNetworkReply::readyRead, this, &PokerResultUpload::readAvailable);
    connect(reply, &QNetworkReply::finished, this, &PokerResultUpload::finished);
    deadline = scheduler.after(timeout, this, [this] { end(Outcome::stopped); });
}

PokerResultUpload::~PokerResultUpload() {
    scheduler.cancel(deadline);
}

void PokerResultUpload::readAvailable() {
    if (overflowed) {
        return;
    }
    body += reply->read(maximumReplyBytes + 1 - body.size());
    if (body.size() > maximumReplyBytes) {
        overflowed = true;
        end(Outcome::stopped);
    }
}

void PokerResultUpload::finished() {
    if (completion == nullptr) {
        return;
    }
    readAvailable();
    if (completion == nullptr) {
        return;
    }
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const std::optional<int> status =
        statusAttribute.isValid() ? std::optional(statusAttribute.toInt()) : std::nullopt;
    // Qt adds an error to every refusal status; beside a 200 an error means the body broke off.
    end(outcome(status, reply->error() == QNetworkReply::NoError, body));
}

// Called once: by the answer, the cap or the time-out. The reply, and this object with it, goes away later.
void PokerResultUpload::end(Outcome result) {
    if (completion == nullptr) {
        return;
    }
    scheduler.cancel(deadline);
    const Completion done = std::move(completion);
    completion = nullptr;
    if (reply) {
        disconnect(reply, nullptr, this, nullptr);
        if (reply->isRunning()) {
            reply->abort();
        }
        // A connection whose exchange went wrong (a TLS handshake that never ends, say) stays in the
        // manager's pool after the abort, and later requests to the host would queue behind it. The
        // manager is the caller's own and its uploads run one at a time: no other exchange loses its
        // connection here.
        if (result == Outcome::stopped) {
            reply->manager()->clearConnectionCache();
        }
        reply->deleteLater();
    }
    done(result);
}
