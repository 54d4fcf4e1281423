/*
 * Declares the About dialog, whose public widget pointers are filled by its constructor and wired
 * to its click handlers, and declares the shared global aboutForm pointer.
 */
#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

// "About": the program's name, version, home page and contact address.
class TaboutForm : public QDialog {
public:
    explicit TaboutForm(QWidget* owner);

    void Label5Click();
    void Label7Click();
    void BitBtnOkClick();

    QTabWidget* RzPageControl1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* BitBtnOk = nullptr;
};

extern TaboutForm* aboutForm;
