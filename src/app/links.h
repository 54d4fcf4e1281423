#pragma once
#include <QString>
#include <functional>
#include <initializer_list>

#include "platform/desktop_links.h"

class QWidget;

// The program's own web and mail links, and the desktop's helper programs. The links open
// through the one opener of platform/desktop_links.h.
using platform::OpenMailLink;
using platform::OpenWebLink;

// The program's own pages; placeholders under the link base set at configure time.
namespace links {
QString HomePage();
QString CompanySite();
QString VideoChannel();
QString ChannelSubscription();
QString ProductPage();
QString UpdatePage();
QString ContactMail();
}  // namespace links

// The first of `candidates` (absolute paths) that is an executable file, or an empty text.
QString FindInstalledProgram(std::initializer_list<const char*> candidates);
// Starts `program` (an absolute path found by FindInstalledProgram); an empty one tells the user
// that no `what` is installed.
void StartDesktopProgram(QWidget* owner, const QString& program, const QString& what);

// Test hook: replaces what starts a program; an empty function restores the desktop's own.
void SetProgramStarter(std::function<bool(const QString&)> starter);
