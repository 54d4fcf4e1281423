#pragma once
#include "filter_editing/adv_editor_base.h"

// The group condition editor: "Adv Number Count", "Adv Number Sum", "Successive Number Filter",
// "Range Filter", "Number Groups Filter", "Must Contain the Numbers".
class Tadv1Form : public TAdvEditorBase {
    Q_OBJECT
public:
    Tadv1Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress = {});

    QLabel* seLabel = nullptr;
    QComboBox* fnameRzComboBox = nullptr;
    QLabel* intervaltcLabel = nullptr;
    QComboBox* Intervalt1ComboBox = nullptr;
    QLabel* intervaltc2Label = nullptr;
    QComboBox* Intervalt2ComboBox = nullptr;
    QLabel* numberLabel = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QPushButton* senumberRzBitBtn = nullptr;
    QPushButton* assitBtn = nullptr;
    QPushButton* addBitBtn = nullptr;
    QPushButton* repBitBtn = nullptr;

    void addBitBtnClick();
    void repBitBtnClick();
    void conListBoxDblClick();
    void senumberRzBitBtnClick();
    void assitBtnClick();
    void fnameRzComboBoxChange();

private:
    // The line the controls describe.
    std::string BuildLine() const;
};

extern Tadv1Form* adv1Form;
