/*
 * Carries recorded results from disk to the results service. A pass retries the results held in
 * memory, lists the outbox once and walks that list by index: uploadFrom asks for a token, upload
 * posts the file, and afterUpload deletes it, sets it aside or ends the pass. A pass ends through
 * endPass, which alone clears the flushing flag; an exit that skipped it would block later passes.
 * The asynchronous callbacks hold a QPointer and do nothing once the object is gone.
 */
#include "poker_ranked_play.h"

#include "data_folder.h"
#include "log_category.h"
#include "poker_device_token_store.h"
#include "poker_network_path_monitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <atomic_file.h>
#include <filesystem>

#ifndef KORVANE_RESULTS_HOST
#define KORVANE_RESULTS_HOST ""
#endif

namespace {

std::filesystem::path filesystemPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// The outbox's result files in the order the file system lists them; hidden names are half-written
// temporary files.
QStringList resultFiles(const QString& outbox) {
    QDir folder(outbox);
    if (!folder.exists()) {
        return {};
    }
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted)) {
        if (!name.startsWith(QLatin1Char('.')) && QFileInfo(name).suffix() == QLatin1String("json")) {
            names.append(name);
        }
    }
    return names;
}

// A later refusal of a result of the same name replaces the earlier refused file, so no file is ever
// stuck in front of the others.
bool setAside(const QString& path) {
    std::error_code error;
    // "A.json" becomes "A.json.rejected", whose suffix is "rejected", so resultFiles no longer
    // lists it.
    std::filesystem::rename(filesystemPath(path), filesystemPath(path + QStringLiteral(".rejected")), error);
    return !error;
}

} // namespace

QString PokerRankedPlay::defaultResultsHost() {
    return QStringLiteral(KORVANE_RESULTS_HOST);
}

PokerRankedPlay::PokerRankedPlay(Configuration configuration_, Scheduler& scheduler_,
                                 PokerDeviceTokenSource& tokens_, QObject* parent)
    : QObject(parent)
    , configuration(std::move(configuration_))
    , scheduler(scheduler_)
    , tokens(tokens_) {
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// A reply still open would otherwise report to the members already gone.
PokerRankedPlay::~PokerRankedPlay() {
    PokerResultUpload::abandonAll(network);
}

PokerRankedPlay& PokerRankedPlay::shared() {
    static PokerRankedPlay* const instance = [] {
        PokerDeviceTokenStore::Configuration tokenConfiguration;
        tokenConfiguration.lockFilePath = DataFolder::path(QStringLiteral("device-token.lock"));
        auto* tokenStore = new PokerDeviceTokenStore(tokenConfiguration, Scheduler::shared());
        Configuration sharedConfiguration;
        sharedConfiguration.outbox = DataFolder::path(QStringLiteral("rating-outbox"));
        auto* rankedPlay = new PokerRankedPlay(sharedConfiguration, Scheduler::shared(), *tokenStore);
        tokenStore->setParent(rankedPlay);
        rankedPlay->startMonitor();
        return rankedPlay;
    }();
    return *instance;
}

std::error_code PokerRankedPlay::writeToOutbox(const Result& result) {
    std::error_code error;
    std::filesystem::create_directories(filesystemPath(configuration.outbox), error);
    if (error) {
        return error;
    }
    const std::filesystem::path file = filesystemPath(configuration.outbox) / result.fileName();
    // The name is built from session and number, so recording the same result again while its file
    // waits leaves the first file untouched.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return {};
    }
    return writeFileAtomically(file, jsonText(result.json()));
}

void PokerRankedPlay::record(const Result& result) {
    if (writeToOutbox(result)) {
        diskRetries.insert_or_assign(result.fileName(), result);
        qCCritical(ratingSyncLog, "Unable to save a Poker rating result");
    }
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
}

std::vector<std::string> PokerRankedPlay::pendingWrites() const {
    std::vector<std::string> names;
    for (const auto& entry : diskRetries) {
        names.push_back(entry.first);
    }
    return names;
}

void PokerRankedPlay::flush(std::function<void()> completion) {
    flush(std::move(completion), std::nullopt);
}

void PokerRankedPlay::run(const RestartableTask::Run& task) {
    if (!task.isCurrent()) {
        return;
    }
    QPointer<PokerRankedPlay> guard(this);
    flush(
        [guard, task] {
            // The wait starts when flush calls back. If another pass is already running, that is
            // at once, so the loop skips this turn and tries again 20 s later.
            task.after(runInterval, [guard, task] {
                if (guard) {
                    guard->run(task);
                }
            });
        },
        task);
}

