#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Text Editer": all lines of an editor's list edited at once as text.
class TftexteditForm : public QDialog {
    Q_OBJECT
public:
    explicit TftexteditForm(QWidget* owner);

    QTabWidget* RzPageControl1 = nullptr;
    QPlainTextEdit* textMemo = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCnacel = nullptr;
    bool Accepted = false;
    // The kind of the lines, so that Ok refuses a condition that allows no value.
    int ConditionTag = 0;

    void BitBtnOkClick();
    void BitBtnCnacelClick();
};

extern TftexteditForm* ftexteditForm;
