#pragma once

#include "data_folder.h"

#include <QTemporaryDir>

// Points the data folder at <temporary folder>/local.korvane.poker (not created) while it lives.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    QString root() const { return DataFolder::root(); }
    // The temporary folder that holds the data folder.
    QString parent() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QString previousRoot;
};
