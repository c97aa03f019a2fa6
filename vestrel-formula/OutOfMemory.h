#pragma once

#include <cstddef>

// The one line of a run that ran out of memory, on stderr: "vestrel-formula: out of memory "
// and what it was doing. Writes straight to the descriptor and allocates nothing.
void reportOutOfMemory(const char* doing);

// That line, once however many threads come here, then the end of the process with status 1.
[[noreturn]] void endOutOfMemory(const char* doing);

// Has GMP (and so MPFR, which allocates through it) take its memory from functions that end
// the program with that line when there is none, in place of GMP's own, which abort. Once per
// process; setMemoryFunctions is GMP's __gmp_set_memory_functions.
using GmpSetMemoryFunctions = void (*)(void* (*)(std::size_t),
                                       void* (*)(void*, std::size_t, std::size_t),
                                       void (*)(void*, std::size_t));
void installGmpMemoryFunctions(GmpSetMemoryFunctions setMemoryFunctions);
