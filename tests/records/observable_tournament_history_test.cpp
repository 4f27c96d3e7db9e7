/*
 * Feeds finished tournaments to the history through record and reads them back as outbox files,
 * change signals and QVariant lists of results and ratings. The history takes its player ID and
 * its files from temporary storage, so the tests that build one create that storage first. A
 * wrapper around the disk folder can refuse writes on demand, which drives the storage error both
 * on and off.
 */
#include "observable_tournament_history.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The id must be a valid UUID, because the parse result is dereferenced unchecked. The two
// standings mirror each other: bot:mira wins 600 chips and loses 100, and me wins 100 and loses
// 600.
PokerTournamentResult finished(const char* id, std::int64_t unixSeconds) {
    return {*Uuid::parse(id),
            SystemTime{std::chrono::seconds{unixSeconds}},
            9,
            {{"bot:mira", "Seat 2", true, 1, 1000, 600, 100}, {"me", "Я", false, 2, 0, 100, 600}},
            120};
}

// Writes fail while the flag is up; everything else is the disk.
class RefusingFolder final : public StorageFolder {
public:
    explicit RefusingFolder(const std::filesystem::path& path)
        : disk(path) {}
    bool exists() const override { return disk.exists(); }
    std::optional<std::vector<std::string>> entryNames() const override { return disk.entryNames(); }
    std::optional<std::string> read(const std::string& name, std::size_t maximumBytes) const override {
        return disk.read(name, maximumBytes);
    }
    bool contains(const std::string& name) const override { return disk.contains(name); }
    std::error_code create() override { return disk.create(); }
    // A refused write reports io_error without reaching the disk, so it leaves no file behind.
    std::error_code write(const std::string& name, std::string_view bytes) override {
        return refuse ? std::make_error_code(std::errc::io_error) : disk.write(name, bytes);
    }

    DiskFolder disk;
    // Flipped between two records of one test, while the history keeps using this same folder
    // object.
    bool refuse = false;
};

} // namespace

TEST(ObservableTournamentHistory, UsesTheAppStorageAndTheDataFolder) {
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    ObservableTournamentHistory history;
    EXPECT_EQ(storage.storage().profileID(), history.playerID());
    EXPECT_FALSE(history.playerID().isEmpty());

    history.record(finished("3F2504E0-4F89-41D3-9A0C-0305E82C3301", 1777660200));
    EXPECT_TRUE(
        QFileInfo::exists(data.root() + "/tournament-outbox/3F2504E0-4F89-41D3-9A0C-0305E82C3301.json"));
    // A second history, given nothing by the first, has to find the same ID and the one result in
    // storage.
    const ObservableTournamentHistory reopened;
    EXPECT_EQ(reopened.playerID(), history.playerID());
    EXPECT_EQ(reopened.results().size(), 1);
}

TEST(ObservableTournamentHistory, AnnouncesResultsAndStorageErrorChanges) {
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    AppStorageKeyValueStore store;
    RefusingFolder folder(DataFolder::filesystemPath(QStringLiteral("tournament-outbox")));
    ObservableTournamentHistory history(store, folder);
    // Both spies attach before the first record, so each signal caused by recording is counted.
    QSignalSpy results(&history, &ObservableTournamentHistory::resultsChanged);
    QSignalSpy error(&history, &ObservableTournamentHistory::storageErrorChanged);

    folder.refuse = true;
    // The failed write does not hold the result back: it is announced, and the error signal fires
    // because the error state went from false to true.
    history.record(finished("3F2504E0-4F89-41D3-9A0C-0305E82C3301", 1777660200));
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(error.count(), 1);
    EXPECT_TRUE(history.storageError());

    // Writes are still refused here, so the error state stays true, and without a change in it no
    // second error signal is due.
    history.record(finished("3F2504E0-4F89-41D3-9A0C-0305E82C3301", 1777660200));
    EXPECT_EQ(results.count(), 1) << "the same result again changes nothing";
    EXPECT_EQ(error.count(), 1);

    // A write that succeeds clears the error, which is its second change and brings the error
    // count to 2. The result whose write failed is still listed, so there are two in the end.
    folder.refuse = false;
    history.record(finished("6B29FC40-CA47-1067-B31D-00DD010662DA", 1777660800));
    EXPECT_EQ(results.count(), 2);
    EXPECT_EQ(error.count(), 2);
    EXPECT_FALSE(history.storageError());
    EXPECT_EQ(history.results().size(), 2);
}

