#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/common/saturating_count.h"

// Refusing a write that cannot fit before anything is written. A file is replaced through a new
// file beside it, so the new file needs its whole size while the old one still takes its own.

// Throws Exception, naming `file`, its folder and both sizes, when a new file of `bytes` bytes
// in the folder of `file` would not fit in the space left there. A folder whose free space
// cannot be read refuses nothing: the write itself reports a full disk.
void RequireDiskSpace(const std::filesystem::path& file, SaturatingCount bytes);

// Test hook: answers the free bytes of a folder in place of the file system; an empty function
// removes it.
void SetAvailableSpaceHook(std::function<std::uintmax_t(const std::filesystem::path& folder)> hook);
