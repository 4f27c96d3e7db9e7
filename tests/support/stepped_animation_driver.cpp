#include "stepped_animation_driver.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr std::chrono::minutes longestAnimation{1};
SteppedAnimationDriver* installed = nullptr;

} // namespace

SteppedAnimationDriver::SteppedAnimationDriver() {
    // The animation system reads elapsed() as the time since the driver last started.
    connect(this, &QAnimationDriver::started, this, [this] { sinceStart = 0; });
    install();
    installed = this;
}

SteppedAnimationDriver::~SteppedAnimationDriver() {
    installed = nullptr;
}

SteppedAnimationDriver& SteppedAnimationDriver::shared() {
    Q_ASSERT(installed != nullptr);
    return *installed;
}

void SteppedAnimationDriver::run(std::chrono::milliseconds span) {
    QCoreApplication::processEvents();
    for (auto left = span; left > std::chrono::milliseconds::zero(); left -= frame) {
        sinceStart += std::min(left, frame).count();
        if (isRunning()) {
            advance();
        }
        QCoreApplication::processEvents();
    }
}

bool SteppedAnimationDriver::runToEnd() {
    // An animation just started reaches the driver through two queued calls, which the first frame lets
    // through.
    auto ran = std::chrono::milliseconds::zero();
    do {
        run(frame);
        ran += frame;
    } while (isRunning() && ran < longestAnimation);
    return !isRunning();
}

qint64 SteppedAnimationDriver::elapsed() const {
    return sinceStart;
}
