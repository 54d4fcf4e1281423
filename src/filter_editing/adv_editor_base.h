#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/assistant/assistant_values.h"
#include "core/conditions/filter_row.h"
#include "core/filter_editing/condition_list_file.h"
#include "core/filter_editing/condition_text.h"
#include "filter_editing/editor_common.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// What the three advanced editors share: the position list, the list of condition lines with
// its commands, the logical condition (group and lock editors), the condition list files, the
// video link, Cancel and OK. Each editor adds the controls of its kinds into `kindBox`.
class TAdvEditorBase : public QDialog {
    Q_OBJECT
public:
    QTabWidget* RzPageControl1 = nullptr;
    QLabel* seposLabel = nullptr;
    QListWidget* seposCheckList = nullptr;
    QPushButton* selallBitBtn = nullptr;
    QPushButton* clearBitBtn = nullptr;
    QLabel* tjLabel = nullptr;
    QLineEdit* fconditionEdit = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* conLabel = nullptr;
    QListWidget* conListBox = nullptr;
    QLabel* totalLabel = nullptr;
    QPushButton* delBitBtn = nullptr;
    QPushButton* delallBitBtn = nullptr;
    QPushButton* editBitBtn = nullptr;
    QCheckBox* CheckRight = nullptr;       // null in the drawings editor
    QComboBox* ComboRight = nullptr;       // null in the drawings editor
    QMenu* conditionsPopupMenu = nullptr;  // null in the drawings editor
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* saveBitBtn = nullptr;
    QPushButton* loadBitBtn = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCnacel = nullptr;

    // The dispatch fills the list and the logical condition from the row's memo.
    void SetConditionMemo(const ConditionMemo& memo);
    std::vector<std::string> Lines() const;

    virtual void FormShow();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void CheckRightClick();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void BitBtnCnacelClick();
    void RzBitBtn2Click();
    void conditionsPopupMenuPopup();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void BitBtnOkClick();

protected:
    TAdvEditorBase(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress,
                   ConditionListForm form, QSize clientSize);
    void showEvent(QShowEvent* event) override;

    // The row as OK stores it.
    virtual FilterRow EditedRow() const;
    // Runs after a list command changed (or may have changed) the list.
    virtual void ListChanged() {}
    // Runs on OK before the row is stored.
    virtual void SaveSettings() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

    int Tag() const;
    // The row of the selected line, or -1.
    int SelectedLine() const;
    // The selected line taken apart; nothing when no line is selected.
    std::optional<ConditionLineParts> SelectedLineParts() const;
    // False, with "[Condition] can't empty!", when the shown condition edit is empty.
    bool ConditionGiven();
    // False, with "[Number] can't empty!", when the shown number edit is empty.
    bool NumbersGiven(QLineEdit* numbers);
    // Appends `line`, or puts it in place of the selected line.
    void PutLine(const std::string& line, bool replace);
    // Ticks exactly the positions of a number-list text; a bad text throws and changes nothing.
    void TickPositions(const std::string& positions);
    // Opens the filter assistant for the row's kind with this editor's positions and takes its
    // proposal into the condition edit.
    void OpenAssistant(const AssistantEditorInputs& inputs);
    // A click into `edit` copies its text into its hint.
    void HintOnClick(QLineEdit* edit);

    const FilterRow& Row() const { return row_; }
    // "Numbers:" and "Select Number" over the number edit, in `kindBox`.
    void AddNumberRow(QLabel*& label, QLineEdit*& edit, QPushButton*& select);
    void ShowTotal();
    void ReplaceLines(const std::vector<std::string>& lines);

    QVBoxLayout* kindBox = nullptr;     // the kind's own controls, above the positions
    QVBoxLayout* commandBox = nullptr;  // the kind's own list commands, above "Delete <="
    QGridLayout* extraBox = nullptr;    // the kind's further controls, under the condition
    QVBoxLayout* leftBox = nullptr;     // kind, positions and condition

private:
    FilterRows& rows_;
    FilterRow row_;
    AddressSource videoAddress_;
    ConditionListForm form_;
    bool shown_ = false;
};
