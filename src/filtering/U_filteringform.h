#pragma once
#include <QDialog>
#include <memory>

#include "filtering/U_threadfiltering.h"

class QLabel;
class QPushButton;
class QTimer;

// The wait dialog of a filtering run: starts the worker when shown, closes itself as soon as the
// worker has finished, and lets the user abort. It owns the worker and joins it.
class TfilteringForm : public QDialog {
    Q_OBJECT
public:
    TfilteringForm(FilteringInput input, QWidget* owner = nullptr);
    ~TfilteringForm() override;

    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    // Shows the worker's tickets done of the tickets in the file.
    void ShowProgress();
    void BitBtnBuildClick();
    // False when the user chose to let the run go on.
    bool FormClose();

    // The worker of this run; null until the dialog has been shown.
    const TBeginFiltering* Worker() const { return worker_.get(); }
    // True once the user has answered Yes to the abort question, even when the run had
    // finished by then.
    bool AbortConfirmed() const { return abortConfirmed_; }

    QLabel* LabelCaption = nullptr;
    QLabel* LabelProgress = nullptr;
    QPushButton* BitBtnBuild = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetLabelColor(int bgr);

    FilteringInput input_;
    std::unique_ptr<TBeginFiltering> worker_;
    int labelColor_ = 0;
    bool abortConfirmed_ = false;
};

extern TfilteringForm* filteringForm;
extern TBeginFiltering* g_pBeginFiltering;
