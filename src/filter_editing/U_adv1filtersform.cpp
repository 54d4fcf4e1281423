/*
 * Edits the group-condition kinds of filter row in a dialog built on the shared advanced-editor
 * base. The controls for a part name, a low-high range and a number list all start hidden.
 * BuildLine turns the controls of the current tag into a condition line, which Add appends and
 * Replace writes over the selected line. A double-click on a listed line reverses this and splits
 * it back into the same controls, with Tag() read on each call to choose which controls are used.
 */
#include "filter_editing/U_adv1filtersform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "filter_editing/U_numpanelform.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

Tadv1Form* adv1Form = nullptr;

namespace {

// Selects the item that reads `text`; none when no item does.
void SelectItem(QComboBox* combo, const std::string& text) {
    // findText gives -1 for an absent text, and index -1 leaves the combo with no current item, so
    // a line naming an unknown item blanks the control instead of keeping the old choice.
    combo->setCurrentIndex(combo->findText(ToQString(text)));
}
}  // namespace

Tadv1Form::Tadv1Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress)
    : TAdvEditorBase(owner, rows, std::move(row), std::move(videoAddress),
                     ConditionListForm::WithLogicalCondition, QSize(555, 369)) {
    setObjectName(QStringLiteral("adv1Form"));
    QWidget* page = RzPageControl1->widget(0);
    auto* selectRow = new QHBoxLayout;
    seLabel = Named(new QLabel(QStringLiteral("Select:"), page), "seLabel");
    fnameRzComboBox = Named(new QComboBox(page), "fnameRzComboBox");
    selectRow->addWidget(seLabel);
    selectRow->addWidget(fnameRzComboBox, 1);
    kindBox->addLayout(selectRow);

    auto* rangeRow = new QHBoxLayout;
    intervaltcLabel = Named(new QLabel(QStringLiteral("Rang"), page), "intervaltcLabel");
    Intervalt1ComboBox = Named(new QComboBox(page), "Intervalt1ComboBox");
    intervaltc2Label = Named(new QLabel(QStringLiteral("----"), page), "intervaltc2Label");
    Intervalt2ComboBox = Named(new QComboBox(page), "Intervalt2ComboBox");
    // Editable, so a bound that is not among the items can still be typed; currentText then
    // returns the typed text.
    for (QComboBox* combo : {Intervalt1ComboBox, Intervalt2ComboBox}) {
        combo->setEditable(true);
        combo->setMaxVisibleItems(20);
    }
    rangeRow->addWidget(intervaltcLabel);
    rangeRow->addWidget(Intervalt1ComboBox, 1);
    rangeRow->addWidget(intervaltc2Label);
    rangeRow->addWidget(Intervalt2ComboBox, 1);
    kindBox->addLayout(rangeRow);

    AddNumberRow(numberLabel, RzEdit1, senumberRzBitBtn);
    // Every kind-specific control starts hidden, including the number row that AddNumberRow just
    // added.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             seLabel, fnameRzComboBox, intervaltcLabel, Intervalt1ComboBox, intervaltc2Label,
             Intervalt2ComboBox, numberLabel, RzEdit1, senumberRzBitBtn})
        hidden->hide();

    assitBtn = Named(new QPushButton(QStringLiteral("Assistant(&A)"), page), "assitBtn");
    extraBox->addWidget(assitBtn, 0, 0);
    addBitBtn = Named(new QPushButton(QStringLiteral("Add =>"), page), "addBitBtn");
    repBitBtn = Named(new QPushButton(QStringLiteral("Replace >="), page), "repBitBtn");
    commandBox->addWidget(addBitBtn);
    commandBox->addWidget(repBitBtn);
    // Off so that pressing Enter in a text field of this dialog does not press whichever button
    // last had focus.
    for (QPushButton* button : {senumberRzBitBtn, assitBtn, addBitBtn, repBitBtn})
        button->setAutoDefault(false);
    connect(senumberRzBitBtn, &QPushButton::clicked, this, &Tadv1Form::senumberRzBitBtnClick);
    connect(addBitBtn, &QPushButton::clicked, this, &Tadv1Form::addBitBtnClick);
    connect(repBitBtn, &QPushButton::clicked, this, &Tadv1Form::repBitBtnClick);
    connect(assitBtn, &QPushButton::clicked, this, &Tadv1Form::assitBtnClick);
    connect(conListBox, &QListWidget::itemDoubleClicked, this, &Tadv1Form::conListBoxDblClick);
    // activated fires only on a user pick, not on setCurrentIndex, so filling the combo from a
    // double-clicked line does not move focus.
    connect(fnameRzComboBox, &QComboBox::activated, this, &Tadv1Form::fnameRzComboBoxChange);
}

