#pragma once

#include "json_date.h"
#include "poker_device_token_source.h"
#include "poker_result_upload.h"
#include "restartable_task.h"
#include "scheduler.h"
#include "uuid.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

class PokerNetworkPathMonitor;

// Ranked results: each is written once into the outbox folder and uploaded to the results service by
// passes that run one at a time, after every recorded result, on every network change and every 20 s.
// Everything runs on the main thread. A result whose file could not be written waits in memory and is
// written again at the start of every pass.
class PokerRankedPlay final : public QObject {
    Q_OBJECT

public:
    struct Result {
        enum class Kind { hand, tournament };

        struct Seat {
            std::string id;
            std::string name;
            std::int64_t startStack = 0;
            std::int64_t endStack = 0;
            friend bool operator==(const Seat&, const Seat&) = default;
        };

        Uuid sessionID;
        std::int64_t number = 0;
        Kind kind = Kind::hand;
        SystemTime finishedAt;
        std::vector<Seat> seats;
        std::optional<std::int64_t> tableNumber;

        // Upper-case session UUID, "-", number, ".json".
        std::string fileName() const;
        // Compact JSON in field order, the date as ISO 8601 text in UTC with whole seconds.
        JsonValue json() const;

        friend bool operator==(const Result&, const Result&) = default;
    };

    struct Configuration {
        QString outbox;
        // The results service's host, with an optional port; empty sends nothing and the files wait.
        QString resultsHost = defaultResultsHost();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    };

    static QString defaultResultsHost();

    PokerRankedPlay(Configuration configuration, Scheduler& scheduler, PokerDeviceTokenSource& tokens,
                    QObject* parent = nullptr);
    ~PokerRankedPlay() override;

    // The instance of the process over "rating-outbox" in the data folder, made on first use with its
    // network monitor started; never released.
    static PokerRankedPlay& shared();

    // Writes the result's outbox file (kept in memory when that fails) and starts a pass from the event
    // loop. Never fails to the caller.
    void record(const Result& result);
    // Writes the file once: an existing file of the same name counts as written.
    [[nodiscard]] std::error_code writeToOutbox(const Result& result);

    // One upload pass; completion runs when it ends, at once when a pass is already running.
    void flush(std::function<void()> completion = {});
    // The periodic loop on task: a pass, 20 s after it ends the next, until the task is stopped or restarted.
    void run(const RestartableTask::Run& task);

    // A network report: whether the path can be used; then a pass.
    void updateNetwork(bool satisfied);
    // Starts the system's network monitor, whose first report arrives soon after.
    void startMonitor();

    bool networkAvailable() const { return available; }
    bool isFlushing() const { return flushing; }
    std::vector<std::string> pendingWrites() const;

    static constexpr Scheduler::Duration runInterval{20000};

signals:
    void passFinished();

private:
    void flush(std::function<void()> completion, std::optional<RestartableTask::Run> task);
    void writeRetries();
    bool shouldStop() const;
    void uploadFrom(qsizetype index);
    void upload(qsizetype index, const QString& token);
    void afterUpload(qsizetype index, PokerResultUpload::Outcome outcome);
    void endPass();

    Configuration configuration;
    Scheduler& scheduler;
    PokerDeviceTokenSource& tokens;
    QNetworkAccessManager network;
    PokerNetworkPathMonitor* monitor = nullptr;
    bool available = false;
    bool flushing = false;
    std::map<std::string, Result> diskRetries;
    std::optional<RestartableTask::Run> passTask;
    QStringList passFiles;
    std::vector<std::function<void()>> passCompletions;
};

std::string_view rawValue(PokerRankedPlay::Result::Kind kind);

template <>
std::optional<PokerRankedPlay::Result::Kind>
fromRawValue<PokerRankedPlay::Result::Kind>(std::string_view text);
