/*
 * Keeps the list of paths no export may replace and compares a target with each one, first as the
 * same file and then by resolved path; RefuseProtectedTarget adds the message to the user.
 */
#include "platform/protected_files.h"

#include <filesystem>

#include "platform/dialogs.h"
#include "platform/qt_text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::vector<fs::path> g_protected;

fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    // Turning the path absolute and then weakly canonical resolves ".." and the links of the parts
    // that exist; on any error the path is only normalised lexically.
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? path.lexically_normal() : resolved;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // equivalent is false when either file does not exist, so a target not yet created is compared
    // by resolved path.
    if (fs::equivalent(a, b, ec)) return true;  // also hard links
    return Resolved(a) == Resolved(b);
}

}  // namespace

// Replaces the whole list; an empty vector protects nothing.
void SetProtectedFiles(std::vector<std::string> paths) { g_protected.assign(paths.begin(), paths.end()); }

bool IsProtectedFile(const std::string& path) {
    for (const fs::path& own : g_protected)
        if (SameFile(path, own)) return true;
    return false;
}

bool RefuseProtectedTarget(QWidget* owner, const QString& path) {
    if (!IsProtectedFile(ToStdString(path))) return false;
    MessageBox(owner,
               QStringLiteral("\"%1\" is one of the program's own files and cannot be replaced.").arg(path),
               QStringLiteral("Information"));
    return true;
}

}  // namespace platform
