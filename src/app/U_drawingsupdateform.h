#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>

#include "core/common/file_util.h"

class QComboBox;
class QFile;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTimer;

// "Drawings Update": fetches the current lottery's drawing history from the drawings server
// and puts it in place of the drawing file once it is complete and checked. The request runs
// asynchronously with a time-out, so the window never freezes.
class TupdateForm : public QDialog {
public:
    explicit TupdateForm(QWidget* owner);
    ~TupdateForm() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* RzComboBox = nullptr;   // the server address used
    QPushButton* RzBitBtn1 = nullptr;  // "Update"
    QPushButton* BitBtnOk = nullptr;   // "Close"
    QNetworkAccessManager* IdHTTP3 = nullptr;
    QTimer* Timer1 = nullptr;

    // Drawings in the history before the download: what a complete answer must at least hold.
    int PreviousCount = 0;
    // Set when the history was replaced by an answer of at least PreviousCount drawings.
    bool DrawingsReplaced = false;
    // How long the server may stay silent before the download gives up.
    int TimeoutMs = 30000;

    void RzBitBtn1Click();
    void BitBtnOkClick();
    void Timer1Timer();

    void done(int result) override;

private:
    void ReplyFinished();
    void FinishWithMessage(const QString& text, const QString& caption);
    void DropDownload();

    QPointer<QNetworkReply> reply_;
    std::unique_ptr<HeldWorkFile> bodyFile_;  // kept from every clean-up while the body is written
    QFile* body_ = nullptr;
};

extern TupdateForm* updateForm;
