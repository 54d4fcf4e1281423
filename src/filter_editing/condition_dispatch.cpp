#include "filter_editing/condition_dispatch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/filter_editing/condition_editors.h"
#include "core/filter_editing/condition_text.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_basefilters.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

using platform::ToQString;

namespace {

constexpr int kHighBoundStart = 4;

QStringList Items(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << ToQString(item);
    return list;
}

void Show(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets) widget->setVisible(visible);
}

// Runs `editor` modally with its global pointing at it, then deletes it.
template <typename Editor>
void RunModal(Editor* editor, Editor*& global) {
    std::unique_ptr<Editor> owned(editor);
    global = editor;
    platform::ShowModal(editor);
    global = nullptr;
}

void PrepareGroupEditor(Tadv1Form& e, int tag) {
    Tadv1Form* f = &e;
    if (tag <= 24) {
        Show({f->seLabel, f->fnameRzComboBox}, true);
        Show({f->intervaltcLabel, f->intervaltc2Label, f->Intervalt1ComboBox, f->Intervalt2ComboBox,
              f->RzEdit1, f->numberLabel, f->senumberRzBitBtn},
             false);
        f->fnameRzComboBox->clear();
        f->fnameRzComboBox->addItems(Items(OfferedPartKindNames(tag, g_iMatch)));
        f->fnameRzComboBox->setCurrentIndex(0);
    } else if (tag == kTagRangeFilter) {
        Show({f->intervaltcLabel, f->intervaltc2Label, f->Intervalt1ComboBox, f->Intervalt2ComboBox}, true);
        Show({f->seLabel, f->fnameRzComboBox, f->RzEdit1, f->numberLabel, f->senumberRzBitBtn}, false);
        for (QComboBox* combo : {f->Intervalt1ComboBox, f->Intervalt2ComboBox}) {
            combo->clear();
            combo->addItems(Items(RangeBoundItems(g_iFrom)));
        }
        f->Intervalt1ComboBox->setCurrentIndex(0);
        f->Intervalt2ComboBox->setCurrentIndex(kHighBoundStart);
    } else if (tag == kTagNumberGroups || tag == kTagMustContain) {
        Show({f->RzEdit1, f->numberLabel, f->senumberRzBitBtn}, true);
        Show({f->seLabel, f->fnameRzComboBox, f->intervaltcLabel, f->intervaltc2Label, f->Intervalt1ComboBox,
              f->Intervalt2ComboBox},
             false);
        // A must-contain line has no count.
        if (tag == kTagMustContain) Show({f->fconditionEdit, f->tjLabel, f->Label4, f->assitBtn}, false);
    }
}

void PrepareLockDivisorEditor(Tadv2Form& e, int tag) {
    if (tag == kTagLockedNumbers) {
        Show({e.residueCheckGroup, e.assitBtn}, false);
        return;
    }
    e.residueCheckGroup->show();
    e.senumberRzBitBtn->hide();
    e.SetResidues(ToQString(ResidueCaption(tag)), Items(ResidueItems(tag)));
}

void PrepareDrawingsEditor(Tadv3Form& e, int tag, const std::string& memo) {
    if (tag != kTagHotCold) return;
    Show({e.Label6, e.tjLabel, e.tjLabel2, e.Label7, e.RzEdit1, e.RzEdit2, e.StatisticBitBtn,
          e.fconditionEdit, e.fconditionEdit2},
         true);
    e.Label5->hide();
    if (memo.find('|') != std::string::npos) e.SetHotCold(SplitHotColdMemo(memo));
}

void RunBaseEditor(QWidget* owner, FilterRows& rows, const FilterRow& row, const EditorChoice& choice,
                   const AddressSource& videoAddress) {
    auto* editor = new TbasefiltersForm(owner, rows, row, videoAddress);
    if (IsPlaceTag(StrToInt(row.Condition_Tag))) editor->seposCheckList->setEnabled(false);
    editor->setWindowTitle(ToQString(choice.caption));
    editor->filterEdit->setText(ToQString(row.Condition));
    RunModal(editor, basefiltersForm);
}

bool OpenConditionEditor(QWidget* owner, FilterRows& rows, const FilterRow& row,
                         const AddressSource& videoAddress) {
    const EditorChoice choice = ChooseConditionEditor(row, g_iMatch);
    switch (choice.editor) {
        case ConditionEditor::None:
            return false;
        case ConditionEditor::Base:
            RunBaseEditor(owner, rows, row, choice, videoAddress);
            return true;
        case ConditionEditor::Group: {
            auto editor = std::make_unique<Tadv1Form>(owner, rows, row, videoAddress);
            editor->setWindowTitle(ToQString(choice.caption));
            PrepareGroupEditor(*editor, StrToInt(row.Condition_Tag));
            // A memo whose tail does not read opens no editor.
            editor->SetConditionMemo(SplitConditionMemo(row.Condition_Memo));
            RunModal(editor.release(), adv1Form);
            return true;
        }
        case ConditionEditor::LockDivisor: {
            auto editor = std::make_unique<Tadv2Form>(owner, rows, row, videoAddress);
            editor->setWindowTitle(ToQString(choice.caption));
            PrepareLockDivisorEditor(*editor, StrToInt(row.Condition_Tag));
            editor->SetConditionMemo(SplitConditionMemo(row.Condition_Memo));
            RunModal(editor.release(), adv2Form);
            return true;
        }
        case ConditionEditor::Drawings: {
            auto editor = std::make_unique<Tadv3Form>(owner, rows, row, videoAddress);
            editor->setWindowTitle(ToQString(choice.caption));
            PrepareDrawingsEditor(*editor, StrToInt(row.Condition_Tag), row.Condition_Memo);
            RunModal(editor.release(), adv3Form);
            return true;
        }
    }
    return false;
}

}  // namespace

bool RunConditionEditor(QWidget* owner, FilterRows& rows, const FilterRow& row,
                        const AddressSource& videoAddress) {
    bool opened = false;
    platform::RunGuarded([&] { opened = OpenConditionEditor(owner, rows, row, videoAddress); });
    return opened;
}
