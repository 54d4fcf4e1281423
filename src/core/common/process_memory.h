#pragma once

// Every refresh of a page, a back-test or a ticket command builds tables of a few megabytes and
// frees them. By default the allocator gives such blocks back to the kernel, and the next command
// pays a page fault for every page it touches again (most of the time of a refresh in a virtual
// machine). Kept, freed memory is reused. Call once at start.
void KeepFreedMemoryForReuse();
