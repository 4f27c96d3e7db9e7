#include "qt_scheduler.h"
#include "real_time_wait.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace std::chrono_literals;

// The real timers, briefly: waits run from the event loop in due order, a cancelled one never.
TEST(QtSchedulerTest, RunsWaitsFromTheEventLoopInDueOrderAndDropsCancelledOnes) {
    QtScheduler scheduler;
    std::vector<int> order;
    scheduler.after(30ms, [&] { order.push_back(3); });
    const auto cancelled = scheduler.after(10ms, [&] { order.push_back(99); });
    scheduler.after(0ms, [&] { order.push_back(1); });
    scheduler.after(20ms, [&] { order.push_back(2); });
    scheduler.cancel(cancelled);
    EXPECT_TRUE(order.empty()) << "nothing runs inside after()";
    EXPECT_TRUE(waitInRealTime([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(scheduler.isPending(cancelled));
}