std::string Tadv1Form::BuildLine() const {
    const std::vector<int> positions = TickedPositionsOf(seposCheckList);
    const std::string condition = ToStdString(fconditionEdit->text());
    // Any tag other than range, number groups or must-contain is built as a part-kind line from
    // the Select combo. Must-contain lines take no condition text.
    switch (Tag()) {
        case kTagRangeFilter:
            return RangeLine(ToStdString(Intervalt1ComboBox->currentText()),
                             ToStdString(Intervalt2ComboBox->currentText()), positions, condition);
        case kTagNumberGroups:
            return NumberListLine(ToStdString(RzEdit1->text()), positions, condition);
        case kTagMustContain:
            return MustContainLine(ToStdString(RzEdit1->text()), positions);
        default:
            return PartKindLine(ToStdString(fnameRzComboBox->currentText()), positions, condition);
    }
}

void Tadv1Form::addBitBtnClick() {
    if (ConditionGiven()) PutLine(BuildLine(), false);
}

void Tadv1Form::repBitBtnClick() {
    // Replace needs a selected line (index 0 or more) as well as a condition; with nothing
    // selected the click does nothing.
    if (SelectedLine() >= 0 && ConditionGiven()) PutLine(BuildLine(), true);
}

void Tadv1Form::conListBoxDblClick() {
    const auto selected = SelectedLineParts();
    if (!selected) return;
    const ConditionLineParts& parts = *selected;
    const int tag = Tag();
    if (tag == kTagRangeFilter) {
        // The head is split at its first dash, so "5-12" gives "5" and "12". Without a dash,
        // substr(0, npos) hands the whole head to the low end and the high end gets an empty text.
        const auto dash = parts.head.find('-');
        SelectItem(Intervalt1ComboBox, parts.head.substr(0, dash));
        SelectItem(Intervalt2ComboBox,
                   dash == std::string::npos ? std::string() : parts.head.substr(dash + 1));
    } else if (tag == kTagNumberGroups || tag == kTagMustContain) {
        RzEdit1->setText(ToQString(parts.head));
    } else {
        SelectItem(fnameRzComboBox, parts.head);
    }
    // Group 0 holds the position ticks and group 1 the condition; a missing group counts as empty.
    const std::string positions = parts.groups.empty() ? std::string() : parts.groups[0];
    // If ticking the positions fails, the condition edit is left as it was.
    if (!platform::RunGuarded(this, [&] { TickPositions(positions); })) return;
    // Must-contain lines carry no condition, so for them the edit keeps its current text.
    if (tag != kTagMustContain)
        fconditionEdit->setText(parts.groups.size() > 1 ? ToQString(parts.groups[1]) : QString());
}

void Tadv1Form::senumberRzBitBtnClick() {
    // The panel starts from the current numbers; when it returns no value the edit keeps its text.
    if (const auto picked = OpenNumberPanel(this, RzEdit1->text())) RzEdit1->setText(*picked);
}

void Tadv1Form::assitBtnClick() {
    // The controls of every kind are passed whatever the tag, hidden ones included; partIndex is
    // -1 when no part is selected.
    AssistantEditorInputs inputs;
    inputs.partIndex = fnameRzComboBox->currentIndex();
    inputs.lowBound = ToStdString(Intervalt1ComboBox->currentText());
    inputs.highBound = ToStdString(Intervalt2ComboBox->currentText());
    inputs.numbersText = ToStdString(RzEdit1->text());
    OpenAssistant(inputs);
}

void Tadv1Form::fnameRzComboBoxChange() { fconditionEdit->setFocus(); }
