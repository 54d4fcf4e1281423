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

    void FormShow() override;
    void fromComboBoxChange();
    void seposCheckListChange();
    void ComputeHotColdNumbers();

protected:
    FilterRow EditedRow() const override;
    void ListChanged() override;
    void SaveSettings() override;

private:
    bool HotCold() const;
    // The kind's range ini file and its section.
    std::string IniFileName() const;
    std::string IniSection() const;
    // Lists the drawings between the chosen From and To.
    void ListRange();
    bool shownPositions_ = false;  // position ticks count only once the show step has set them
};

extern Tadv3Form* adv3Form;
