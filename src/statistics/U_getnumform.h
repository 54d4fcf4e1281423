#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Pick Next Drawing Numbers": the digits picked in the trend table's "Next Drawing" row.
class TgetmnuForm : public QDialog {
    Q_OBJECT
public:
    explicit TgetmnuForm(QWidget* owner);

    void RzBitBtn2Click() { close(); }

    QPlainTextEdit* Memo;
    QPushButton* RzBitBtn2;
};

extern TgetmnuForm* getmnuForm;
