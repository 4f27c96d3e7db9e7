#pragma once

#include "app_storage.h"

#include <QTemporaryDir>

// Points the shared app storage at a fresh, empty settings file for as long as it lives, then back.
class TemporaryAppStorage {
public:
    TemporaryAppStorage();
    TemporaryAppStorage(const TemporaryAppStorage&) = delete;
    TemporaryAppStorage& operator=(const TemporaryAppStorage&) = delete;
    ~TemporaryAppStorage();

    AppStorage& storage() const { return AppStorage::shared(); }
    QString file() const { return folder.filePath(QStringLiteral("app-storage.ini")); }

private:
    QTemporaryDir folder;
    QString previousFile;
};
