// How the process keeps memory between commands.
#pragma once

namespace qlm {

// Set once at start-up, before the first large array: the allocator keeps the memory of large
// arrays in its heap when they are freed, instead of handing it back to the system after each
// command, so the next command reuses pages already faulted in rather than zero-filled afresh.
// The memory held stays at the peak of the largest command of the session. The heap's first
// few hundred megabytes are asked for in huge pages, so large arrays fault in 2 MB at a time.
void Memoria_Inicia();

} // namespace qlm
