/*
 * Gives access to the files of one folder by name. Listing and reading answer with no value on any
 * failure, while create and write return an error code. Reading is bounded by the caller's limit,
 * and writing goes through writeFileAtomically, whose hidden temporary files entryNames leaves
 * out. Nothing is cached, so each call sees the disk as it is at that moment.
 */
#include "disk_folder.h"

#include "atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A link is reported as itself, so exists and contains also count a link whose target is gone. The
// error is dropped, since the returned status is all the callers use.
std::filesystem::file_status statusWithoutFollowing(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored);
}

// Opened without blocking, so a named pipe at the name is refused by the type check instead of waiting
// for a writer; reads of regular files are unaffected.
class ReadDescriptor {
public:
    explicit ReadDescriptor(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    // Two copies would both close the same descriptor.
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads until the end of the file, refusing it as soon as it proves larger than the limit (it may grow
// after its size was looked at).
std::optional<std::string> readAtMost(int descriptor, std::size_t maximumBytes) {
    std::string content;
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        // Tested before appending, so content never outgrows the limit. With a limit of 100000, a
        // first block of 65536 fits and a second of 40000 is refused; a file of exactly 100000
        // bytes passes.
        if (content.size() + static_cast<std::size_t>(count) > maximumBytes) {
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

DiskFolder::DiskFolder(std::filesystem::path path)
    : path_(std::move(path)) {}

bool DiskFolder::exists() const {
    return std::filesystem::exists(statusWithoutFollowing(path_));
}

// No value means the folder could not be read, an empty list that it has no visible entries. The
// names come in the directory's own order, unsorted.
std::optional<std::vector<std::string>> DiskFolder::entryNames() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(path_, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const std::filesystem::directory_iterator end; entries != end; entries.increment(error)) {
        if (error) {
            return std::nullopt;
        }
        std::string name = entries->path().filename().string();
        if (!name.starts_with('.')) {
            names.push_back(std::move(name));
        }
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops before its
    // own check can run. Without this one a partial list would pass for a complete one.
    if (error) {
        return std::nullopt;
    }
    return names;
}

std::optional<std::string> DiskFolder::read(const std::string& name, std::size_t maximumBytes) const {
    const ReadDescriptor descriptor(path_ / name);
    struct stat status {};
    // The order matters: status is filled only once the descriptor is open and fstat has
    // succeeded. Asking the descriptor, not the path, ties the type and size to the very file that
    // is read, even if a write renames another over the name meanwhile.
    if (descriptor.get() < 0 || ::fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > maximumBytes) {
        return std::nullopt;
    }
    return readAtMost(descriptor.get(), maximumBytes);
}

bool DiskFolder::contains(const std::string& name) const {
    return std::filesystem::exists(statusWithoutFollowing(path_ / name));
}

// A folder that is already there is no error.
std::error_code DiskFolder::create() {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    return error;
}

// Creates the folder itself if it is missing, so create need not come first. An empty name is
// refused as an invalid argument.
std::error_code DiskFolder::write(const std::string& name, std::string_view bytes) {
    return writeFileAtomically(path_ / name, bytes);
}
