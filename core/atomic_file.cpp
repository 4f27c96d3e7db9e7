/*
 * Writes a file by way of a temporary neighbour and a rename. writeFileAtomically runs the steps
 * in order: folder, cleanup, temporary file, write and flush, rename, folder flush. Descriptor
 * owns each open descriptor, and the helpers report failures as error codes made from errno, which
 * the caller passes on.
 */
#include "atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Call it right after the failed call, before another one can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Closes the descriptor when it goes out of scope, unless it was closed already.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : descriptor_(descriptor) {}
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int get() const { return descriptor_; }

    // Lets the caller see an error that surfaces only at closing, which the destructor ignores.
    // The field is set to -1 first, so the destructor does not close the number again, even when
    // this close fails.
    std::error_code close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0 ? std::error_code{} : lastError();
    }

private:
    int descriptor_;
};

// write may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with the
// remaining 6. A call interrupted by a signal before it wrote anything is repeated.
std::error_code writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code syncFolder(const std::filesystem::path& folder) {
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() < 0) {
        return lastError();
    }
    if (::fsync(descriptor.get()) != 0) {
        // The error is built before the destructor closes the descriptor, so that close cannot
        // change it.
        return lastError();
    }
    return descriptor.close();
}

std::error_code writeAndSync(Descriptor& descriptor, std::string_view bytes) {
    if (const auto error = writeAll(descriptor.get(), bytes)) {
        return error;
    }
    if (::fsync(descriptor.get()) != 0) {
        return lastError();
    }
    return descriptor.close();
}

// mkostemp requires the template to end in six X's.
constexpr std::string_view temporarySuffix = ".XXXXXX";

// For "save.json" this gives ".save.json.XXXXXX".
std::string temporaryName(const std::filesystem::path& path) {
    // Built up step by step: g++ 12 at -O3 reports a false -Wrestrict on "." + string.
    std::string name = path.filename().string();
    name.insert(0, 1, '.');
    name += temporarySuffix;
    return name;
}

// What temporaryName gives once mkostemp has put letters and digits in place of the X's.
bool isTemporaryName(std::string_view name) {
    // The shortest match has 9 characters: the leading dot, one character of the name and the 7 of
    // the suffix.
    if (name.size() < 2 + temporarySuffix.size() || !name.starts_with('.')) {
        return false;
    }
    const std::string_view suffix = name.substr(name.size() - temporarySuffix.size());
    return suffix.front() == '.' && std::all_of(suffix.begin() + 1, suffix.end(), [](char character) {
               return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
                      (character >= '0' && character <= '9');
           });
}

// Best effort: a temporary file that cannot be looked at or removed stays for a later write.
void removeAbandonedTemporaries(const std::filesystem::path& folder) {
    using FileClock = std::filesystem::file_time_type::clock;
    const auto abandonedBefore = FileClock::now() - abandonedTemporaryAge;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
        std::error_code ignored;
        // symlink_status looks at the entry itself, so a link with a matching name is left alone.
        if (!isTemporaryName(entries->path().filename().string()) ||
            !std::filesystem::is_regular_file(entries->symlink_status(ignored))) {
            continue;
        }
        const auto modified = std::filesystem::last_write_time(entries->path(), ignored);
        // A failed last_write_time returns the earliest possible time, which would pass for
        // abandoned; hence the error is tested first.
        if (!ignored && modified < abandonedBefore) {
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

} // namespace

std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // Refuses an empty path and one that ends in a slash.
    if (!path.has_filename()) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    // A bare name such as "save.json" has no parent path and is written to the current folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return error;
    }
    removeAbandonedTemporaries(folder);
    // A string of its own, because mkostemp overwrites the X's in place. It lies in the target's
    // folder since rename cannot cross file systems.
    std::string temporary = (folder / temporaryName(path)).string();
    Descriptor descriptor(::mkostemp(temporary.data(), O_CLOEXEC));
    if (descriptor.get() < 0) {
        return lastError();
    }
    error = writeAndSync(descriptor, bytes);
    // Reached only with the bytes flushed and the descriptor closed; renaming earlier could leave
    // path with partial content after a crash.
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = lastError();
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // path already holds the new bytes here, so an error from this step means only that the rename
    // may not outlast a crash.
    return syncFolder(folder);
}
