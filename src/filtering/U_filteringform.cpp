#include "filtering/U_filteringform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/colours.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

using platform::Named;

TfilteringForm* filteringForm = nullptr;
TBeginFiltering* g_pBeginFiltering = nullptr;

namespace {
using platform::kGreen;
using platform::kNavy;
using platform::kOrangeRed;
}  // namespace

TfilteringForm::TfilteringForm(FilteringInput input, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      input_(std::move(input)) {
    setObjectName(QStringLiteral("filteringForm"));
    setWindowTitle(QStringLiteral("Filtering..."));
    setFixedSize(230, 84);

    LabelCaption = Named(new QLabel(QStringLiteral("Please wait..."), this), "LabelCaption");
    LabelCaption->setAlignment(Qt::AlignCenter);
    QFont bold = LabelCaption->font();
    bold.setBold(true);
    bold.setPixelSize(12);
    LabelCaption->setFont(bold);
    SetLabelColor(kOrangeRed);

    LabelProgress = Named(new QLabel(this), "LabelProgress");
    LabelProgress->setAlignment(Qt::AlignCenter);

    BitBtnBuild = Named(new QPushButton(QStringLiteral("Abort"), this), "BitBtnBuild");
    QPalette navyText = BitBtnBuild->palette();
    navyText.setColor(QPalette::ButtonText, platform::BgrToQColor(kNavy));
    BitBtnBuild->setPalette(navyText);
    BitBtnBuild->setAutoDefault(false);
    connect(BitBtnBuild, &QPushButton::clicked, this, &TfilteringForm::BitBtnBuildClick);

    auto* layout = new QVBoxLayout(this);
    // Narrow side margins leave the progress room for ten-digit counts.
    layout->setContentsMargins(4, layout->contentsMargins().top(), 4, layout->contentsMargins().bottom());
    layout->addWidget(LabelCaption);
    layout->addWidget(LabelProgress);
    layout->addWidget(BitBtnBuild, 0, Qt::AlignHCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfilteringForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    connect(Timer2, &QTimer::timeout, this, &TfilteringForm::Timer2Timer);
}

TfilteringForm::~TfilteringForm() {
    // The flag is raised only after a confirmed abort, so a run that is still going is one
    // whose dialog went away without the question: stop it rather than wait for it.
    if (worker_ && !worker_->Finished) g_bAbortFiltering = true;
    if (g_pBeginFiltering == worker_.get()) g_pBeginFiltering = nullptr;
    worker_.reset();
}

void TfilteringForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!worker_) FormShow();
}

void TfilteringForm::FormShow() {
    Timer2->start();
    Timer1->start();
    // Cleared before the worker exists, so that it never sees an earlier run's abort.
    g_bAbortFiltering = false;
    // The worker wakes the dialog when it ends, so that a short run is not held up to the next
    // tick. A posted call to a dialog deleted meanwhile is dropped with it.
    worker_ = std::make_unique<TBeginFiltering>(std::move(input_), g_bAbortFiltering, [this] {
        QMetaObject::invokeMethod(this, &TfilteringForm::Timer1Timer, Qt::QueuedConnection);
    });
    g_pBeginFiltering = worker_.get();
}

void TfilteringForm::Timer1Timer() {
    if (worker_ && worker_->Finished) close();
}

void TfilteringForm::Timer2Timer() {
    ShowProgress();
    // Navy and green alternate; the design colour stays.
    if (labelColor_ == kNavy) {
        SetLabelColor(kGreen);
    } else if (labelColor_ == kGreen) {
        SetLabelColor(kNavy);
    }
}

void TfilteringForm::ShowProgress() {
    if (!worker_ || worker_->TicketsTotal < 0) return;
    LabelProgress->setText(QStringLiteral("%1 of %2 tickets")
                               .arg(worker_->TicketsDone.load())
                               .arg(worker_->TicketsTotal.load()));
}

void TfilteringForm::SetLabelColor(int bgr) {
    labelColor_ = bgr;
    QPalette palette = LabelCaption->palette();
    palette.setColor(QPalette::WindowText, platform::BgrToQColor(bgr));
    LabelCaption->setPalette(palette);
}

void TfilteringForm::BitBtnBuildClick() { close(); }

bool TfilteringForm::FormClose() {
    if (worker_ && !worker_->Finished) {
        const auto answer =
            platform::MessageBox(this, QStringLiteral("Abort filtering\uFF1F"), QStringLiteral("Tip\uFF01"),
                                 platform::Buttons::YesNo, platform::Icon::Question);
        if (answer != platform::Answer::Yes) {
            // A run that ended while the question was open could not close the dialog then.
            QMetaObject::invokeMethod(this, &TfilteringForm::Timer1Timer, Qt::QueuedConnection);
            return false;
        }
        abortConfirmed_ = true;
        g_bAbortFiltering = true;
        // The worker stops at its next ticket end and drops its unfinished file; the main
        // window reads the ticket file as soon as this dialog has closed.
        worker_->Join();
    }
    Timer1->stop();
    Timer2->stop();
    return true;
}

void TfilteringForm::closeEvent(QCloseEvent* e) {
    if (!FormClose()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TfilteringForm::keyPressEvent(QKeyEvent* e) {
    // Escape asks the abort question like the close box; the dialog's own rejection would
    // hide it without asking.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}
