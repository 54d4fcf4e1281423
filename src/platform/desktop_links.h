#pragma once
#include <QString>
#include <functional>

class QUrl;
class QWidget;

// Everything the program hands to the desktop to open goes through OpenUrl, so that a missing
// browser, mail program or viewer is told to the user instead of only to standard error.
namespace platform {

// Opens `url` with the desktop's program for it. When none takes it, a message owned by `owner`
// names the address and what is missing; returns whether it opened.
bool OpenUrl(QWidget* owner, const QUrl& url);

// Opens a web address. Only http and https addresses reach the desktop; anything else is refused
// with a message. An empty one opens nothing and says nothing.
void OpenWebLink(QWidget* owner, const QString& address);
// Opens a new mail to `address` ("mailto:" alone when it is empty).
void OpenMailLink(QWidget* owner, const QString& address);

// Test hook: replaces what hands a URL to the desktop (it returns whether the URL was taken); an
// empty function restores the desktop's own.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace platform
