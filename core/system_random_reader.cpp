/*
 * Fills buffers with random bytes from the Linux kernel, through the vDSO where possible and
 * through getrandom otherwise. The entry point is searched for once per process by walking the
 * vDSO's ELF image. Each reader then asks that entry what state it needs and maps memory for it;
 * fill takes the vDSO path only when state_ is set. Errors other than an interruption are thrown
 * as std::system_error.
 */
#include "system_random_reader.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <string_view>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <system_error>
#include <unistd.h>

namespace {

// The vDSO entry: the result is the number of bytes written or a negative error number, as a raw system
// call gives it. With no buffer and a state size of all ones it describes the state it needs instead.
using VdsoGetrandom = ssize_t (*)(void* buffer, std::size_t length, unsigned flags, void* state,
                                  std::size_t stateSize);

// What the kernel's vDSO getrandom reports about its state (struct vgetrandom_opaque_params).
struct OpaqueStateParameters {
    std::uint32_t stateSize = 0;
    std::uint32_t mappingProtection = 0;
    std::uint32_t mappingFlags = 0;
    // The kernel writes these words as well, so the struct must keep its full 64 bytes: 3 + 13
    // words of 4 bytes.
    std::array<std::uint32_t, 13> reserved{};
};

template <typename Pointer>
Pointer at(std::uintptr_t address) {
    return reinterpret_cast<Pointer>(address);
}

// The address of __vdso_getrandom in the kernel's vDSO image, found through its dynamic symbol table; null
// when the kernel does not provide it.
VdsoGetrandom findVdsoGetrandom() {
    // getauxval gives 0 when the kernel passed no vDSO to the process.
    const std::uintptr_t image = getauxval(AT_SYSINFO_EHDR);
    if (image == 0) {
        return nullptr;
    }
    const auto* header = at<const Elf64_Ehdr*>(image);
    // Everything below reads Elf64 structures, so an image of another class must be turned away
    // first.
    if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64) {
        return nullptr;
    }
    const auto* segments = at<const Elf64_Phdr*>(image + header->e_phoff);
    std::uintptr_t bias = 0;
    bool loaded = false;
    const Elf64_Dyn* dynamic = nullptr;
    for (std::size_t index = 0; index < header->e_phnum; ++index) {
        const Elf64_Phdr& segment = segments[index];
        if (segment.p_type == PT_LOAD && !loaded) {
            // The bias turns addresses in the ELF tables into real ones. With the image at 0x7000
            // and a first segment of offset 0 and address 0x1000, it is 0x6000, and a symbol at
            // 0x1200 is found at 0x7200. Only the first loadable segment sets it.
            bias = image + segment.p_offset - segment.p_vaddr;
            loaded = true;
        } else if (segment.p_type == PT_DYNAMIC) {
            dynamic = at<const Elf64_Dyn*>(image + segment.p_offset);
        }
    }
    if (!loaded || dynamic == nullptr) {
        return nullptr;
    }
    const Elf64_Sym* symbols = nullptr;
    const char* names = nullptr;
    const std::uint32_t* hash = nullptr;
    for (const Elf64_Dyn* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_SYMTAB) {
            symbols = at<const Elf64_Sym*>(bias + entry->d_un.d_ptr);
        } else if (entry->d_tag == DT_STRTAB) {
            names = at<const char*>(bias + entry->d_un.d_ptr);
        } else if (entry->d_tag == DT_HASH) {
            hash = at<const std::uint32_t*>(bias + entry->d_un.d_ptr);
        }
    }
    // The search needs all three tables: names to compare, symbols to walk and the hash table for
    // their count.
    if (symbols == nullptr || names == nullptr || hash == nullptr) {
        return nullptr;
    }
    // The second word of the hash table is the number of symbols.
    for (std::uint32_t index = 0; index < hash[1]; ++index) {
        const Elf64_Sym& symbol = symbols[index];
        // An undefined symbol has a name but no code in this image, so it is skipped.
        if (ELF64_ST_TYPE(symbol.st_info) == STT_FUNC && symbol.st_shndx != SHN_UNDEF &&
            std::string_view(names + symbol.st_name) == "__vdso_getrandom") {
            return at<VdsoGetrandom>(bias + symbol.st_value);
        }
    }
    return nullptr;
}

VdsoGetrandom vdsoGetrandom() {
    // A static local is initialized once even when several threads arrive together, and a null
    // result is remembered too.
    static const VdsoGetrandom entry = findVdsoGetrandom();
    return entry;
}

[[noreturn]] void fail(int error) {
    throw std::system_error(error, std::generic_category(), "getrandom");
}

} // namespace

// Any step that fails ends the setup early. state_ is assigned only after the mapping has
// succeeded, so fill never passes an unmapped state to the vDSO.
SystemRandomReader::SystemRandomReader() {
    const VdsoGetrandom entry = vdsoGetrandom();
    if (entry == nullptr) {
        return;
    }
    OpaqueStateParameters parameters;
    if (entry(nullptr, 0, 0, &parameters, ~std::size_t{0}) != 0 || parameters.stateSize == 0) {
        return;
    }
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: a state of 5000 bytes with 4096-byte pages gives 9095 / 4096 = 2
    // pages, or 8192 bytes.
    const std::size_t mapped = (parameters.stateSize + page - 1) / page * page;
    void* state = mmap(nullptr, mapped, static_cast<int>(parameters.mappingProtection),
                       static_cast<int>(parameters.mappingFlags), -1, 0);
    if (state == MAP_FAILED) {
        return;
    }
    state_ = state;
    // Both sizes are needed: the vDSO call must be given the size it reported, while munmap takes
    // the mapped length.
    stateSize_ = parameters.stateSize;
    mappedSize_ = mapped;
}

SystemRandomReader::~SystemRandomReader() {
    if (state_ != nullptr) {
        munmap(state_, mappedSize_);
    }
}

// Either call may deliver fewer bytes than wanted, so the loop goes on behind those already
// filled. The vDSO state must not serve two calls at once, so a reader must not be shared between
// threads without locking.
void SystemRandomReader::fill(std::span<std::byte> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        std::byte* const next = bytes.data() + filled;
        const std::size_t wanted = bytes.size() - filled;
        if (state_ != nullptr) {
            const ssize_t got = vdsoGetrandom()(next, wanted, 0, state_, stateSize_);
            // The vDSO entry returns the negative error number itself and does not set errno. An
            // interruption adds 0 bytes below and the loop tries again.
            if (got < 0 && got != -EINTR) {
                fail(static_cast<int>(-got));
            }
            filled += got > 0 ? static_cast<std::size_t>(got) : 0;
        } else {
            const ssize_t got = getrandom(next, wanted, 0);
            // The library function returns -1 and leaves the reason in errno, unlike the vDSO
            // entry.
            if (got < 0 && errno != EINTR) {
                fail(errno);
            }
            filled += got > 0 ? static_cast<std::size_t>(got) : 0;
        }
    }
}
