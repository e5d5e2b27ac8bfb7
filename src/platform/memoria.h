// How the process keeps memory between commands.
#pragma once

#include <cstddef>

namespace qlm {

// Set once at start-up, before the first large array: the allocator keeps the memory of large
// arrays in its heap when they are freed, instead of handing it back to the system after each
// command, so the next command reuses pages already faulted in rather than zero-filled afresh.
// The memory held stays at the peak of the largest command of the session. The heap's first
// few hundred megabytes are asked for in huge pages, so large arrays fault in 2 MB at a time.
void Memoria_Inicia();

// Before a job that will allocate about `bytes` in large arrays (a reader that knows its count):
// the heap makes room for them at its top, in huge pages where the system grants them. Nothing
// is allocated for good and nothing is touched; without Memoria_Inicia it does nothing.
void Memoria_Prepara(size_t bytes);

} // namespace qlm
