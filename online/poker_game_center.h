#pragma once

#include "matchmaker.h"
#include "poker_online_match.h"
#include "poker_online_table.h"
#include "uuid.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqml.h>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

// The one way to the platform's match service: the local player's state for the table lobby, automatic
// searches and the invitation sheet for the tables with people, the recent request counts, and the one
// running online table. At most one search, one sheet or one table is under way at a time.
class PokerGameCenter : public QObject, private MatchmakerSheet::Delegate {
    Q_OBJECT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged FINAL)
    Q_PROPERTY(bool multiplayerAllowed READ multiplayerAllowed NOTIFY multiplayerAllowedChanged FINAL)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged FINAL)
    // "" while there is no failure to tell.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)
    Q_PROPERTY(PokerOnlineMatch* onlineMatch READ onlineMatch NOTIFY onlineMatchChanged FINAL)
    // The searched table's number, id, kind, mode and starting stack; undefined while no search runs.
    Q_PROPERTY(QVariant searchingTable READ searchingTableValue NOTIFY searchingTableChanged FINAL)
    // Recent request count by table id (as text).
    Q_PROPERTY(QVariantMap waiting READ waitingValue NOTIFY waitingChanged FINAL)
    // {id, controller}: the sheet to show and the service's object in it; undefined while none is shown.
    Q_PROPERTY(QVariant sheet READ sheetValue NOTIFY sheetChanged FINAL)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY avatarChanged FINAL)

public:
    // A sheet the app shows as it is; a new id for every sheet.
    struct Sheet {
        Uuid id;
        std::shared_ptr<MatchmakerSheet> controller;
    };

    // What every match made here takes from the program, for the local player.
    using EnvironmentMaker = std::function<PokerOnlineMatch::Environment(const MatchPlayer& localPlayer)>;

    static constexpr auto unavailableText =
        "Game Center is available in the TestFlight and App Store versions.";
    static constexpr auto searchFailedText = "Не удалось подключиться к столу. Попробуйте ещё раз.";
    static constexpr auto sheetUnavailableText = "Game Center не удалось открыть поиск игроков.";

    PokerGameCenter(std::shared_ptr<Matchmaker> matchmaker, EnvironmentMaker makeEnvironment,
                    QObject* parent = nullptr);
    ~PokerGameCenter() override;

    // The app's instance for QML; until the app installs one, one on the unavailable service.
    static PokerGameCenter& shared();
    static void setShared(PokerGameCenter* instance);

    // The request for a table: 2 players at least, 2 at most at a mixed table and 4 otherwise, the
    // table's id as the player group, and the invitation text.
    static MatchRequest matchRequest(const PokerOnlineTable& table);

    bool signedIn() const { return localPlayer.signedIn; }
    bool multiplayerAllowed() const { return localPlayer.multiplayerAllowed; }
    QString displayName() const { return localPlayer.displayName; }
    const std::optional<QString>& error() const { return error_; }
    PokerOnlineMatch* onlineMatch() const { return onlineMatch_; }
    const std::optional<PokerOnlineTable>& searchingTable() const { return searchingTable_; }
    const std::map<std::int64_t, int>& waiting() const { return waiting_; }
    const std::optional<Sheet>& sheet() const { return sheet_; }
    const std::optional<PokerOnlineTable>& joiningTable() const { return joiningTable_; }
    bool isSearching() const { return searchGeneration != 0; }
    const QString& avatar() const { return avatar_; }

    void setAvatar(const QString& value);
    void setError(std::optional<QString> value);

    // The table lobby's calls.
    void joinTable(const PokerOnlineTable& table);
    void invitePlayers(const PokerOnlineTable& table);
    Q_INVOKABLE void cancelSearch();
    // Asks the count of every listed table with people, one after the other; stops after the query in
    // flight once cancelled() is true. Returns at once while multiplayer is not allowed.
    void refreshWaiting(const std::vector<PokerOnlineTable>& tables, std::function<bool()> cancelled = {});

    // The app shell's calls.
    Q_INVOKABLE void sheetDismissed();
    Q_INVOKABLE void leaveOnlineMatch();

    // The local player accepted an invitation: the sheet of its match, for a catalogue table with people.
    void playerDidAcceptInvite(const MatchInvitation& invitation);

signals:
    void signedInChanged();
    void multiplayerAllowedChanged();
    void displayNameChanged();
    void errorChanged();
    void onlineMatchChanged();
    void searchingTableChanged();
    void waitingChanged();
    void sheetChanged();
    void avatarChanged();

private:
    struct Refresh;

    // MatchmakerSheet::Delegate
    void matchmakerSheetCancelled(MatchmakerSheet& sheet) override;
    void matchmakerSheetFailed(MatchmakerSheet& sheet, const QString& description) override;
    void matchmakerSheetFoundMatch(MatchmakerSheet& sheet, std::shared_ptr<MatchTransport> match) override;

    void searchFinished(std::uint64_t generation, Matchmaker::MatchResult result);
    void showSheet(std::shared_ptr<MatchmakerSheet> controller, const PokerOnlineTable& table);
    void closeSheet();
    bool isShown(const MatchmakerSheet& sheet) const;
    void startMatch(std::shared_ptr<MatchTransport> match, const PokerOnlineTable& table);
    void queryNext(std::shared_ptr<Refresh> refresh);
    void setWaiting(std::int64_t tableID, std::optional<int> count);
    void setSearchingTable(std::optional<PokerOnlineTable> value);

    QVariant searchingTableValue() const;
    QVariantMap waitingValue() const;
    QVariant sheetValue() const;
    QString errorText() const { return error_.value_or(QString()); }

    std::shared_ptr<Matchmaker> matchmaker;
    EnvironmentMaker makeEnvironment;
    MatchLocalPlayer localPlayer;

    std::optional<QString> error_;
    PokerOnlineMatch* onlineMatch_ = nullptr;
    std::optional<PokerOnlineTable> searchingTable_;
    std::map<std::int64_t, int> waiting_;
    std::optional<Sheet> sheet_;
    std::optional<PokerOnlineTable> joiningTable_;
    // The running search's number; 0 while none runs. A completion for another number is stale.
    std::uint64_t searchGeneration = 0;
    std::uint64_t lastSearchGeneration = 0;
    QString avatar_;
};

// QML's PokerGameCenter singleton is the app's instance. Qt 6.4 builds a singleton of its own from a
// default constructor and ignores create() on the class itself; a foreign registration always uses it.
struct PokerGameCenterForeign {
    Q_GADGET
    QML_FOREIGN(PokerGameCenter)
    QML_NAMED_ELEMENT(PokerGameCenter)
    QML_SINGLETON

public:
    static PokerGameCenter* create(QQmlEngine*, QJSEngine*);
};
