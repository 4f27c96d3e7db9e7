#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// The daily chip grant: 500 chips the first time ever, then 100 on every calendar day on which the window
// becomes active. A day is known by its text "year-month-day" without leading zeros, compared as text, so
// any other stored form counts as another day.
struct LobbyDailyGrant {
    static constexpr std::int64_t firstAmount = 500;
    static constexpr std::int64_t laterAmount = 100;

    std::int64_t amount = 0;
    std::int64_t balance = 0;
    QString day;

    // The grant due today, none when today's was made. The balance stops at the largest 64-bit value.
    static std::optional<LobbyDailyGrant> due(const QString& lastLoginDay, std::int64_t balance,
                                              const QString& today);

    // 7 March 2025 gives "2025-3-7".
    static QString dayText(QDate date);

    friend bool operator==(const LobbyDailyGrant&, const LobbyDailyGrant&) = default;
};
