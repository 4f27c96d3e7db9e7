/*
 * Saves the settings file in use before switching, so nested instances must end in reverse order.
 */
#include "temporary_app_storage.h"

TemporaryAppStorage::TemporaryAppStorage()
    : previousFile(AppStorage::shared().settingsFile()) {
    AppStorage::shared().useSettingsFile(file());
}

TemporaryAppStorage::~TemporaryAppStorage() {
    AppStorage::shared().useSettingsFile(previousFile);
}
