#include "app/links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "platform/dialogs.h"

namespace {

std::function<bool(const QUrl&)>& UrlOpener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

std::function<bool(const QString&)>& ProgramStarter() {
    static std::function<bool(const QString&)> starter;
    return starter;
}

QString Base() { return QStringLiteral(TICKETS_LINK_BASE); }

void Open(const QUrl& url) {
    if (UrlOpener())
        UrlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void Refuse(QWidget* owner, const QString& address) {
    platform::MessageBox(
        owner,
        QStringLiteral("\"%1\" is not a web address; only http and https links are opened.").arg(address),
        QStringLiteral("Information"));
}

}  // namespace

namespace links {
QString HomePage() { return Base() + QStringLiteral("/"); }
QString CompanySite() { return Base() + QStringLiteral("/company.html"); }
QString VideoChannel() { return Base() + QStringLiteral("/videos.html"); }
QString ChannelSubscription() { return Base() + QStringLiteral("/subscribe.html"); }
QString ProductPage() { return Base() + QStringLiteral("/morvane.html"); }
QString UpdatePage() { return Base() + QStringLiteral("/update.html"); }
QString ContactMail() { return QStringLiteral("help@tandrel.example"); }
}  // namespace links

void OpenWebLink(QWidget* owner, const QString& address) {
    if (address.trimmed().isEmpty()) return;
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty()) {
        Refuse(owner, address);
        return;
    }
    Open(url);
}

void OpenMailLink(QWidget* owner, const QString& address) {
    // A mail link carries an address only: no headers or attachments through "?".
    const QUrl url(QStringLiteral("mailto:") + address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || address.contains(QLatin1Char('?')) || address.contains(QLatin1Char(':'))) {
        platform::MessageBox(owner, QStringLiteral("\"%1\" is not a mail address.").arg(address),
                             QStringLiteral("Information"));
        return;
    }
    Open(url);
}

QString FindInstalledProgram(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        const QFileInfo info(QString::fromLatin1(candidate));
        if (info.isAbsolute() && info.isFile() && info.isExecutable()) return info.absoluteFilePath();
    }
    return QString();
}

void StartDesktopProgram(QWidget* owner, const QString& program, const QString& what) {
    if (program.isEmpty()) {
        platform::MessageBox(owner, QStringLiteral("No %1 is installed on this computer.").arg(what),
                             QStringLiteral("Information"));
        return;
    }
    const bool started = ProgramStarter() ? ProgramStarter()(program) : QProcess::startDetached(program, {});
    if (!started)
        platform::MessageBox(owner, QStringLiteral("%1 could not be started.").arg(program),
                             QStringLiteral("Information"));
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) { UrlOpener() = std::move(opener); }
void SetProgramStarter(std::function<bool(const QString&)> starter) { ProgramStarter() = std::move(starter); }
