#pragma once
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace platform {

// The program's own stores (ticket file, drawing file, databases), which no export may replace.
void SetProtectedFiles(std::vector<std::string> paths);
// True when `path` names one of them, after resolving "..", links and the like.
bool IsProtectedFile(const std::string& path);
// Tells the user why `path` cannot be written (a message of `owner`) and returns true when it is
// protected.
bool RefuseProtectedTarget(QWidget* owner, const QString& path);

}  // namespace platform
