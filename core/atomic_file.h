#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Replaces the file at path with bytes in one step, so a reader sees the old content or the new, never a
// part: the bytes go to a hidden temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over path; the folder is flushed too, so the rename survives a crash. Missing parent
// folders are created. Returns an empty error code on success; on failure no temporary file is left behind.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
