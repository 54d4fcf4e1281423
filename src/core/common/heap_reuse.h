#pragma once

// Keeps the memory the program frees for its next use instead of giving it back to the system at
// once. A page refresh or a history read allocates and frees a few megabytes each time; returned
// memory has to be faulted in page by page again, which costs more than the work on it.
void KeepFreedMemoryForReuse();
