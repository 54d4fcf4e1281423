/*
 * Edits the two drawing-history kinds of filter row, which are told apart by the window title.
 * Delete History Drawings lists the drawings between a From key and a To key. Hot-Cold Filter also
 * computes hot and cold numbers from the listed drawings. FormShow fills both combos from the
 * current drawings and restores the range and position ticks from a per-kind ini file, and
 * SaveSettings writes them back. Changing the range relists the drawings, and changes to the list
 * or the ticks recompute the hot and cold numbers. EditedRow stores either kind as a memo under a
 * fixed condition text.
 */
#include "filter_editing/U_adv3form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/drawings/drawing_file.h"
#include "core/filter_editing/history_range.h"
#include "core/filter_editing/hot_cold.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"
#include "shared/current_history.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

Tadv3Form* adv3Form = nullptr;

namespace {
// HotCold compares the window title with this exact text; any other title means the history kind.
const QString kHotCold = QStringLiteral("Hot-Cold Filter");
}  // namespace

Tadv3Form::Tadv3Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress)
    : TAdvEditorBase(owner, rows, std::move(row), std::move(videoAddress), ConditionListForm::LinesOnly,
                     QSize(548, 365)) {
    setObjectName(QStringLiteral("adv3Form"));
    QWidget* page = RzPageControl1->widget(0);
    // One line each, so that a whole date fits in each box.
    auto* range = new QGridLayout;
    fromLabel = Named(new QLabel(QStringLiteral("From:"), page), "fromLabel");
    fromComboBox = Named(new QComboBox(page), "fromComboBox");
    toLabel = Named(new QLabel(QStringLiteral("To:"), page), "toLabel");
    toComboBox = Named(new QComboBox(page), "toComboBox");
    for (QComboBox* combo : {fromComboBox, toComboBox}) combo->setMaxVisibleItems(20);
    range->addWidget(fromLabel, 0, 0);
    range->addWidget(fromComboBox, 0, 1);
    range->addWidget(toLabel, 1, 0);
    range->addWidget(toComboBox, 1, 1);
    range->setColumnStretch(1, 1);
    kindBox->addLayout(range);
    conLabel->setText(QStringLiteral("History drawings:"));
    Label4->hide();

    Label5 = Named(new QLabel(QStringLiteral("Delete History Drawings From Tickets."), page), "Label5");
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    Label6 = Named(new QLabel(QStringLiteral("Hot Numbers:"), page), "Label6");
    RzEdit1 = Named(new QLineEdit(page), "RzEdit1");
    Label7 = Named(new QLabel(QStringLiteral("Cold Numbers:"), page), "Label7");
    RzEdit2 = Named(new QLineEdit(page), "RzEdit2");
    tjLabel2 = Named(new QLabel(QStringLiteral("Condition:"), page), "tjLabel2");
    fconditionEdit2 = Named(new QLineEdit(page), "fconditionEdit2");
    StatisticBitBtn = Named(new QPushButton(QStringLiteral("Statistic"), page), "StatisticBitBtn");
    StatisticBitBtn->setAutoDefault(false);
    // Each condition sits under the numbers it counts.
    leftBox->removeWidget(tjLabel);
    leftBox->removeWidget(fconditionEdit);
    extraBox->addWidget(Label5, 0, 0, 1, 2);
    extraBox->addWidget(Label6, 1, 0);
    extraBox->addWidget(RzEdit1, 1, 1);
    extraBox->addWidget(tjLabel, 2, 0);
    extraBox->addWidget(fconditionEdit, 2, 1);
    extraBox->addWidget(Label7, 3, 0);
    extraBox->addWidget(RzEdit2, 3, 1);
    extraBox->addWidget(tjLabel2, 4, 0);
    extraBox->addWidget(fconditionEdit2, 4, 1);
    extraBox->addWidget(StatisticBitBtn, 5, 0);
    // All hot-cold controls start hidden while Label5 stays visible. ComputeHotColdNumbers checks
    // whether RzEdit1 is hidden, so it does nothing while the controls stay hidden.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label6, RzEdit1, Label7, RzEdit2, tjLabel, tjLabel2, fconditionEdit,
                                         fconditionEdit2, StatisticBitBtn})
        hidden->hide();
    connect(fromComboBox, &QComboBox::currentIndexChanged, this, &Tadv3Form::fromComboBoxChange);
    // Both ends of the range share one handler, so changing either end relists the drawings.
    connect(toComboBox, &QComboBox::currentIndexChanged, this, &Tadv3Form::fromComboBoxChange);
    connect(seposCheckList, &QListWidget::itemChanged, this, &Tadv3Form::seposCheckListChange);
    connect(RzEdit2, &QLineEdit::textChanged, this,
            [this](const QString& text) { platform::SetHint(RzEdit2, text); });
    HintOnClick(RzEdit1);
}

