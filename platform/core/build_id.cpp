/*
 * Finds the build id by walking the program's own ELF note segments, already mapped in memory, and
 * keeps its hex text for later calls; the web build has an empty one.
 */
#include "platform/core/build_id.h"

#if !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#endif

#include <cstdint>
#include <cstdio>

namespace platform {

#if defined(__EMSCRIPTEN__)

std::string ProgramBuildId() {
    return "";
}

#else

namespace {

// The first object dl_iterate_phdr reports is the program itself; its notes hold the build id.
int ReadBuildId(dl_phdr_info* info, std::size_t, void* out) {
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        // Segment addresses are relative to where the object was loaded, so the load base is
        // added.
        const auto* at = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + segment.p_vaddr);
        const std::uint8_t* const end = at + segment.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const std::uint8_t* name = at + sizeof(ElfW(Nhdr));
            // Name and descriptor are each padded to a multiple of four bytes: a 5-byte name takes
            // 8.
            const std::uint8_t* desc = name + ((note->n_namesz + 3) & ~3u);
            if (desc + note->n_descsz > end) break;
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4) {
                for (std::uint32_t k = 0; k < note->n_descsz; ++k) {
                    char hex[3];
                    std::snprintf(hex, sizeof hex, "%02x", desc[k]);
                    id += hex;
                }
                return 1;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    // Nonzero ends the iteration even with no id found; going on would take a shared library's id
    // for the program's.
    return 1;
}

}  // namespace

std::string ProgramBuildId() {
    // The walk runs once, on the first call.
    static const std::string id = [] {
        std::string found;
        dl_iterate_phdr(ReadBuildId, &found);
        return found;
    }();
    return id;
}

#endif

}  // namespace platform
