/*
 * Builds the frameless, always-on-top wait dialog and the scope that shows it for one long
 * command. ProgressScope holds the dialog in an OwnedWindow built from progresForm and the owner,
 * then sets the range and caption. A cancellable scope also shows Cancel and turns the dialog's
 * rejection into cancelled_. Report limits how often the bar repaints and events run, so core work
 * can poll for cancellation through the WorkProgress that Reporter returns.
 */
#include "shared/U_progressform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/components.h"

using platform::Named;

TprogresForm* progresForm = nullptr;

namespace {
const QString kNavyText = QStringLiteral("color: navy;");
const QString kWaitText = QStringLiteral("Please wait ...");
}  // namespace

TprogresForm::TprogresForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("progresForm"));
    resize(401, 68);

    RzPanel1 = Named(new QFrame(this), "RzPanel1");
    RzPanel1->setFrameShape(QFrame::Box);
    RzPanel1->setLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RzPanel1);

    Label = Named(new QLabel(kWaitText, RzPanel1), "Label");
    Label->setStyleSheet(kNavyText);
    Label->setGeometry(8, 10, 385, 16);

    ProgressBar = Named(new QProgressBar(RzPanel1), "ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setGeometry(8, 32, 385, 20);

    // Covers the label when a command shows its own message there.
    Panel = Named(new QLabel(kWaitText, RzPanel1), "Panel");
    Panel->setStyleSheet(kNavyText);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setAutoFillBackground(true);
    // Panel spans the frame's top 25 pixels inside its border, so it covers the label at y 10 to
    // 26.
    Panel->setGeometry(1, 1, 399, 25);
    Panel->hide();

    CancelButton = Named(new QPushButton(QStringLiteral("Cancel"), RzPanel1), "CancelButton");
    // At y 60 the button lies below the 68-pixel height, so it shows only after a cancellable
    // scope grows the dialog to 96.
    CancelButton->setGeometry(313, 60, 80, 26);
    CancelButton->hide();
    // Esc and this button both reject the dialog, which a cancellable scope records in cancelled_.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Centres the dialog on the primary screen's free area; with no primary screen it stays where
    // Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TprogresForm::Step() {
    ProgressBar->setValue(ProgressBar->value() + 1);
    ProgressBar->repaint();
    Label->repaint();
}

ProgressScope::ProgressScope(QWidget* owner, int maximum, const QString& caption, Qt::WindowModality modality,
                             Cancel cancel)
    : form_(progresForm, owner) {
    // A maximum below 1 is raised to 1, so the 0 that RunWithProgress passes gives range 0..1
    // rather than the busy bar.
    SetRange(maximum);
    if (!caption.isEmpty()) {
        form_->Panel->setText(caption);
        form_->Panel->show();
    }
    if (cancel == Cancel::Allowed) {
        // Events run while the command works: nothing but Cancel may take a click meanwhile.
        modality = Qt::ApplicationModal;
        form_->resize(form_->width(), 96);
        form_->CancelButton->show();
        QObject::connect(form_.get(), &QDialog::rejected, form_.get(), [this] { cancelled_ = true; });
    }
    // Modality is set before show, which is why the cancellable case overrides it first.
    form_->setWindowModality(modality);
    form_->show();
    form_->repaint();
}

void ProgressScope::SetRange(int maximum) { form_->ProgressBar->setRange(0, std::max(maximum, 1)); }

void ProgressScope::SetPosition(int position) {
    form_->ProgressBar->setValue(position);
    form_->ProgressBar->repaint();
}

bool ProgressScope::Report(std::uint64_t done, std::uint64_t total) {
    // Within 50 ms of the last repaint it only answers the flag, so frequent calls cost little;
    // the first call always draws because the timer starts invalid.
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < 50) return !cancelled_;
    constexpr int kSteps = 1000;
    QProgressBar* bar = form_->ProgressBar;
    if (total == 0) {
        bar->setRange(0, 0);  // busy: the amount of work is not known
    } else {
        // The share is scaled to 1000 steps so 64-bit counts fit the int bar; done above total is
        // capped at total. For example, done 3 of total 8 gives 0.375 and value 375.
        bar->setRange(0, kSteps);
        const double share = static_cast<double>(std::min(done, total)) / static_cast<double>(total);
        bar->setValue(static_cast<int>(share * kSteps));
    }
    bar->repaint();
    // Running events here is what lets the Cancel click reach rejected while the command works.
    QCoreApplication::processEvents();
    sinceRepaint_.restart();
    return !cancelled_;
}

WorkProgress ProgressScope::Reporter() {
    // The lambda captures this, so the WorkProgress must not be called after the scope ends.
    return [this](std::uint64_t done, std::uint64_t total) { return Report(done, total); };
}
