/*
 * Reduces Qt's reachability to a signal saying usable or not. Nothing is emitted before start(),
 * which subscribes to changes and then queues a first report of the current value.
 */
#include "poker_network_path_monitor.h"

#include <QMetaObject>

PokerNetworkPathMonitor::PokerNetworkPathMonitor(QObject* parent)
    : QObject(parent) {}

void PokerNetworkPathMonitor::start() {
    // The instance is shared by the whole process, so a backend is loaded only if none is there;
    // loading can fail, hence the second look.
    if (QNetworkInformation::instance() == nullptr) {
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    if (information == nullptr) {
        report(true);
        return;
    }
    // Each call of start() adds a connection, so a second call would signal every change twice.
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                emit pathChanged(isSatisfied(reachability));
            });
    report(isSatisfied(information->reachability()));
}

bool PokerNetworkPathMonitor::isSatisfied(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
        return false;
    case QNetworkInformation::Reachability::Unknown:
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Online:
        return true;
    }
    return true;
}

// The first report arrives from the event loop, like every later one, never inside start().
void PokerNetworkPathMonitor::report(bool satisfied) {
    // With this as context, Qt drops the queued call if the monitor is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, satisfied] { emit pathChanged(satisfied); }, Qt::QueuedConnection);
}
