#pragma once
#include <functional>
#include <memory>

#include "core/common/ini_file.h"
#include "output/output_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;

// "Print to Paper": the ticket file as numbered tickets in columns, shown in a print preview
// or printed (on a printer or into a PDF file), with the choices kept in Print_Set.ini.
class TprintForm : public TOutputDialog {
    Q_OBJECT
public:
    explicit TprintForm(QWidget* owner);
    ~TprintForm() override;

    void FormShow() override;
    void FormClose() override;
    void CheckBox1Click();
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void BitBtnOkClick();
    // Writes the lottery folder's Tickets_Print.Txt from the current choices.
    void BuildPrintFile();

    // The printer that "Select Printer" sets up and "Preview" and "Print" use.
    QPrinter& Printer() { return *printer_; }

    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* BitBtnOk = nullptr;
    IniFile RzRegIniFile;

private:
    void Preview();
    // Runs the print dialog over `owner` and, when it is accepted, `print`; false when it was not.
    bool PrintAfterDialog(QWidget* owner, const std::function<void()>& print);
    // Prints on the chosen printer, or into the chosen file and says so.
    void PrintTickets();

    std::unique_ptr<QPrinter> printer_;
};

extern TprintForm* printForm;
