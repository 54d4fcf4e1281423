#pragma once
#include <QDialog>

class QPushButton;
class QRadioButton;

// "Export": saves the trend grid of the prediction window as HTML, text or XLS.
class TexportForm : public QDialog {
    Q_OBJECT
public:
    explicit TexportForm(QWidget* owner);

    void RzBitBtn2Click();
    void RzBitBtn3Click() { close(); }

    QRadioButton *htmlRadioButton, *txtRadioButton, *excelRadioButton;
    QPushButton *RzBitBtn2, *RzBitBtn3;
};

extern TexportForm* exportForm;
