/*
 * Gives the program folder, always ending with "/", from a test override when one is set and
 * otherwise from the executable's folder, plus the fixed folders the program writes into.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>

namespace platform {
namespace {
std::string g_overrideFolder;
}

std::string ProgramFolder() {
    if (!g_overrideFolder.empty()) return g_overrideFolder;
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // An empty directory path yields "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

void SetProgramFolderForTests(const std::string& folder) {
    // An empty folder clears the override.
    g_overrideFolder = folder;
    if (!g_overrideFolder.empty() && g_overrideFolder.back() != '/') g_overrideFolder += '/';
}

std::vector<std::string> ProgramWriteFolders() {
    const std::string folder = ProgramFolder();
    return {folder, folder + "Data/", folder + "Drawings/"};
}

}  // namespace platform
