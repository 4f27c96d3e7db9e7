/*
 * Ties the StorageFolder operations to one directory path, which the constructor takes and path()
 * hands out read-only. Queries are const and answer with a bool or an optional; create and write
 * return a std::error_code that the caller has to check.
 */
#pragma once

#include "storage_folder.h"

#include <filesystem>

// A StorageFolder on the local file system; writes go through writeFileAtomically.
class DiskFolder final : public StorageFolder {
public:
    explicit DiskFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    bool exists() const override;
    std::optional<std::vector<std::string>> entryNames() const override;
    std::optional<std::string> read(const std::string& name, std::size_t maximumBytes) const override;
    bool contains(const std::string& name) const override;
    std::error_code create() override;
    std::error_code write(const std::string& name, std::string_view bytes) override;

private:
    std::filesystem::path path_;
};
