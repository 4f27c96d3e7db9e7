#pragma once

#include "match_transport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// Peers of one match in one process, for tests. Everything sent or reported waits in one first-in,
// first-out queue until the test delivers it, so a test decides when each peer hears what. Senders are
// identified by the network itself, as a real service does.
class InMemoryMatchNetwork {
public:
    struct Sent {
        QString from;
        QList<QString> to;
        QByteArray data;
    };

    InMemoryMatchNetwork();
    InMemoryMatchNetwork(const InMemoryMatchNetwork&) = delete;
    InMemoryMatchNetwork& operator=(const InMemoryMatchNetwork&) = delete;
    ~InMemoryMatchNetwork();

    // A peer with its own transport; it takes part once a match is formed with it or it joins.
    std::shared_ptr<MatchTransport> addPeer(const MatchPlayer& player);
    std::shared_ptr<MatchTransport> transport(const QString& id) const;

    // These peers form the match, each seeing the others as connected players; nothing is reported.
    void formMatch(const QList<QString>& ids, int expectedPlayerCount = 0);
    void setExpectedPlayerCount(int count);

    // A peer comes into the match (first time or again): the others are told it connected.
    void reconnect(const QString& id);
    // A peer drops out: the others are told it disconnected; what it sends from now on goes nowhere.
    void disconnect(const QString& id);
    // The peer's match fails.
    void fail(const QString& id);
    // The next send of this peer reports a failure and delivers nothing.
    void failNextSend(const QString& id);
    // The service asks a peer's listener at once whether a dropped player should be invited back; false
    // without a listener.
    bool askReinvite(const QString& peer, const QString& about);
    // Raw bytes to a peer, as if from another.
    void inject(const QString& to, const QString& from, const QByteArray& data);

    // Delivers queued reports one at a time, including those that deliveries cause; returns how many.
    std::size_t deliverAll();
    // Delivers the first queued report; false when nothing waits.
    bool deliverNext();
    std::size_t pendingCount() const { return queue.size(); }

    const std::vector<Sent>& log() const { return sent; }
    void clearLog() { sent.clear(); }
    // The messages in the log that one peer sent to another.
    std::vector<QByteArray> sentBetween(const QString& from, const QString& to) const;

    bool isConnected(const QString& id) const { return connected.contains(id); }
    bool hasListener(const QString& id) const;
    int disconnectCalls(const QString& id) const;

private:
    class Transport;
    struct Report {
        enum class Kind { data, connection, failure };
        Kind kind = Kind::data;
        QString to;
        QString about;
        QByteArray data;
        MatchConnectionState state = MatchConnectionState::unknown;
    };

    friend class Transport;

    QList<MatchPlayer> playersSeenBy(const QString& id) const;
    std::optional<QString> send(const QString& from, const QByteArray& data, const QList<MatchPlayer>& to);
    void leave(const QString& id);
    void tellOthers(const QString& id, MatchConnectionState state);
    MatchPlayer player(const QString& id) const;

    std::map<QString, std::shared_ptr<Transport>> peers;
    std::vector<QString> order;
    std::set<QString> connected;
    std::set<QString> failingSends;
    int expected = 0;
    std::deque<Report> queue;
    std::vector<Sent> sent;
};
