#pragma once

#include "poker_device_token_source.h"
#include "scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;

// The device token: 32 random bytes kept as one item of the desktop's secret store (Secret Service or
// KWallet through QtKeychain), made on first use and read again for every request, never cached, never
// kept anywhere else. The store's jobs run asynchronously and every request ends at our own time-out, so
// a locked keyring's unlock prompt can delay uploads but never block the window. Making the item is
// guarded by a lock file, so two makers, in this process or another, end with one item and one token.
class PokerDeviceTokenStore final : public QObject, public PokerDeviceTokenSource {
    Q_OBJECT

public:
    static constexpr qsizetype tokenByteCount = 32;

    struct Configuration {
        QString service = QStringLiteral("local.korvane.poker.ranked-play");
        QString account = QStringLiteral("device");
        // Held only while the item is made; it holds no secret.
        QString lockFilePath;
        std::chrono::milliseconds timeout{15000};
    };

    PokerDeviceTokenStore(Configuration configuration, Scheduler& scheduler, QObject* parent = nullptr);
    ~PokerDeviceTokenStore() override;

    // Requests that arrive while one is under way share its answer.
    void requestToken(Completion completion) override;

    // Two lower-case hexadecimal digits per byte, in order.
    static QString hexDigits(const QByteArray& bytes);

private:
    struct Item {
        bool found = false;
        bool failed = false;
        QByteArray data;
    };
    using ItemHandler = void (PokerDeviceTokenStore::*)(const Item&);

    void begin();
    void readItem(ItemHandler next);
    void afterFirstRead(const Item& item);
    void makeUnderLock();
    void afterLockedRead(const Item& item);
    void writeNewItem();
    void afterReadBack(const Item& item);
    void finishWithData(const QByteArray& data);
    void finish(const std::optional<QString>& token);

    Configuration configuration;
    Scheduler& scheduler;
    std::vector<Completion> waiting;
    // Renewed by every request and every finish, so late answers of abandoned jobs do nothing.
    std::uint64_t attempt = 0;
    Scheduler::Wait deadline;
    Scheduler::Wait lockRetry;
    std::unique_ptr<QLockFile> lock;
};
