#include "program_folder.h"

#include <QCoreApplication>

namespace platform {
namespace {
std::string g_overrideFolder;
}

std::string ProgramFolder() {
    if (!g_overrideFolder.empty()) return g_overrideFolder;
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

void SetProgramFolderForTests(const std::string& folder) {
    g_overrideFolder = folder;
    if (!g_overrideFolder.empty() && g_overrideFolder.back() != '/') g_overrideFolder += '/';
}

QColor BgrToQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace platform
