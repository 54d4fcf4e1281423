#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;

// "Goto Specify Page": the user picks a page of the ticket file.
class TgotoForm : public QDialog {
public:
    explicit TgotoForm(QWidget* owner);

    QComboBox* ComboPage = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCnacel = nullptr;
    bool OkClicked = false;

    void BitBtnOkClick();
    void BitBtnCnacelClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TgotoForm* gotoForm;
