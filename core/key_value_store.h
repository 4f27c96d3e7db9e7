#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application's key-value settings ("club.*" keys) as the game core sees them; the Qt layer implements
// it over the shared app storage, tests with a map.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The text stored under key; none when the key holds nothing or no text.
    virtual std::optional<std::string> text(std::string_view key) const = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;
};
