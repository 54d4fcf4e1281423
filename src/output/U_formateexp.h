#pragma once
#include "output/output_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

// "Formate Export...": every ticket of the ticket file into a text file, one line per ticket
// in the chosen layout.
class TforexpForm : public TOutputDialog {
    Q_OBJECT
public:
    explicit TforexpForm(QWidget* owner);

    void FormShow() override;
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    QLabel* LabelTotal = nullptr;
    QListWidget* RzListBox = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
};

extern TforexpForm* forexpForm;
