#include "shared/U_progressform.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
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
    Panel->setGeometry(1, 1, 399, 25);
    Panel->hide();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TprogresForm::Step() {
    ProgressBar->setValue(ProgressBar->value() + 1);
    ProgressBar->repaint();
    Label->repaint();
}

ProgressScope::ProgressScope(QWidget* owner, int maximum, const QString& caption, Qt::WindowModality modality)
    : form_(std::make_unique<TprogresForm>(owner)) {
    progresForm = form_.get();
    SetRange(maximum);
    if (!caption.isEmpty()) {
        form_->Panel->setText(caption);
        form_->Panel->show();
    }
    form_->setWindowModality(modality);
    form_->show();
    form_->repaint();
}

ProgressScope::~ProgressScope() { progresForm = nullptr; }

void ProgressScope::SetRange(int maximum) { form_->ProgressBar->setRange(0, std::max(maximum, 1)); }

void ProgressScope::SetPosition(int position) {
    form_->ProgressBar->setValue(position);
    form_->ProgressBar->repaint();
}
