#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

// Replaces the file at path with bytes in one step, so a reader sees the old content or the new, never a
// part: the bytes go to a hidden temporary file in the same folder, are flushed to disk, and the temporary
// file is renamed over path; the folder is flushed too, so the rename survives a crash. Missing parent
// folders are created. Returns an empty error code on success; on failure no temporary file is left behind.
// A process killed in the middle of a write leaves its temporary file: each write first removes from its
// folder the temporary files of this naming (".NAME.XXXXXX") that were last modified longer than
// abandonedTemporaryAge ago, and nothing else.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Far longer than any write takes, so a temporary file this old has no writer left.
inline constexpr std::chrono::minutes abandonedTemporaryAge{10};
