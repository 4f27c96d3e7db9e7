#pragma once

#include "observable_tournament_history.h"
#include "poker_tournament_result.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QByteArray>
#include <QLocale>
#include <ctime>
#include <memory>

// A small tournament history in a temporary data folder, read in Russian in Tokyo time (UTC+9, no
// daylight saving), so that dates and grouped numbers are what a player there sees.
class TournamentHistoryFixture {
public:
    static constexpr auto oldestID = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
    static constexpr auto middleID = "6B29FC40-CA47-1067-B31D-00DD010662DA";
    static constexpr auto newestID = "9A4C1E2B-7D3F-4B8A-8E21-5C6D7E8F9A0B";

    TournamentHistoryFixture()
        : previousLocale(QLocale())
        , previousZone(qgetenv("TZ")) {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        history = std::make_unique<ObservableTournamentHistory>();
    }
    TournamentHistoryFixture(const TournamentHistoryFixture&) = delete;
    TournamentHistoryFixture& operator=(const TournamentHistoryFixture&) = delete;
    ~TournamentHistoryFixture() {
        history.reset();
        QLocale::setDefault(previousLocale);
        if (previousZone.isNull()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", previousZone);
        }
        tzset();
    }

    static PokerTournamentResult result(const char* id, std::int64_t unixSeconds,
                                        std::vector<PokerTournamentResult::Standing> standings,
                                        std::optional<std::int64_t> table) {
        return {*Uuid::parse(id), SystemTime{std::chrono::seconds{unixSeconds}}, 12, std::move(standings),
                table};
    }

    // Oldest first: a computer winner at table 101 (2026-05-03 09:05 UTC), a person's win without a table
    // (2026-12-25 23:30 UTC, already the 26th in Tokyo), a result without a place 1.
    void recordThree() {
        history->record(
            result(oldestID, 1777799100,
                   {{"bot:mira", "Seat 2", true, 1, 1500, 500, 0}, {"me", "Аня", false, 2, 0, 0, 0}}, 101));
        history->record(result(middleID, 1798241400,
                               {{"me", "<b>Аня</b>", false, 1, 3000, 1234, 56},
                                {"guest-b", "Борис", false, 2, 0, 0, 0},
                                {"guest-a", "Алла", false, 3, 0, 0, 0}},
                               std::nullopt));
        history->record(
            result(newestID, 1798245000,
                   {{"bot:mira", "Seat 2", true, 2, 900, 0, 10}, {"bot-buran", "Seat 3", true, 2, 0, 10, 0}},
                   std::nullopt));
    }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    std::unique_ptr<ObservableTournamentHistory> history;

private:
    QLocale previousLocale;
    QByteArray previousZone;
};
