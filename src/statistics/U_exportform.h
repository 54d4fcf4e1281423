#pragma once
#include <QDialog>

class QPushButton;
class QRadioButton;
class QTableView;

// "Export": saves the trend grid of the prediction window as HTML, text or XLS.
class TexportForm : public QDialog {
    Q_OBJECT
public:
    // `grid`: the grid that Ok exports.
    TexportForm(QWidget* owner, QTableView* grid);

    void RzBitBtn2Click();
    void RzBitBtn3Click() { close(); }

    QRadioButton *htmlRadioButton, *txtRadioButton, *excelRadioButton;
    QPushButton *RzBitBtn2, *RzBitBtn3;

private:
    QTableView* grid_;
};

extern TexportForm* exportForm;
