/*
 * A dialog that downloads the current lottery's drawing history from a configurable server and,
 * once the answer is checked, writes it as the drawing history. Pressing Update starts Timer1. Its
 * timeout builds the address, opens a work file and sends the GET. The reply's readyRead handler
 * streams each part into that file, and its finished handler checks the result and installs it.
 * reply_, body_ and bodyFile_ are the download's shared state; DropDownload releases all three on
 * closing, on each failure and in the destructor. Every outcome ends with a message and the dialog
 * closing.
 */
#include "app/U_drawingsupdateform.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/U_main.h"
#include "app/dialog_frame.h"
#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "core/drawings/drawings_download.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

TupdateForm* updateForm = nullptr;

namespace {

// A drawing history is a few hundred kilobytes; an answer far beyond that is no history.
constexpr qint64 kLargestBody = qint64{64} << 20;

const QString kConnectError = QStringLiteral(
    "Unable to connect to remote server!\n\n Please try again later or check your Internet, ISP, Firewall or "
    "Proxy Server settings.");
const QString kFileError = QStringLiteral("Can't find the drawing file, please contact the developer.");

// The server's base address: a setting of the lottery folder, by default under the program's own site.
QString DrawingsServer() {
    IniFile ini(g_sLotteryDir + "Current_Set.ini");
    return ToQString(ini.ReadString("LotteryParam", "DrawingsServer", TICKETS_DRAWINGS_SERVER));
}

// Errors listed here are reported as connection trouble; any other error, such as an HTTP error
// status from the server, is reported as a file error.
bool IsConnectionFailure(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Label1, Label2 and the combo box start hidden. The combo box holds one item, the configured
// server, and Timer1Timer reads the address from it.
TupdateForm::TupdateForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "updateForm", QStringLiteral("Drawings Update"),
                                         QStringLiteral("Drawings Update"), QSize(360, 190));
    QWidget* page = frame.page;
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = Named(new QGroupBox(QStringLiteral(" Drawings Update  "), page), "RzGroupBox1");
    auto* groupLayout = new QVBoxLayout(group);
    Label1 =
        Named(new QLabel(QStringLiteral("Downloading historical data, please wait..."), group), "Label1");
    Label1->hide();
    auto* hostRow = new QHBoxLayout;
    Label2 = Named(new QLabel(QStringLiteral("Host:"), group), "Label2");
    Label2->hide();
    RzComboBox = Named(new QComboBox(group), "RzComboBox");
    RzComboBox->addItem(DrawingsServer());
    RzComboBox->hide();
    hostRow->addWidget(Label2);
    hostRow->addWidget(RzComboBox, 1);
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Update"), group), "RzBitBtn1");
    groupLayout->addWidget(Label1);
    groupLayout->addLayout(hostRow);
    groupLayout->addWidget(RzBitBtn1, 0, Qt::AlignHCenter);
    pageLayout->addWidget(group);
    BitBtnOk = frame.AddButton("BitBtnOk", QStringLiteral("Close"));

    IdHTTP3 = new QNetworkAccessManager(this);
    Timer1 = new QTimer(this);
    // Timer1Timer stops the timer first, so one press gives one request, three seconds later.
    Timer1->setInterval(3000);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TupdateForm::RzBitBtn1Click);
    connect(BitBtnOk, &QPushButton::clicked, this, &TupdateForm::BitBtnOkClick);
    connect(Timer1, &QTimer::timeout, this,
            [this] { platform::RunGuarded(this, [this] { Timer1Timer(); }); });
}

TupdateForm::~TupdateForm() { DropDownload(); }

void TupdateForm::RzBitBtn1Click() {
    Label1->show();
    // A second press is ignored while the timer waits or a reply exists, so two downloads never
    // share body_.
    if (!Timer1->isActive() && !reply_) Timer1->start();
}

void TupdateForm::BitBtnOkClick() { close(); }

void TupdateForm::done(int result) {
    // Closing gives up a download in flight; the history stays as it was.
    Timer1->stop();
    DropDownload();
    QDialog::done(result);
}

// The reply is disconnected before abort(), because aborting emits finished, which would otherwise
// run ReplyFinished on an abandoned download. reply_ is a QPointer, so it becomes null once
// deleteLater has deleted the reply.
void TupdateForm::DropDownload() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    if (body_) {
        delete body_;
        body_ = nullptr;
    }
    // The work file is released only after the QFile on it has been deleted, and so closed.
    bodyFile_.reset();
}