void PokerRankedPlay::updateNetwork(bool satisfied) {
    // Set before the flush, which reads it. With false the new pass only retries the disk writes;
    // a pass already running notices at its next shouldStop, and an upload in flight is left to
    // finish.
    available = satisfied;
    flush();
}

void PokerRankedPlay::startMonitor() {
    if (monitor != nullptr) {
        return;
    }
    monitor = new PokerNetworkPathMonitor(this);
    connect(monitor, &PokerNetworkPathMonitor::pathChanged, this, &PokerRankedPlay::updateNetwork);
    monitor->start();
}

void PokerRankedPlay::flush(std::function<void()> completion, std::optional<RestartableTask::Run> task) {
    // The caller's task is dropped here: the running pass keeps the one it began with.
    if (flushing) {
        if (completion) {
            completion();
        }
        return;
    }
    flushing = true;
    passTask = std::move(task);
    if (completion) {
        passCompletions.push_back(std::move(completion));
    }
    // Comes before shouldStop because it needs no network, so results held in memory can reach the
    // disk while the path is down, and before the listing, so they upload in this same pass.
    writeRetries();
    if (shouldStop()) {
        endPass();
        return;
    }
    passFiles = resultFiles(configuration.outbox);
    uploadFrom(0);
}

void PokerRankedPlay::writeRetries() {
    // A copy, because erase would invalidate the iterator and the name of the entry being visited.
    const std::map<std::string, Result> waiting = diskRetries;
    for (const auto& [name, result] : waiting) {
        if (!writeToOutbox(result)) {
            diskRetries.erase(name);
        }
    }
}

// available starts false, so nothing is uploaded before the first network report. A pass without a
// task is stopped here only by the network.
bool PokerRankedPlay::shouldStop() const {
    return !available || (passTask && !passTask->isCurrent());
}

void PokerRankedPlay::uploadFrom(qsizetype index) {
    if (index >= passFiles.size() || shouldStop()) {
        endPass();
        return;
    }
    const QUrl endpoint = PokerResultUpload::endpoint(configuration.resultsHost);
    if (!endpoint.isValid()) {
        endPass();
        return;
    }
    QPointer<PokerRankedPlay> guard(this);
    tokens.requestToken([guard, index](const std::optional<QString>& token) {
        if (!guard) {
            return;
        }
        // The token may arrive much later, so the path and the task are checked again before
        // anything is sent.
        if (!token || guard->shouldStop()) {
            guard->endPass();
            return;
        }
        guard->upload(index, *token);
    });
}

void PokerRankedPlay::upload(qsizetype index, const QString& token) {
    QFile file(QDir(configuration.outbox).filePath(passFiles[index]));
    if (!file.open(QIODevice::ReadOnly)) {
        endPass();
        return;
    }
    const QByteArray body = file.readAll();
    // readAll returns what it has even after an error. A cut-off body could draw a 400, and
    // afterUpload would then set a good result aside.
    if (file.error() != QFileDevice::NoError) {
        endPass();
        return;
    }
    const QUrl endpoint = PokerResultUpload::endpoint(configuration.resultsHost);
    QPointer<PokerRankedPlay> guard(this);
    PokerResultUpload::send(network, scheduler,
                            PokerResultUpload::request(endpoint, token, configuration.tls), body,
                            [guard, index](PokerResultUpload::Outcome outcome) {
                                if (guard) {
                                    guard->afterUpload(index, outcome);
                                }
                            });
}

void PokerRankedPlay::afterUpload(qsizetype index, PokerResultUpload::Outcome outcome) {
    const QString path = QDir(configuration.outbox).filePath(passFiles[index]);
    switch (outcome) {
    case PokerResultUpload::Outcome::accepted:
        if (!QFile::remove(path)) {
            endPass();
            return;
        }
        break;
    case PokerResultUpload::Outcome::rejected:
        if (!setAside(path)) {
            endPass();
            return;
        }
        qCCritical(ratingSyncLog, "A Poker rating result was rejected and retained locally");
        break;
    // A time-out, a 401 or a 500 says nothing against the file, so it keeps its name and is listed
    // again by a later pass.
    case PokerResultUpload::Outcome::stopped:
        endPass();
        return;
    }
    uploadFrom(index + 1);
}

void PokerRankedPlay::endPass() {
    // Reset before anyone is told, so a slot or completion that calls flush starts a new pass
    // instead of being answered at once.
    flushing = false;
    passTask.reset();
    passFiles.clear();
    // Moved to a local list because a completion may start a pass that adds to passCompletions
    // while this loop runs.
    const std::vector<std::function<void()>> completions = std::move(passCompletions);
    passCompletions.clear();
    emit passFinished();
    for (const auto& completion : completions) {
        completion();
    }
}
