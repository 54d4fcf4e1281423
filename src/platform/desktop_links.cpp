/*
 * Every open goes through OpenUrl, which uses the test opener when one is set and otherwise the
 * desktop, and tells the user when nothing took the URL. OpenWebLink and OpenMailLink check their
 * text first, refusing with a message anything that is not a plain http or https address or a bare
 * mail address.
 */
#include "platform/desktop_links.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/dialogs.h"

namespace platform {

namespace {

std::function<bool(const QUrl&)>& UrlOpener() {
    // Empty until a test sets it; empty means the desktop opens URLs.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

QString MissingProgram(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // The scheme picks the word in the message: "mailto" names a mail program, http and https a
    // web browser.
    if (scheme == QLatin1String("mailto")) return QStringLiteral("mail program");
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return QStringLiteral("web browser");
    return QStringLiteral("program");
}

}  // namespace

bool OpenUrl(QWidget* owner, const QUrl& url) {
    const bool opened = UrlOpener() ? UrlOpener()(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        // A local file is shown as its path, not as a file URL.
        const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
        MessageBox(owner,
                   QStringLiteral("No %1 is installed on this computer to open %2.").arg(MissingProgram(url), shown),
                   QStringLiteral("Information"));
    }
    return opened;
}

void OpenWebLink(QWidget* owner, const QString& address) {
    if (address.trimmed().isEmpty()) return;
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A text that parses but has no host, such as "http:", is refused along with other schemes.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        MessageBox(owner,
                   QStringLiteral("\"%1\" is not a web address; only http and https links are opened.").arg(address),
                   QStringLiteral("Information"));
        return;
    }
    OpenUrl(owner, url);
}

void OpenMailLink(QWidget* owner, const QString& address) {
    // A mail link carries an address only: no headers or attachments through "?".
    const QUrl url(QStringLiteral("mailto:") + address.trimmed(), QUrl::StrictMode);
    // Any '?' or ':' in the text is refused, so only an address follows "mailto:", with no headers
    // and no second scheme.
    if (!url.isValid() || address.contains(QLatin1Char('?')) || address.contains(QLatin1Char(':'))) {
        MessageBox(owner, QStringLiteral("\"%1\" is not a mail address.").arg(address), QStringLiteral("Information"));
        return;
    }
    OpenUrl(owner, url);
}

// Moving the function in means an empty one clears the hook.
void SetUrlOpener(std::function<bool(const QUrl&)> opener) { UrlOpener() = std::move(opener); }

}  // namespace platform
