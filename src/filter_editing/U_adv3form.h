#pragma once
#include "filter_editing/adv_editor_base.h"

// The drawings filter editor: "Delete History Drawings" and "Hot-Cold Filter".
class Tadv3Form : public TAdvEditorBase {
    Q_OBJECT
public:
    Tadv3Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress = {});

    QLabel* fromLabel = nullptr;
    QComboBox* fromComboBox = nullptr;
    QLabel* toLabel = nullptr;
    QComboBox* toComboBox = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* RzEdit2 = nullptr;
    QLabel* tjLabel2 = nullptr;
    QLineEdit* fconditionEdit2 = nullptr;
    QPushButton* StatisticBitBtn = nullptr;

    // The Hot-Cold fields as the dispatch fills them from the row's memo.
    void SetHotCold(const HotColdMemo& memo);

protected:
    FilterRow EditedRow() const override;
};

extern Tadv3Form* adv3Form;
