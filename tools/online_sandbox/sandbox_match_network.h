#pragma once

#include "match_transport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

// Peers of one match inside one process that talk at once: every message and connection report is posted
// to the event loop and delivered in order, never from inside the call that caused it, as a real service
// does. The network itself names the sender of every message.
class SandboxMatchNetwork {
public:
    SandboxMatchNetwork() = default;
    SandboxMatchNetwork(const SandboxMatchNetwork&) = delete;
    SandboxMatchNetwork& operator=(const SandboxMatchNetwork&) = delete;
    ~SandboxMatchNetwork();

    // A player of the match, connected from the start; add every player before making the match objects.
    std::shared_ptr<MatchTransport> join(const MatchPlayer& player);

private:
    class Transport;

    QList<MatchPlayer> playersSeenBy(const QString& id) const;
    void deliver(const QString& to, const QByteArray& data, const MatchPlayer& from);
    // The player leaves for good; the others hear that it disconnected.
    void leave(const QString& id);
    void post(std::function<void()> work);

    QObject context;
    std::map<QString, std::shared_ptr<Transport>> transports;
};