TEST(ObservableTournamentHistory, ResultsAndRatingsAsQmlValues) {
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    ObservableTournamentHistory history;
    history.record(finished("3F2504E0-4F89-41D3-9A0C-0305E82C3301", 1777660200));
    // Finishes 600 seconds after the first with the places swapped, which gives each player one
    // win. Dropping the table number covers a tournament that has none.
    auto second = finished("6B29FC40-CA47-1067-B31D-00DD010662DA", 1777660800);
    second.tableNumber.reset();
    second.standings = {{"me", "Я", false, 1, 1000, 600, 0}, {"bot:mira", "Seat 2", true, 2, 0, 0, 600}};
    history.record(second);

    const QVariantList results = history.results();
    ASSERT_EQ(results.size(), 2);
    // Newest comes first, so the later finish is at index 0 although it was recorded second.
    const QVariantMap newest = results[0].toMap();
    EXPECT_EQ(newest["id"].toString(), QStringLiteral("6B29FC40-CA47-1067-B31D-00DD010662DA"));
    // A missing table number has to read as an invalid value and not as 0, which would pass for a
    // number.
    EXPECT_FALSE(newest["tableNumber"].isValid());
    EXPECT_EQ(newest["winner"].toMap()["id"].toString(), QStringLiteral("me"));
    const QVariantMap oldest = results[1].toMap();
    // 1777660200 seconds after the epoch is 18:30:00 UTC on 1 May 2026.
    EXPECT_EQ(oldest["finishedAt"].toDateTime(), QDateTime::fromString("2026-05-01T18:30:00Z", Qt::ISODate));
    EXPECT_EQ(oldest["tableNumber"].toLongLong(), 120);
    EXPECT_EQ(oldest["hands"].toLongLong(), 9);
    const QVariantMap computer = oldest["standings"].toList()[0].toMap();
    // The recorded name stays as it was given, while the display name of a computer player is
    // found through its id.
    EXPECT_EQ(computer["name"].toString(), QStringLiteral("Seat 2"));
    EXPECT_EQ(computer["displayName"].toString(), QStringLiteral("Мира"));
    EXPECT_EQ(computer["chipsWon"].toLongLong(), 600);

    const QVariantList ratings = history.ratings();
    ASSERT_EQ(ratings.size(), 2);
    // One win each; the person is ahead on net chips.
    const QVariantMap person = ratings[0].toMap();
    EXPECT_EQ(person["id"].toString().toStdString(), "me");
    EXPECT_EQ(person["tournaments"].toLongLong(), 2);
    EXPECT_EQ(person["wins"].toLongLong(), 1);
    // Won 100 + 600 = 700 and lost 600 + 0 = 600, a net of +100.
    EXPECT_EQ(person["chipsWon"].toLongLong(), 700);
    EXPECT_EQ(person["chipsLost"].toLongLong(), 600);
    const QVariantMap character = ratings[1].toMap();
    EXPECT_EQ(character["displayName"].toString().toStdString(), "Мира");
    // The other side of the same chips: lost 100 + 600 = 700 against 600 won, a net of -100.
    EXPECT_EQ(character["chipsLost"].toLongLong(), 700);
}

TEST(ObservableTournamentHistory, DisplayNames) {
    // For a computer player a known id decides and the seat name is ignored.
    EXPECT_EQ(ObservableTournamentHistory::displayName("bot-ded-sneg", "Seat 3", true),
              QStringLiteral("Дед Снег"));
    // A person keeps the given name even when the id matches a computer character.
    EXPECT_EQ(ObservableTournamentHistory::displayName("bot:mira", "Маша", false), QStringLiteral("Маша"));
    // An id that belongs to no known character falls back to the given name.
    EXPECT_EQ(ObservableTournamentHistory::displayName("bot:nobody", "Никто", true), QStringLiteral("Никто"));
}
