/*
 * Swaps the data folder root and restores the previous one before the temporary folder is deleted.
 */
#include "temporary_data_folder.h"

TemporaryDataFolder::TemporaryDataFolder()
    : previousRoot(DataFolder::root()) {
    DataFolder::setRootForTesting(folder.filePath(QStringLiteral("local.korvane.poker")));
}

TemporaryDataFolder::~TemporaryDataFolder() {
    DataFolder::setRootForTesting(previousRoot);
}
