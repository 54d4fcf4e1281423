#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "core/common/ini_file.h"

namespace platform {
class TRzButton;
}  // namespace platform

class QLineEdit;
class QPushButton;

// "Number Select Panel": numbers composed by clicking, typing or drawing, handed back on OK to
// the editor that opened it.
class TnumPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumPanelForm(QWidget* owner);

    QString InitialNumbers;

    std::vector<platform::TRzButton*> NumberButtons;  // RzButton1 to RzButton80, Tag 1 to 80
    QPushButton* RzButton81 = nullptr;                // "Random"
    QPushButton* RzButton82 = nullptr;                // "Input"
    QPushButton* RzButton83 = nullptr;                // "Clear"
    QLineEdit* RzEditSel = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCnacel = nullptr;
    IniFile RzRegIniFile;

    void FormShow();
    void RzButton1Click(platform::TRzButton* button);
    void RzButton81Click();
    void RzButton82Click();
    void RzButton83Click();
    void BitBtnOkClick();
    void BitBtnCnacelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The button of number n, when it is visible and enabled.
    platform::TRzButton* FreeButtonOf(int number) const;
    bool shown_ = false;
};

extern TnumPanelForm* numPanelForm;

// Opens the panel over `owner` with `initialNumbers` selected; gives the numbers chosen with OK,
// nothing otherwise. The button of `disabledNumber`, when given, cannot be chosen.
std::optional<QString> OpenNumberPanel(QWidget* owner, const QString& initialNumbers,
                                       int disabledNumber = -1);
