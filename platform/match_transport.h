#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One participant of a match as the match service knows it. The service assigns and authenticates the id;
// a person's id never begins with "bot:", which names computer seats.
struct MatchPlayer {
    QString id;
    QString displayName;

    friend bool operator==(const MatchPlayer& left, const MatchPlayer& right) { return left.id == right.id; }
};

enum class MatchConnectionState { unknown, connected, disconnected };

// What a match reports to its one listener. Every call but shouldReinvite arrives on the main thread, never
// from inside a call into the transport; shouldReinvite may be asked on any thread and must answer at once.
class MatchListener {
public:
    virtual ~MatchListener() = default;
    // from is the sender as the service authenticated it, never taken from the data.
    virtual void matchReceivedData(const QByteArray& data, const MatchPlayer& from) = 0;
    virtual void matchConnectionChanged(const MatchPlayer& player, MatchConnectionState state) = 0;
    virtual void matchFailed(const QString& description) = 0;
    virtual bool matchShouldReinvite(const MatchPlayer& player) = 0;
};

// A running match of the platform's match service: the remote players, and reliable, ordered messages with
// their boundaries kept, for each pair of peers.
class MatchTransport {
public:
    MatchTransport() = default;
    MatchTransport(const MatchTransport&) = delete;
    MatchTransport& operator=(const MatchTransport&) = delete;
    virtual ~MatchTransport() = default;

    // The remote players in the service's order; the local player is not among them.
    virtual QList<MatchPlayer> players() const = 0;
    // Players the service is still looking for or waiting to join.
    virtual int expectedPlayerCount() const = 0;
    // Sends one message reliably to exactly these players; the error's description when it fails.
    virtual std::optional<QString> sendReliable(const QByteArray& data, const QList<MatchPlayer>& to) = 0;
    // The one listener; nullptr detaches, after which nothing more is reported.
    virtual void setListener(MatchListener* listener) = 0;
    virtual void disconnect() = 0;
};
