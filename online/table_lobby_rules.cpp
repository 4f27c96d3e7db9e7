/*
 * Derives the lobby's listing, button states and line texts from its arguments and the table
 * catalogue, holding no state of its own. Typed text is parsed to a 64-bit number and then looked
 * up in the catalogue. Button decisions combine the search flag with the online-play restriction,
 * which spares tables that seat only bots. Most texts pass through clubText, while symbols and
 * identifiers are built as plain strings.
 */
#include "table_lobby_rules.h"

#include "club_text.h"
#include "poker_tournament_lobby.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>

namespace {

// A mixed table counts as one with people, so the online restriction applies to it too.
bool hasPeople(const PokerOnlineTable& table) {
    return table.mode != PokerOnlineSeatMode::bots;
}

// A signed-out player is not restricted: the restriction needs a sign-in that comes without
// multiplayer permission, so signing out does not disable the seat or invite buttons.
bool onlinePlayRestricted(const TableLobbyRules::Service& service) {
    return service.signedIn && !service.multiplayerAllowed;
}

std::optional<std::int64_t> parsedInteger(const QString& text) {
    static const QRegularExpression pattern{QStringLiteral("^[+-]?[0-9]+$")};
    // Checked before the plus sign is cut off, so "+-5" fails here instead of turning into "-5".
    // It also leaves only ASCII characters, which toLatin1 keeps unchanged.
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    // from_chars takes a minus sign but no plus sign.
    const QByteArray digits = (text.startsWith(u'+') ? text.mid(1) : text).toLatin1();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    // A number beyond 64 bits sets the error. The end check demands that the whole text was used,
    // which also rejects a final newline that "$" lets through.
    if (error != std::errc{} || end != digits.constData() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<PokerOnlineTable> TableLobbyRules::listedTables(PokerOnlineTableKind kind,
                                                            PokerOnlineSeatMode composition) {
    std::vector<PokerOnlineTable> tables;
    for (const PokerOnlineTable& table : PokerOnlineTable::all()) {
        if (table.kind == kind && table.mode == composition) {
            tables.push_back(table);
        }
    }
    return tables;
}

std::optional<PokerOnlineTable> TableLobbyRules::typedTableNumber(const QString& text) {
    // " +12 " gives 12, while "12a", "1 2" and blank text give no number and so no table.
    const auto number = parsedInteger(text.trimmed());
    if (!number) {
        return std::nullopt;
    }
    return PokerOnlineTable::withNumber(*number);
}

std::vector<std::int64_t> TableLobbyRules::refreshKey(bool multiplayerAllowed,
                                                      const std::vector<PokerOnlineTable>& tables) {
    // The permission comes first, so a change of it alone gives a new key. With multiplayer
    // allowed and ids 4 and 7 the key is 1, 4, 7; without it, 0, 4, 7.
    std::vector<std::int64_t> key{multiplayerAllowed ? 1 : 0};
    for (const PokerOnlineTable& table : tables) {
        key.push_back(table.id());
    }
    return key;
}

std::int64_t TableLobbyRules::smallBlind(const PokerOnlineTable& table) {
    return table.baseSmallBlind();
}

bool TableLobbyRules::joinByNumberEnabled(const std::optional<PokerOnlineTable>& typed,
                                          const Service& service) {
    // The restriction is not consulted here, so this button can be enabled for a table whose own
    // seat button is not.
    return typed.has_value() && !service.searching;
}

bool TableLobbyRules::inviteEnabled(const Service& service) {
    return !service.searching && !onlinePlayRestricted(service);
}

bool TableLobbyRules::seatEnabled(const PokerOnlineTable& table, const Service& service) {
    // A running search blocks every seat, bots tables included; the restriction matters only after
    // that.
    if (service.searching) {
        return false;
    }
    return !hasPeople(table) || !onlinePlayRestricted(service);
}

bool TableLobbyRules::refreshShown(PokerOnlineSeatMode composition, const Service& service) {
    return composition != PokerOnlineSeatMode::bots && service.multiplayerAllowed;
}

QString TableLobbyRules::headerName(bool signedIn, const QString& displayName) {
    return signedIn ? displayName : QStringLiteral("Game Center");
}

QString TableLobbyRules::titleText(const PokerOnlineTable& table) {
    // QString::number adds no group separators, unlike the grouped amounts in the blinds and stack
    // lines.
    return clubText(QStringLiteral("Стол №%1"), {QString::number(table.number)});
}

QString TableLobbyRules::blindsText(const PokerOnlineTable& table) {
    // The big blind is twice the small one, so a small blind of 50 is shown with 100.
    return clubText(QStringLiteral("Блайнды %1/%2"),
                    {groupedInteger(smallBlind(table)), groupedInteger(bigBlind(table))});
}

QString TableLobbyRules::stackText(const PokerOnlineTable& table) {
    return clubText(QStringLiteral("Стартовый стек · %1"), {groupedInteger(table.startingStack)});
}

QString TableLobbyRules::seatsText(PokerOnlineSeatMode mode) {
    switch (mode) {
    case PokerOnlineSeatMode::bots:
        return clubText(QStringLiteral("4 бота"));
    case PokerOnlineSeatMode::humans:
        return clubText(QStringLiteral("До 4 игроков"));
    case PokerOnlineSeatMode::mixed:
        return clubText(QStringLiteral("2 места для игроков · 2 бота"));
    }
    // Reached only by a value outside the three modes. Having no default case lets a compiler warn
    // when a new mode is not handled.
    return {};
}

QString TableLobbyRules::seatsSymbol(PokerOnlineSeatMode mode) {
    switch (mode) {
    case PokerOnlineSeatMode::bots:
        return QStringLiteral("cpu");
    case PokerOnlineSeatMode::humans:
        return QStringLiteral("person.3");
    case PokerOnlineSeatMode::mixed:
        return QStringLiteral("person.2");
    }
    return {};
}

QString TableLobbyRules::botNames(const QString& avatar, const PokerOnlineTable& table) {
    if (hasPeople(table)) {
        return {};
    }
    // An empty avatar is passed on as no avatar at all, not as an empty identifier.
    const auto avatarID = avatar.isEmpty() ? std::nullopt : std::optional<std::string>{avatar.toStdString()};
    QStringList names;
    for (const ClubMember& member : PokerTournamentLobby::botOpponents(avatarID, table)) {
        names.append(clubText(QString::fromStdString(member.nameResource)));
    }
    // The default locale chooses the separators and the word before the last name.
    return QLocale().createSeparatedList(names);
}

QString TableLobbyRules::waitingText(const PokerOnlineTable& table, std::optional<int> count) {
    // An unknown count and a count of zero look alike: the line is empty in both cases.
    if (!hasPeople(table) || !count || *count <= 0) {
        return {};
    }
    return clubText(QStringLiteral("Недавние запросы · %1"), {groupedInteger(*count)});
}

QString TableLobbyRules::searchText(const PokerOnlineTable& table) {
    return clubText(QStringLiteral("Стол №%1 · Ищем игроков"), {QString::number(table.number)});
}

QString TableLobbyRules::joinIdentifier(const PokerOnlineTable& table) {
    return QStringLiteral("poker.lobby.join.%1").arg(table.number);
}
