/*
 * Builds the program's page addresses on a base fixed at build time. It also finds desktop helper
 * programs by absolute path and starts them, telling the user when none is installed or the start
 * fails.
 */
#include "app/links.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/dialogs.h"

namespace {

// A function-local static, so the starter exists on first use; while it is empty, the desktop's
// own start is used.
std::function<bool(const QString&)>& ProgramStarter() {
    static std::function<bool(const QString&)> starter;
    return starter;
}

QString Base() { return QStringLiteral(TICKETS_LINK_BASE); }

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

// Candidates are tried in order and the first absolute, executable file wins; relative paths are
// skipped even when they exist.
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
    // A starter set through SetProgramStarter replaces QProcess::startDetached, which is given no
    // arguments; either way a false result brings the message.
    const bool started = ProgramStarter() ? ProgramStarter()(program) : QProcess::startDetached(program, {});
    if (!started)
        platform::MessageBox(owner, QStringLiteral("%1 could not be started.").arg(program),
                             QStringLiteral("Information"));
}

void SetProgramStarter(std::function<bool(const QString&)> starter) { ProgramStarter() = std::move(starter); }