// An address that cannot be built is reported with its exception's text as a connection error.
void TupdateForm::Timer1Timer() {
    Timer1->stop();
    QUrl address;
    try {
        address =
            QUrl(ToQString(DrawingsDownloadAddress(ToStdString(RzComboBox->currentText()), g_sLotteryName)),
                 QUrl::StrictMode);
    } catch (const Exception& e) {
        FinishWithMessage(ToQString(e.what()), QStringLiteral("Connect Error"));
        return;
    }
    // The body waits in a work file of the program folder until it has been checked; should the
    // program be killed, the next start removes it.
    try {
        bodyFile_ = std::make_unique<HeldWorkFile>(g_sAppDir);
    } catch (const Exception&) {
        FinishWithMessage(kFileError, QStringLiteral("File Error"));
        return;
    }
    body_ = new QFile(ToQString(bodyFile_->path().string()));
    if (!body_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FinishWithMessage(kFileError, QStringLiteral("File Error"));
        return;
    }
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "text/html, */*");
    // With TimeoutMs at 30000, a server that sends nothing for 30 seconds gets the request
    // aborted, which finishes it as a connection failure.
    request.setTransferTimeout(TimeoutMs);
    reply_ = IdHTTP3->get(request);
    // The button stays disabled for the rest of the dialog's life, since every outcome closes it.
    RzBitBtn1->setEnabled(false);
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        const QByteArray part = reply_->readAll();
        // A part that would push the file beyond 64 MiB (67,108,864 bytes) is not written, and
        // neither is a part that fails to write in full; either way the request is aborted.
        if (body_->size() + part.size() > kLargestBody || body_->write(part) != part.size()) reply_->abort();
    });
    connect(reply_, &QNetworkReply::finished, this,
            [this] { platform::RunGuarded(this, [this] { ReplyFinished(); }); });
}

// reply_ is cleared first so that DropDownload, called later in this method, does not abort a
// reply that has already finished. deleteLater keeps the reply valid until control returns to the
// event loop, so its error can still be read below.
void TupdateForm::ReplyFinished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    // Bytes that arrived after the last readyRead are taken only while the reply is still open.
    const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
    const bool written = body_->write(rest) == rest.size() && body_->flush();
    body_->close();
    if (reply->error() != QNetworkReply::NoError || !written) {
        FinishWithMessage(IsConnectionFailure(reply->error()) ? kConnectError : kFileError,
                          IsConnectionFailure(reply->error()) ? QStringLiteral("Connect Error")
                                                              : QStringLiteral("File Error"));
        return;
    }
    std::vector<std::string> drawings;
    try {
        // The file is checked against the lottery's shape and must hold at least PreviousCount
        // drawings, taken as 0 when negative. Any check or write failure is shown with its text,
        // and nothing more is done.
        drawings = CheckDownloadedDrawings(ToStdString(body_->fileName()), {g_iMatch, g_iBouns},
                                           static_cast<std::size_t>(std::max(PreviousCount, 0)));
        WriteDrawingHistory(g_sDrawingsFile, drawings);
    } catch (const Exception& e) {
        FinishWithMessage(ToQString(e.what()), QStringLiteral("File Error"));
        return;
    }
    // The work file is released only once the history has been written.
    DropDownload();
    const int count = static_cast<int>(drawings.size());
    DrawingsReplaced = true;
    // For example, PreviousCount 1200 and 1215 downloaded drawings report "Total added: 15
    // drawings." and refill the main window's list; an equal count shows the hint about entering
    // drawings instead.
    if (count > PreviousCount) {
        platform::MessageBox(this, QStringLiteral("Total added: %1 drawings.").arg(count - PreviousCount),
                             QStringLiteral("Tip!"));
        frmMaim->FillDrawingsCombo();
    } else {
        platform::MessageBox(
            this,
            QStringLiteral("You will need either enter past drawings manually or import \npast "
                           "drawings to bring the lottery database up-to-date."),
            QStringLiteral("Tip!"));
    }
    close();
}

void TupdateForm::FinishWithMessage(const QString& text, const QString& caption) {
    // The download is dropped before the message box opens, so no reply signal reaches the
    // handlers while the box's event loop runs.
    DropDownload();
    platform::MessageBox(this, text, caption);
    close();
}
