#pragma once
#include <QColor>
#include <string>

namespace platform {

// The executable's folder as a text ending with "/"; tests may point it elsewhere.
std::string ProgramFolder();
void SetProgramFolderForTests(const std::string& folder);

// Colours are kept as the original's BGR integers ($D9FFFF, 17919).
QColor BgrToQColor(int bgr);

QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);

}  // namespace platform
