#include "vestrel-formula/OutOfMemory.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

void writeAll(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(2, text, left);
        if (written <= 0) {
            return;
        }
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void* gmpAllocate(std::size_t size) {
    void* block = std::malloc(size);
    if (!block && size != 0) {
        endOutOfMemory("in MPFR's arithmetic for the check");
    }
    return block;
}

// GMP's own functions are malloc, realloc and free too, so a block GMP took before these
// were installed is freed or grown here as well.
void* gmpReallocate(void* block, std::size_t, std::size_t size) {
    void* grown = std::realloc(block, size);
    if (!grown && size != 0) {
        endOutOfMemory("in MPFR's arithmetic for the check");
    }
    return grown;
}

void gmpFree(void* block, std::size_t) {
    std::free(block);
}

}  // namespace

void reportOutOfMemory(const char* doing) {
    writeAll("vestrel-formula: out of memory ");
    writeAll(doing);
    writeAll("\n");
}

// The first thread without memory reports and ends the process; others that run out in the
// meantime wait for that end rather than exit before the line is written.
void endOutOfMemory(const char* doing) {
    static std::atomic<bool> ending{false};
    if (!ending.exchange(true)) {
        reportOutOfMemory(doing);
        _exit(1);
    }
    for (;;) {
        pause();
    }
}

// GMP cannot take a null pointer back (it aborts, or writes through it), and an exception
// thrown here would have to unwind through GMP's and MPFR's C frames, which are not made for
// it: nothing would free or unlock what those frames hold, where unwinding passes at all. So
// the allocation ends the program. What it wrote before stays written; what the check was
// computing is of no use to anyone then.
void installGmpMemoryFunctions(GmpSetMemoryFunctions setMemoryFunctions) {
    static std::once_flag installed;
    std::call_once(installed, [setMemoryFunctions] {
        setMemoryFunctions(gmpAllocate, gmpReallocate, gmpFree);
    });
}
