#pragma once
#include <QDialog>

// A window of this folder: its show handler runs when it first shows, and its close handler
// once, however it is closed (its Close button, Escape or the title bar).
class TOutputDialog : public QDialog {
public:
    using QDialog::QDialog;
    virtual void FormShow() {}
    virtual void FormClose() {}

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        if (shown_) return;
        shown_ = true;
        FormShow();
    }
    void done(int result) override {
        if (!closed_) {
            closed_ = true;
            FormClose();
        }
        QDialog::done(result);
    }

private:
    bool shown_ = false;
    bool closed_ = false;
};
