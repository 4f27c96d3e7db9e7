/*
 * Checks when a network path monitor gives its first report and how it turns Qt's reachability
 * values into a plain usable or not usable answer.
 */
#include "poker_network_path_monitor.h"
#include "real_time_wait.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(PokerNetworkPathMonitor, FirstReportComesFromTheEventLoopNotFromStart) {
    PokerNetworkPathMonitor monitor;
    QSignalSpy reports(&monitor, &PokerNetworkPathMonitor::pathChanged);
    monitor.start();
    EXPECT_EQ(reports.count(), 0);
    ASSERT_TRUE(reports.wait(realTimeDeadlineMilliseconds));
    EXPECT_EQ(reports.count(), 1);
    // Without a Qt network information backend there is nothing to ask, so the single report has
    // to call the path usable; otherwise uploads would stay held back on such a system.
    if (QNetworkInformation::instance() == nullptr) {
        EXPECT_TRUE(reports.front().front().toBool());
    }
}

// Only a path known to reach no further than this machine holds uploads back; an unknown one is tried.
TEST(PokerNetworkPathMonitor, ReachabilityCountsAsUsableUnlessItIsKnownToBeCutOff) {
    using Reachability = QNetworkInformation::Reachability;
    const std::pair<Reachability, bool> cases[] = {
        {Reachability::Unknown, true}, {Reachability::Disconnected, false}, {Reachability::Local, false},
        {Reachability::Site, true},    {Reachability::Online, true},
    };
    for (const auto& [reachability, satisfied] : cases) {
        EXPECT_EQ(PokerNetworkPathMonitor::isSatisfied(reachability), satisfied)
            << static_cast<int>(reachability);
    }
}
