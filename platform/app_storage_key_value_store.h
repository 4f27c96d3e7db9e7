#pragma once

#include "app_storage.h"
#include "key_value_store.h"

// The game core's view of the app storage: text values under "club.*" keys, through the shared AppStorage
// so that every binding of a key sees a write at once.
class AppStorageKeyValueStore final : public KeyValueStore {
public:
    explicit AppStorageKeyValueStore(AppStorage& storage = AppStorage::shared());

    std::optional<std::string> text(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;

private:
    AppStorage& storage;
};
