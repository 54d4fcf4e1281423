/*
 * Edits the locked-number and divisor kinds of filter row in a dialog built on the shared
 * advanced-editor base. A lock combo and a residue check group share one grid cell. SetResidues
 * rebuilds the check group, and each tick rewrites the numbers edit from the ticked residues.
 * BuildLine reads the controls into a lock line or a plain number-list line for Add and Replace,
 * and a double-click on a listed line splits it back into them. The Statistic button opens the
 * statistics page that matches the tag, passing a divisor for the divided-by kinds.
 */
#include "filter_editing/U_adv2form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/text_routines.h"
#include "core/conditions/condition_primitives.h"
#include "core/filter_editing/condition_editors.h"
#include "filter_editing/U_numpanelform.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"
#include "shared/current_history.h"
#include "statistics/U_statisticform.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

Tadv2Form* adv2Form = nullptr;

namespace {
// Boxes per grid row: the twelfth box, index 11, lands at row 11 / 5 = 2, column 11 % 5 = 1.
constexpr int kResidueColumns = 5;
constexpr int kDivisorOffset = 26;  // tag 29 divides by 3
// The statistics pages of the kinds.
constexpr int kSameTimePage = 13;
constexpr int kDividedPage = 11;
constexpr int kMultiplePage = 12;
}  // namespace

Tadv2Form::Tadv2Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress)
    : TAdvEditorBase(owner, rows, std::move(row), std::move(videoAddress),
                     ConditionListForm::WithLogicalCondition, QSize(551, 365)) {
    setObjectName(QStringLiteral("adv2Form"));
    QWidget* page = RzPageControl1->widget(0);
    // The residue picker lies over the lock controls: one or the other shows.
    auto* lockArea = new QWidget(page);
    auto* lockRow = new QHBoxLayout(lockArea);
    lockRow->setContentsMargins(0, 0, 0, 0);
    Label1 = Named(new QLabel(QStringLiteral("Locked Number:"), lockArea), "Label1");
    lockedComboBox = Named(new QComboBox(lockArea), "lockedComboBox");
    lockedComboBox->setMaxVisibleItems(20);
    // Items run from 1 to g_iFrom as two digits with a leading zero, so 7 shows as "07". With
    // g_iFrom below 1 the list stays empty.
    for (int n = 1; n <= g_iFrom; ++n)
        lockedComboBox->addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    lockRow->addWidget(Label1);
    lockRow->addWidget(lockedComboBox, 1);
    residueCheckGroup = Named(new QGroupBox(page), "residueCheckGroup");
    residueGrid_ = new QGridLayout(residueCheckGroup);
    // Tight, so that two rows of residues leave the window its height.
    residueGrid_->setContentsMargins(6, 2, 6, 2);
    residueGrid_->setVerticalSpacing(2);
    // Fills its background so that, when shown, it covers the lock controls in the same cell
    // instead of drawing over them.
    residueCheckGroup->setAutoFillBackground(true);
    residueCheckGroup->hide();
    auto* pickers = new QGridLayout;
    pickers->addWidget(lockArea, 0, 0, Qt::AlignTop);
    // Both widgets take cell (0, 0); the lock area is aligned to the top, so it is not stretched
    // to the residue group's height.
    pickers->addWidget(residueCheckGroup, 0, 0);
    kindBox->addLayout(pickers);

    AddNumberRow(numberLabel, RzEdit1, senumberRzBitBtn);

    assitBtn = Named(new QPushButton(QStringLiteral("Assistant(&A)"), page), "assitBtn");
    StatisticBitBtn = Named(new QPushButton(QStringLiteral("Statistic"), page), "StatisticBitBtn");
    extraBox->addWidget(assitBtn, 0, 0);
    extraBox->addWidget(StatisticBitBtn, 0, 1);
    addBitBtn = Named(new QPushButton(QStringLiteral("Add =>"), page), "addBitBtn");
    repBitBtn = Named(new QPushButton(QStringLiteral("Replace >="), page), "repBitBtn");
    commandBox->addWidget(addBitBtn);
    commandBox->addWidget(repBitBtn);
    for (QPushButton* button : {senumberRzBitBtn, assitBtn, StatisticBitBtn, addBitBtn, repBitBtn})
        button->setAutoDefault(false);
    connect(senumberRzBitBtn, &QPushButton::clicked, this, &Tadv2Form::senumberRzBitBtnClick);
    connect(addBitBtn, &QPushButton::clicked, this, &Tadv2Form::addBitBtnClick);
    connect(repBitBtn, &QPushButton::clicked, this, &Tadv2Form::repBitBtnClick);
    connect(assitBtn, &QPushButton::clicked, this, &Tadv2Form::assitBtnClick);
    connect(StatisticBitBtn, &QPushButton::clicked, this, &Tadv2Form::StatisticBitBtnClick);
    connect(conListBox, &QListWidget::itemDoubleClicked, this, &Tadv2Form::conListBoxDblClick);
    HintOnClick(RzEdit1);
}

