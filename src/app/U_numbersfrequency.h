#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Numbers Hits": how often each digit occurs in the ticket file, most frequent first.
class TfrequencyForm : public QDialog {
public:
    explicit TfrequencyForm(QWidget* owner);
    QPlainTextEdit* Memo = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
};

extern TfrequencyForm* frequencyForm;
