#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include "core/common/work_progress.h"
#include "platform/owned_window.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The wait dialog of long commands. They block the window thread, so Step() repaints at once.
class TprogresForm : public QDialog {
    Q_OBJECT
public:
    explicit TprogresForm(QWidget* owner = nullptr);

    // Advances the bar by one and repaints the bar and the label without the event loop.
    void Step();

    QFrame* RzPanel1;
    QLabel* Label;
    QProgressBar* ProgressBar;
    QLabel* Panel;
    QPushButton* CancelButton;  // shown only for commands that can be cancelled
};

extern TprogresForm* progresForm;

// The progress dialog for the life of one long command: shown at once, known as progresForm
// while it lives, removed however the command ends. The command blocks the window thread, so
// every change repaints at once. `caption`, if given, covers the label with the command's text.
// A cancellable scope shows a Cancel button (Esc too) and is application-modal: Reporter()
// gives the WorkProgress to hand to core, which repaints and lets the Cancel click through
// now and then.
enum class Cancel { No, Allowed };
class ProgressScope {
public:
    ProgressScope(QWidget* owner, int maximum, const QString& caption = {},
                  Qt::WindowModality modality = Qt::NonModal, Cancel cancel = Cancel::No);

    TprogresForm* operator->() const { return form_.get(); }
    TprogresForm* get() const { return form_.get(); }
    void SetRange(int maximum);
    void SetPosition(int position);

    bool Cancelled() const { return cancelled_; }
    // Shows done/total on the bar and processes pending events at most every 50 ms; answers
    // false once the user has cancelled.
    bool Report(std::uint64_t done, std::uint64_t total);
    WorkProgress Reporter();

private:
    platform::OwnedWindow<TprogresForm> form_;
    QElapsedTimer sinceRepaint_;
    bool cancelled_ = false;
};

// Runs `work` (handed the WorkProgress) behind a cancellable progress dialog that closes when
// `work` returns or throws, so before any message shows; gives what `work` returns.
template <class Work>
auto RunWithProgress(QWidget* owner, Work&& work) {
    ProgressScope scope(owner, 0, {}, Qt::ApplicationModal, Cancel::Allowed);
    return work(scope.Reporter());
}
