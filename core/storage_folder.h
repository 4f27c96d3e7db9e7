#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A folder of stored files, addressed by plain file names. The disk implementation is DiskFolder; tests
// replace it to see failures that a real file system would not give them on demand.
class StorageFolder {
public:
    virtual ~StorageFolder() = default;

    // False when nothing at all exists at the folder's path.
    virtual bool exists() const = 0;

    // Names of the folder's entries that are not hidden, in the order the file system lists them; none
    // when the folder cannot be listed.
    virtual std::optional<std::vector<std::string>> entryNames() const = 0;

    // The whole content of a file; none when it cannot be read or is larger than maximumBytes.
    virtual std::optional<std::string> read(const std::string& name, std::size_t maximumBytes) const = 0;

    // True when something, of any kind, exists under the name.
    virtual bool contains(const std::string& name) const = 0;

    // Creates the folder with any missing parents; succeeds when it exists already.
    virtual std::error_code create() = 0;

    // Replaces the file's content atomically.
    virtual std::error_code write(const std::string& name, std::string_view bytes) = 0;
};
