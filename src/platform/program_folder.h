#pragma once
#include <string>

namespace platform {

// The executable's folder as a text ending with "/"; tests may point it elsewhere.
std::string ProgramFolder();
void SetProgramFolderForTests(const std::string& folder);

}  // namespace platform