bool Tadv3Form::HotCold() const { return windowTitle() == kHotCold; }

std::string Tadv3Form::IniFileName() const {
    // Each kind keeps its range in its own ini file and section under g_sLotteryDir.
    return g_sLotteryDir + (HotCold() ? "Hot-Cold Filter.ini" : "Delete History Drawings.ini");
}

std::string Tadv3Form::IniSection() const { return HotCold() ? "HCF" : "DHD"; }

void Tadv3Form::FormShow() {
    // Cleared first so that tick changes made while the list is being filled do not compute
    // numbers from half-set ticks.
    shownPositions_ = false;
    FillPositionList(seposCheckList, "");
    platform::RunGuarded(this, [&] {
        const std::vector<std::string> lines = ReadCurrentDrawingLines();
        for (QComboBox* combo : {fromComboBox, toComboBox}) {
            // Blocked so that clearing and refilling do not relist the drawings once per item.
            const QSignalBlocker quiet(combo);
            combo->clear();
            for (const auto& line : lines) combo->addItem(ToQString(DrawingKey(line)));
        }
        const HistoryRangeSettings settings = LoadHistoryRange(
            IniFileName(), IniSection(), static_cast<int>(lines.size()), seposCheckList->count(), g_iMatch);
        // settings.ticked is read at every position index, one entry for each listed position.
        for (int k = 0; k < seposCheckList->count(); ++k)
            seposCheckList->item(k)->setCheckState(
                settings.ticked[static_cast<std::size_t>(k)] ? Qt::Checked : Qt::Unchecked);
        // Still blocked while the indexes are set, so ListRange below runs once instead of once
        // per combo.
        const QSignalBlocker quietFrom(fromComboBox);
        const QSignalBlocker quietTo(toComboBox);
        fromComboBox->setCurrentIndex(settings.fromIndex);
        toComboBox->setCurrentIndex(settings.toIndex);
        // The hot and cold numbers stay as the row holds them until the user changes something.
        ListRange();
    });
    // Set even when the guarded block failed, so later tick changes still recompute.
    shownPositions_ = true;
    fromComboBox->setFocus();
}

void Tadv3Form::ListRange() {
    // Re-reads the current drawings on every call instead of reusing the combos' contents.
    ReplaceLines(DrawingsBetweenKeys(ReadCurrentDrawingLines(), ToStdString(fromComboBox->currentText()),
                                     ToStdString(toComboBox->currentText())));
}

void Tadv3Form::fromComboBoxChange() {
    // When relisting fails, the hot and cold numbers keep their old values.
    if (!platform::RunGuarded(this, [&] { ListRange(); })) return;
    ComputeHotColdNumbers();
}

void Tadv3Form::seposCheckListChange() {
    if (shownPositions_) ComputeHotColdNumbers();
}

void Tadv3Form::ListChanged() { ComputeHotColdNumbers(); }

void Tadv3Form::ComputeHotColdNumbers() {
    if (RzEdit1->isHidden()) return;
    platform::RunGuarded(this, [&] {
        const HotColdNumbers numbers =
            ::ComputeHotColdNumbers(Lines(), TickedPositionsOf(seposCheckList), g_iFrom);
        RzEdit1->setText(ToQString(numbers.hot));
        RzEdit2->setText(ToQString(numbers.cold));
    });
}

void Tadv3Form::SaveSettings() {
    // An index is -1 when its combo is empty, and it is stored as it is.
    HistoryRangeSettings settings{fromComboBox->currentIndex(), toComboBox->currentIndex(), {}};
    for (int k = 0; k < seposCheckList->count(); ++k)
        settings.ticked.push_back(seposCheckList->item(k)->checkState() == Qt::Checked);
    SaveHistoryRange(IniFileName(), IniSection(), settings);
}

void Tadv3Form::SetHotCold(const HotColdMemo& memo) {
    RzEdit1->setText(ToQString(memo.hotNumbers));
    fconditionEdit->setText(ToQString(memo.hotCondition));
    RzEdit2->setText(ToQString(memo.coldNumbers));
    fconditionEdit2->setText(ToQString(memo.coldCondition));
}

FilterRow Tadv3Form::EditedRow() const {
    FilterRow edited = Row();
    const std::vector<int> positions = TickedPositionsOf(seposCheckList);
    // Both kinds store this fixed condition text and put their content in Condition_Memo.
    edited.Condition = "......";
    // Hot-Cold stores the four fields with the positions; the history kind stores the listed
    // drawing lines with the positions.
    if (HotCold())
        edited.Condition_Memo =
            BuildHotColdMemo({ToStdString(RzEdit1->text()), ToStdString(fconditionEdit->text()),
                              ToStdString(RzEdit2->text()), ToStdString(fconditionEdit2->text())},
                             positions);
    else
        edited.Condition_Memo = BuildHistoryMemo(Lines(), positions);
    return edited;
}
