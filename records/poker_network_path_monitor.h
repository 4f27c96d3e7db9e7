#pragma once

#include <QNetworkInformation>
#include <QObject>

// Whether the network can be used for uploads: reports once soon after start, then on every change. The
// system's reachability is only a hint; without a reachability backend the network counts as usable, or
// uploads would never begin on such a machine.
class PokerNetworkPathMonitor : public QObject {
    Q_OBJECT

public:
    explicit PokerNetworkPathMonitor(QObject* parent = nullptr);

    void start();

    static bool isSatisfied(QNetworkInformation::Reachability reachability);

signals:
    void pathChanged(bool satisfied);

private:
    void report(bool satisfied);
};
