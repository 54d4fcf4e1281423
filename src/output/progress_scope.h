#pragma once
#include <QLabel>
#include <QProgressBar>

#include "shared/U_progressform.h"

// The progress dialog for the life of one long command: shown at once, removed however the
// command ends. The command blocks the window thread, so every change repaints at once.
class ProgressScope {
public:
    ProgressScope(QWidget* owner, int maximum) {
        progresForm = new TprogresForm(owner);
        progresForm->show();
        progresForm->Label->repaint();
        progresForm->ProgressBar->setRange(0, maximum);
        progresForm->ProgressBar->setValue(0);
    }
    ~ProgressScope() {
        delete progresForm;
        progresForm = nullptr;
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    void SetPosition(int position) {
        progresForm->ProgressBar->setValue(position);
        progresForm->ProgressBar->repaint();
    }
};
