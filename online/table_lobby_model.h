#pragma once

#include "keyed_task.h"
#include "poker_game_center.h"
#include "table_lobby_rows.h"
#include "table_lobby_rules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <vector>

// The table lobby ("Столы"): its own choices (kind, composition, the typed number) and everything it
// shows and decides, over the service facade. While shown it keeps the request counts of the listed
// tables fresh; when it stops being shown without a running table, it cancels the search.
class TableLobbyModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PokerGameCenter* center READ center WRITE setCenter NOTIFY centerChanged FINAL)
    // Raw values of PokerOnlineTableKind and PokerOnlineSeatMode, which are also the segments' indices.
    Q_PROPERTY(int kind READ kindValue WRITE setKindValue NOTIFY choiceChanged FINAL)
    Q_PROPERTY(int composition READ compositionValue WRITE setCompositionValue NOTIFY choiceChanged FINAL)
    Q_PROPERTY(QString tableNumber READ tableNumber WRITE setTableNumber NOTIFY tableNumberChanged FINAL)
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged FINAL)

    Q_PROPERTY(QStringList kindTitles READ kindTitles CONSTANT FINAL)
    Q_PROPERTY(QStringList compositionTitles READ compositionTitles CONSTANT FINAL)
    Q_PROPERTY(QString headerName READ headerName NOTIFY serviceChanged FINAL)
    Q_PROPERTY(bool restrictionShown READ restrictionShown NOTIFY serviceChanged FINAL)
    Q_PROPERTY(bool signInShown READ signInShown NOTIFY serviceChanged FINAL)
    Q_PROPERTY(bool searchShown READ searchShown NOTIFY serviceChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText NOTIFY serviceChanged FINAL)
    Q_PROPERTY(QString searchPlayerName READ searchPlayerName NOTIFY serviceChanged FINAL)
    // One map per listed table: number, title, blinds, stack, seats, seatsSymbol, botNames, invites,
    // inviteEnabled, seatEnabled, waiting, joinIdentifier.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
    // The same rows for a Repeater, changed in place while the listed tables stay.
    Q_PROPERTY(TableLobbyRows* rowModel READ rowModel CONSTANT FINAL)
    Q_PROPERTY(bool joinEnabled READ joinEnabled NOTIFY joinChanged FINAL)
    Q_PROPERTY(bool refreshShown READ refreshShown NOTIFY serviceChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY serviceChanged FINAL)

public:
    explicit TableLobbyModel(QObject* parent = nullptr);
    // For tests: the refresh task's scheduler.
    TableLobbyModel(Scheduler& scheduler, QObject* parent = nullptr);
    ~TableLobbyModel() override;

    PokerGameCenter* center() const { return center_; }
    void setCenter(PokerGameCenter* value);
    PokerOnlineTableKind kind() const { return kind_; }
    void setKind(PokerOnlineTableKind value);
    PokerOnlineSeatMode composition() const { return composition_; }
    void setComposition(PokerOnlineSeatMode value);
    const QString& tableNumber() const { return tableNumber_; }
    void setTableNumber(const QString& value);
    bool isShown() const { return shown; }
    void setShown(bool value);

    std::vector<PokerOnlineTable> listedTables() const;
    std::optional<PokerOnlineTable> typedTable() const;
    std::vector<std::int64_t> refreshKey() const;

    // A row's "Сесть за стол": a bots table opens offline, a table with people goes to the facade.
    Q_INVOKABLE void sitAtTable(qint64 number);
    // "Присоединиться": the lists switch to the typed table's group, then it is taken as a seat.
    Q_INVOKABLE void joinByNumber();
    Q_INVOKABLE void invitePlayers(qint64 number);
    // "Войти в Game Center": no sign-in here, only the reason why.
    Q_INVOKABLE void signIn();
    // "Обновить": a refresh of its own that closing the lobby does not stop.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void cancelSearch();
    Q_INVOKABLE void openStandings() { emit showStandings(); }

    QStringList kindTitles() const;
    QStringList compositionTitles() const;
    QString headerName() const;
    bool restrictionShown() const;
    bool signInShown() const;
    bool searchShown() const;
    QString searchText() const;
    QString searchPlayerName() const;
    QVariantList rows() const;
    TableLobbyRows* rowModel() { return &rowList; }
    bool joinEnabled() const;
    bool refreshShown() const;
    QString errorText() const;

signals:
    void centerChanged();
    void choiceChanged();
    void tableNumberChanged();
    void shownChanged();
    void serviceChanged();
    void rowsChanged();
    void joinChanged();
    // What the lobby's host does: open the offline table at this catalogue table, or the standings.
    void openBotTable(qint64 tableNumber);
    void showStandings();

private:
    TableLobbyRules::Service service() const;
    QVariantMap row(const PokerOnlineTable& table, const TableLobbyRules::Service& service) const;
    void centerStateChanged();
    void updateRefresh();
    void takeSeat(const PokerOnlineTable& table);
    void close();

    int kindValue() const { return static_cast<int>(rawValue(kind_)); }
    void setKindValue(int value);
    int compositionValue() const { return static_cast<int>(rawValue(composition_)); }
    void setCompositionValue(int value);

    QPointer<PokerGameCenter> center_;
    PokerOnlineTableKind kind_ = PokerOnlineTableKind::tournament;
    PokerOnlineSeatMode composition_ = PokerOnlineSeatMode::humans;
    QString tableNumber_;
    bool shown = false;
    KeyedTask<std::vector<std::int64_t>> refreshTask;
    TableLobbyRows rowList;
};
