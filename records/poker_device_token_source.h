#pragma once

#include <QString>
#include <functional>
#include <optional>

// Where upload requests get the device token from. The answer always comes later from the event loop;
// an absent token means the secret store could not read, make or keep it.
class PokerDeviceTokenSource {
public:
    using Completion = std::function<void(const std::optional<QString>& token)>;

    virtual ~PokerDeviceTokenSource() = default;
    virtual void requestToken(Completion completion) = 0;
};
