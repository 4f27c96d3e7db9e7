#pragma once

#include <QString>
#include <filesystem>

// The program's folder of data files: the generic data location + "local.korvane.poker". Nothing is
// created by asking for a path; every writer creates the folder it writes into with its parents
// (createFolder) right before writing.
class DataFolder {
public:
    static QString root();
    // root() + "/" + relativePath, for a file or a folder inside the data folder.
    static QString path(const QString& relativePath);
    static std::filesystem::path filesystemPath(const QString& relativePath);
    // Creates root()/relativeFolder with its parents; true when it exists afterwards.
    static bool createFolder(const QString& relativeFolder = {});

    // Tests point the data folder at a temporary one; an empty text returns to the standard location.
    static void setRootForTesting(const QString& folder);
};
