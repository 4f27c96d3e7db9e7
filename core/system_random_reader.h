#pragma once

#include <cstddef>
#include <span>

// Fills buffers with the operating system's random bytes. Where the kernel offers getrandom in its vDSO
// (Linux 6.11 and later), the bytes come from there: the kernel's own generator, keyed and reseeded by the
// kernel, run without entering it, which is what makes it several times cheaper per byte. Elsewhere they
// come from the getrandom system call. Nothing is seeded here.
//
// The vDSO keeps its state in memory that this reader maps; that state must not be used by two threads at
// once, so each thread needs its own reader.
class SystemRandomReader {
public:
    SystemRandomReader();
    ~SystemRandomReader();
    SystemRandomReader(const SystemRandomReader&) = delete;
    SystemRandomReader& operator=(const SystemRandomReader&) = delete;

    void fill(std::span<std::byte> bytes);

    // Whether the bytes come from the vDSO rather than the system call.
    bool usesVdso() const { return state_ != nullptr; }

private:
    void* state_ = nullptr;
    std::size_t stateSize_ = 0;
    std::size_t mappedSize_ = 0;
};
