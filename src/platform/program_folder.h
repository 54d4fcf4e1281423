#pragma once
#include <string>
#include <vector>

namespace platform {

// The executable's folder as a text ending with "/"; tests may point it elsewhere.
std::string ProgramFolder();
void SetProgramFolderForTests(const std::string& folder);

// The folders the program writes its own files into: the program folder, "Data/" and "Drawings/".
std::vector<std::string> ProgramWriteFolders();

}  // namespace platform