void Tadv2Form::SetResidues(const QString& caption, const QStringList& items) {
    // Deleting a box also drops its toggled connection, so old boxes never reach
    // residueCheckGroupChange.
    for (QCheckBox* box : residueBoxes_) delete box;
    residueBoxes_.clear();
    residueCheckGroup->setTitle(caption);
    for (int i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(items[i], residueCheckGroup);
        residueGrid_->addWidget(box, i / kResidueColumns, i % kResidueColumns);
        residueBoxes_.push_back(box);
        // Every tick and untick rewrites the numbers edit, which overwrites any numbers typed
        // there.
        connect(box, &QCheckBox::toggled, this, &Tadv2Form::residueCheckGroupChange);
    }
}

QStringList Tadv2Form::Residues() const {
    QStringList items;
    for (const QCheckBox* box : residueBoxes_) items << box->text();
    return items;
}

std::vector<std::string> Tadv2Form::TickedResidues() const {
    std::vector<std::string> ticked;
    for (const QCheckBox* box : residueBoxes_)
        if (box->isChecked()) ticked.push_back(ToStdString(box->text()));
    return ticked;
}

std::string Tadv2Form::BuildLine() const {
    const std::vector<int> positions = TickedPositionsOf(seposCheckList);
    const std::string numbers = ToStdString(RzEdit1->text());
    const std::string condition = ToStdString(fconditionEdit->text());
    // Only the lock tag puts the locked number first; every other tag of this editor builds a
    // plain number list.
    if (Tag() == kTagLockedNumbers)
        return LockedLine(ToStdString(lockedComboBox->currentText()), numbers, positions, condition);
    return NumberListLine(numbers, positions, condition);
}

void Tadv2Form::addBitBtnClick() {
    // Add also needs numbers in the edit; Replace checks only the selection and the condition.
    if (ConditionGiven() && NumbersGiven(RzEdit1)) PutLine(BuildLine(), false);
}

void Tadv2Form::repBitBtnClick() {
    if (SelectedLine() >= 0 && ConditionGiven()) PutLine(BuildLine(), true);
}

void Tadv2Form::conListBoxDblClick() {
    const auto selected = SelectedLineParts();
    if (!selected) return;
    const ConditionLineParts& parts = *selected;
    // Missing groups read as empty, so a short line clears the controls it does not fill.
    const auto group = [&parts](std::size_t i) {
        return i < parts.groups.size() ? parts.groups[i] : std::string();
    };
    // A lock line carries its companions first; the other lines start with their numbers.
    std::size_t next = 0;
    // A lock line maps head to the lock, group 0 to the numbers, group 1 to the positions and
    // group 2 to the condition. Other lines put the numbers in the head, the positions in group 0
    // and the condition in group 1. next steps through whichever layout applies.
    if (Tag() == kTagLockedNumbers) {
        lockedComboBox->setCurrentIndex(lockedComboBox->findText(ToQString(parts.head)));
        RzEdit1->setText(ToQString(Trim(group(next++))));
    } else {
        RzEdit1->setText(ToQString(parts.head));
    }
    // A failed tick leaves the condition edit unchanged.
    if (!platform::RunGuarded(this, [&] { TickPositions(group(next++)); })) return;
    fconditionEdit->setText(ToQString(group(next)));
}

void Tadv2Form::residueCheckGroupChange() {
    // The numbers are rebuilt from the tag, the ticked captions and g_iFrom, so the same ticks can
    // give different numbers under different tags.
    RzEdit1->setText(ToQString(ResidueNumbersText(Tag(), TickedResidues(), g_iFrom)));
}

void Tadv2Form::senumberRzBitBtnClick() {
    platform::RunGuarded(this, [&] {
        const int lock = StrToInt(ToStdString(lockedComboBox->currentText()));
        // The panel also gets the current lock number, parsed inside the guard together with the
        // panel call.
        if (const auto picked = OpenNumberPanel(this, RzEdit1->text(), lock)) RzEdit1->setText(*picked);
    });
}

void Tadv2Form::assitBtnClick() {
    AssistantEditorInputs inputs;
    inputs.numbersText = ToStdString(RzEdit1->text());
    inputs.residues = TickedResidues();
    OpenAssistant(inputs);
}

void Tadv2Form::StatisticBitBtnClick() {
    const int tag = Tag();
    // Divided-by tags are all tags other than lock and multiple. Their divisor is tag minus
    // kDivisorOffset, so tag 30 asks for division by 4.
    const bool divisor = tag != kTagLockedNumbers && tag != kTagMultiple;
    const int page = tag == kTagLockedNumbers ? kSameTimePage
                     : tag == kTagMultiple    ? kMultiplePage
                                              : kDividedPage;
    // A refused history is told over this editor, where the user asked.
    if (!CurrentHistoryReads(this)) return;
    // Owned by this modal editor, the window takes clicks while the editor is open; it passes to
    // the main window when the editor closes.
    ShowStatisticsPage(this, page, divisor ? std::optional<int>(tag - kDivisorOffset) : std::nullopt);
}
