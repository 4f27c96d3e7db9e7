#pragma once

#include "app_storage_key_value_store.h"
#include "disk_folder.h"
#include "poker_tournament_history.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>

// The one tournament history of the program as QML sees it: the results (newest first), their ratings and
// the storage error as properties that announce their changes. Everything that records a result goes
// through record() here, so every view follows at once.
class ObservableTournamentHistory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString playerID READ playerID CONSTANT FINAL)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged FINAL)
    Q_PROPERTY(QVariantList ratings READ ratings NOTIFY resultsChanged FINAL)
    Q_PROPERTY(bool storageError READ storageError NOTIFY storageErrorChanged FINAL)

public:
    // Over the shared app storage and the folder "tournament-outbox" of the data folder.
    explicit ObservableTournamentHistory(QObject* parent = nullptr);
    // Over a storage and a folder that outlive it.
    ObservableTournamentHistory(KeyValueStore& storage, StorageFolder& folder, QObject* parent = nullptr);
    ~ObservableTournamentHistory() override;

    const PokerTournamentHistory& history() const { return *history_; }
    void record(const PokerTournamentResult& result);

    QString playerID() const;
    QVariantList results() const;
    QVariantList ratings() const;
    bool storageError() const;

    // The name under which a participant is shown, translated.
    Q_INVOKABLE static QString displayName(const QString& id, const QString& name, bool isComputer);

signals:
    void resultsChanged();
    void storageErrorChanged();

private:
    void announceChanges();

    std::unique_ptr<AppStorageKeyValueStore> ownStorage;
    std::unique_ptr<DiskFolder> ownFolder;
    std::unique_ptr<PokerTournamentHistory> history_;
    std::size_t announcedCount = 0;
    bool announcedError = false;
};
