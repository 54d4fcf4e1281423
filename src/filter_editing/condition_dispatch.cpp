/*
 * Opens the condition editor that suits a filter row. RunConditionEditor runs OpenConditionEditor
 * under platform::RunGuarded. ChooseConditionEditor picks one of four editor kinds and a caption
 * from the row and g_iMatch, and the row's tag is read once from Condition_Tag. Each kind goes
 * through RunEditor, which builds the form over its global pointer, sets the title, calls a
 * kind-specific prepare step that shows, hides and fills controls for the tag, and only then shows
 * it modally. The group and lock editors also get the split condition memo. The drawings editor
 * reads the memo only for the hot-cold tag.
 */
#include "filter_editing/condition_dispatch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/filter_editing/condition_editors.h"
#include "core/filter_editing/condition_text.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_basefilters.h"
#include "platform/application.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

using platform::ToQString;

namespace {

// Index of the item the high-bound combo starts on in the range editor, so the two bounds open as
// item 0 and item 4 of the same list.
constexpr int kHighBoundStart = 4;

QStringList Items(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << ToQString(item);
    return list;
}

void Show(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets) widget->setVisible(visible);
}

// The branches are tried in order, so any tag up to 24 takes the part-kind branch. A tag that
// matches no branch leaves every control as the form built it.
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
        // Both bound combos get the same RangeBoundItems list, so an index means the same bound in
        // either combo.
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

// Locked numbers need no residues, so they return before the residue group is filled. Every other
// tag shows the residue group and hides the select-number button.
void PrepareLockDivisorEditor(Tadv2Form& e, int tag) {
    if (tag == kTagLockedNumbers) {
        Show({e.residueCheckGroup, e.assitBtn}, false);
        return;
    }
    e.residueCheckGroup->show();
    e.senumberRzBitBtn->hide();
    e.SetResidues(ToQString(ResidueCaption(tag)), Items(ResidueItems(tag)));
}

// Only the hot-cold tag changes this editor. A memo without '|' keeps the hot and cold fields as
// built.
void PrepareDrawingsEditor(Tadv3Form& e, int tag, const std::string& memo) {
    if (tag != kTagHotCold) return;
    Show({e.Label6, e.tjLabel, e.tjLabel2, e.Label7, e.RzEdit1, e.RzEdit2, e.StatisticBitBtn,
          e.fconditionEdit, e.fconditionEdit2},
         true);
    e.Label5->hide();
    if (memo.find('|') != std::string::npos) e.SetHotCold(SplitHotColdMemo(memo));
}

// Opens the editor, titled with the kind's caption and prepared for the row.
template <typename Editor, typename Prepare>
void RunEditor(Editor*& global, QWidget* owner, FilterRows& rows, const FilterRow& row,
               const EditorChoice& choice, const AddressSource& videoAddress, Prepare prepare) {
    // Title and prepare step run before ShowModal, so the dialog opens already set up for the
    // row's kind.
    platform::OwnedWindow<Editor> editor(global, owner, rows, row, videoAddress);
    editor->setWindowTitle(ToQString(choice.caption));
    prepare(*editor);
    editor.ShowModal();
}

bool OpenConditionEditor(QWidget* owner, FilterRows& rows, const FilterRow& row,
                         const AddressSource& videoAddress) {
    const EditorChoice choice = ChooseConditionEditor(row, g_iMatch);
    const int tag = StrToInt(row.Condition_Tag);
    // Binds the arguments shared by all cases, so each case names only its global form pointer and
    // its prepare step.
    const auto run = [&](auto*& global, auto prepare) {
        RunEditor(global, owner, rows, row, choice, videoAddress, prepare);
    };
    switch (choice.editor) {
        // No editor fits this row, so nothing opens and the caller is told so.
        case ConditionEditor::None:
            return false;
        case ConditionEditor::Base:
            run(basefiltersForm, [&](TbasefiltersForm& e) {
                // Place tags keep their positions fixed, so the list is shown but cannot be
                // changed.
                if (IsPlaceTag(tag)) e.seposCheckList->setEnabled(false);
                e.filterEdit->setText(ToQString(row.Condition));
            });
            return true;
        case ConditionEditor::Group:
            run(adv1Form, [&](Tadv1Form& e) {
                PrepareGroupEditor(e, tag);
                // A memo whose tail does not read opens no editor.
                e.SetConditionMemo(SplitConditionMemo(row.Condition_Memo));
            });
            return true;
        case ConditionEditor::LockDivisor:
            run(adv2Form, [&](Tadv2Form& e) {
                PrepareLockDivisorEditor(e, tag);
                e.SetConditionMemo(SplitConditionMemo(row.Condition_Memo));
            });
            return true;
        case ConditionEditor::Drawings:
            run(adv3Form, [&](Tadv3Form& e) { PrepareDrawingsEditor(e, tag, row.Condition_Memo); });
            return true;
    }
    // Reached only for a value outside the listed editor kinds.
    return false;
}

}  // namespace

bool RunConditionEditor(QWidget* owner, FilterRows& rows, const FilterRow& row,
                        const AddressSource& videoAddress) {
    // Starts false, so the result reports no editor unless the guarded call sets it.
    bool opened = false;
    platform::RunGuarded(owner, [&] { opened = OpenConditionEditor(owner, rows, row, videoAddress); });
    return opened;
}
