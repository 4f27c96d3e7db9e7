#pragma once

#include <QTest>
#include <chrono>
#include <utility>

// How long a test waits for what happens in real time (a loopback exchange, the secret store, a child
// process, a window's frame, the display's pointer): so far above what it takes even on a busy machine
// that only a fault reaches it. Everything the program itself times runs on the manual scheduler, and
// animations on the stepped animation driver, instead.
inline constexpr std::chrono::milliseconds realTimeDeadline{std::chrono::minutes{1}};
inline constexpr int realTimeDeadlineMilliseconds = static_cast<int>(realTimeDeadline.count());

// Polls condition from the event loop until it holds; false at the deadline.
template <typename Condition>
[[nodiscard]] bool waitInRealTime(Condition condition) {
    return QTest::qWaitFor(std::move(condition), realTimeDeadlineMilliseconds);
}
