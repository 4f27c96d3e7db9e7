/*
 * Answers token requests by reading the stored item and, if there is none, making it under a lock
 * file. The full chain is first read, lock, second read, write, read back; its outcomes meet in
 * finish(), which answers all waiting callers together. Each asynchronous step captures attempt
 * and does nothing if the number has since moved on.
 */
#include "poker_device_token_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <array>
#include <qt6keychain/keychain.h>

namespace {

constexpr Scheduler::Duration lockRetryDelay{50};

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

PokerDeviceTokenStore::PokerDeviceTokenStore(Configuration configuration_, Scheduler& scheduler_,
                                             QObject* parent)
    : QObject(parent)
    , configuration(std::move(configuration_))
    , scheduler(scheduler_) {}

// Completions still waiting are dropped without an answer.
PokerDeviceTokenStore::~PokerDeviceTokenStore() {
    scheduler.cancel(deadline);
    scheduler.cancel(lockRetry);
}

void PokerDeviceTokenStore::requestToken(Completion completion) {
    waiting.push_back(std::move(completion));
    // Only a request that finds the list empty starts a chain: of three made in a row, the first
    // calls begin() and the others just wait.
    if (waiting.size() == 1) {
        begin();
    }
}

QString PokerDeviceTokenStore::hexDigits(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

void PokerDeviceTokenStore::begin() {
    ++attempt;
    const std::uint64_t current = attempt;
    // One deadline covers the whole chain; lock retries do not renew it.
    deadline = scheduler.after(configuration.timeout, this, [this, current] {
        if (current == attempt) {
            finish(std::nullopt);
        }
    });
    readItem(&PokerDeviceTokenStore::afterFirstRead);
}

// Jobs have no parent: an abandoned job may finish after this store is gone, and deletes itself.
void PokerDeviceTokenStore::readItem(ItemHandler next) {
    auto* job = new QKeychain::ReadPasswordJob(configuration.service);
    job->setKey(configuration.account);
    job->setInsecureFallback(false);
    const std::uint64_t current = attempt;
    connect(job, &QKeychain::Job::finished, this, [this, job, next, current] {
        if (current != attempt) {
            return;
        }
        Item item;
        item.found = job->error() == QKeychain::NoError;
        // Neither found nor failed means that the store answered and has no such entry; only this
        // outcome leads to making an item.
        item.failed = !item.found && job->error() != QKeychain::EntryNotFound;
        item.data = item.found ? job->binaryData() : QByteArray();
        (this->*next)(item);
    });
    job->start();
}

void PokerDeviceTokenStore::afterFirstRead(const Item& item) {
    if (item.failed) {
        finish(std::nullopt);
    } else if (item.found) {
        finishWithData(item.data);
    } else {
        makeUnderLock();
    }
}

void PokerDeviceTokenStore::makeUnderLock() {
    QDir().mkpath(QFileInfo(configuration.lockFilePath).absolutePath());
    lock = std::make_unique<QLockFile>(configuration.lockFilePath);
    // A zero time-out tries once and returns, so the thread is not held up; the waiting is left to
    // the scheduler.
    if (lock->tryLock(0)) {
        // Read again under the lock: another maker may have finished since the first read, and
        // writing now would replace its item.
        readItem(&PokerDeviceTokenStore::afterLockedRead);
        return;
    }
    // Only a lock held by someone else is worth a retry; other errors, such as a missing
    // permission, end the request at once.
    const bool busy = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    if (!busy) {
        finish(std::nullopt);
        return;
    }
    // Another maker is at work: its item will be there to read.
    const std::uint64_t current = attempt;
    lockRetry = scheduler.after(lockRetryDelay, this, [this, current] {
        if (current == attempt) {
            readItem(&PokerDeviceTokenStore::afterFirstRead);
        }
    });
}

void PokerDeviceTokenStore::afterLockedRead(const Item& item) {
    if (item.failed) {
        finish(std::nullopt);
    } else if (item.found) {
        finishWithData(item.data);
    } else {
        writeNewItem();
    }
}

// Runs with the lock held, which stays so through the read-back until finish() drops it.
void PokerDeviceTokenStore::writeNewItem() {
    auto* job = new QKeychain::WritePasswordJob(configuration.service);
    job->setKey(configuration.account);
    // Without a secret store the token fails; it never goes into a plain settings file.
    job->setInsecureFallback(false);
    job->setBinaryData(randomBytes(tokenByteCount));
    const std::uint64_t current = attempt;
    connect(job, &QKeychain::Job::finished, this, [this, job, current] {
        if (current != attempt) {
            return;
        }
        if (job->error() != QKeychain::NoError) {
            finish(std::nullopt);
            return;
        }
        readItem(&PokerDeviceTokenStore::afterReadBack);
    });
    job->start();
}

// The token is what the store holds after the write, not what this maker meant to write.
void PokerDeviceTokenStore::afterReadBack(const Item& item) {
    if (item.found) {
        finishWithData(item.data);
    } else {
        finish(std::nullopt);
    }
}

// An item of any other length stays as it is: it is not ours to replace.
void PokerDeviceTokenStore::finishWithData(const QByteArray& data) {
    if (data.size() == tokenByteCount) {
        finish(hexDigits(data));
    } else {
        finish(std::nullopt);
    }
}

void PokerDeviceTokenStore::finish(const std::optional<QString>& token) {
    // Turns callbacks still on their way into no-ops before the callers are answered.
    ++attempt;
    scheduler.cancel(deadline);
    scheduler.cancel(lockRetry);
    lock.reset();
    // The list is emptied before the completions run, so one that calls requestToken() again
    // starts a new chain and does not disturb this loop.
    const std::vector<Completion> answered = std::move(waiting);
    waiting.clear();
    for (const Completion& completion : answered) {
        completion(token);
    }
}
