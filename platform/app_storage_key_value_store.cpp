/*
 * Adapts the app storage to the core's text store, converting keys and values from UTF-8 to
 * QString on writing and texts back to UTF-8 on reading.
 */
#include "app_storage_key_value_store.h"

namespace {

QString keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

AppStorageKeyValueStore::AppStorageKeyValueStore(AppStorage& appStorage)
    : storage(appStorage) {}

std::optional<std::string> AppStorageKeyValueStore::text(std::string_view key) const {
    const QString name = keyText(key);
    if (!storage.contains(name)) {
        return std::nullopt;
    }
    const QVariant value = storage.value(name);
    // A stored value of another type, such as a number, reads as absent and is not converted.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void AppStorageKeyValueStore::setText(std::string_view key, std::string_view value) {
    storage.setValue(keyText(key), keyText(value));
}
