#pragma once
#include <QString>
#include <functional>
#include <initializer_list>

class QUrl;
class QWidget;

// Web and mail links, and the desktop's helper programs. Only http and https addresses (and
// mailto for the mail items) ever reach the desktop; anything else is refused with a message.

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

// Opens a web address. An empty one opens nothing and says nothing.
void OpenWebLink(QWidget* owner, const QString& address);
// Opens a new mail to `address` ("mailto:" alone when it is empty).
void OpenMailLink(QWidget* owner, const QString& address);

// The first of `candidates` (absolute paths) that is an executable file, or an empty text.
QString FindInstalledProgram(std::initializer_list<const char*> candidates);
// Starts `program` (an absolute path found by FindInstalledProgram); an empty one tells the user
// that no `what` is installed.
void StartDesktopProgram(QWidget* owner, const QString& program, const QString& what);

// Test hooks: replace what opens a URL and what starts a program; an empty function restores
// the desktop's own.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);
void SetProgramStarter(std::function<bool(const QString&)> starter);
