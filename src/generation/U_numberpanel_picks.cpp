// The number panel's picks: the digit buttons and picked lists, the game layout, presets and
// "Input", recent drawings, hot and cold digits, the wheel page and the sum page. The page
// building connects its controls to these commands; they call nothing of it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "assistant/U_assistantfilter.h"
#include "core/assistant/assistant_values.h"
#include "core/common/text_routines.h"
#include "core/generation/generators.h"
#include "core/generation/presets.h"
#include "generation/U_numberpanel.h"
#include "generation/U_random.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"

using platform::ToQString;
using platform::ToStdString;

namespace {

bool IsPicked(const platform::TRzButton* button) { return button->FontColor() == kPickedColor; }

// The dialog run modally; it is deleted on every way out, an exception included.
std::string RememberedText(const char* section, const char* key) {
    IniFile ini(g_sLotteryDir + "Current_Set.ini");
    return ini.ReadString(section, key, "");
}

// The last sum box of the game's range: sums 0 to 27 for Pick 3, 0 to 36 for Pick 4.
int LastSumTag(bool pick4) { return pick4 ? 37 : 28; }

}  // namespace

// ---- digit buttons and picked lists ----

bool TNumberPanel::IsPick4GameShown() const { return ballsRzComboBox->currentIndex() == 1; }

// Toggles the pressed button's colour, then rebuilds the position's list from nothing by scanning
// digits 0 to 9. The list therefore always follows button order and never holds a duplicate. For
// example, picking 7 and then 2 gives the list "2 7". Each entry is the button's text, not its
// index.
void TNumberPanel::DigitClick(int position, platform::TRzButton* pressed) {
    auto& list = SelectedNumbers(position);
    list.clear();
    // Font colour 0 stands for "not picked" here, and ClearPosition and the wheel buttons use the
    // same value.
    pressed->SetFontColor(IsPicked(pressed) ? 0 : kPickedColor);
    for (int digit = 0; digit < 10; ++digit) {
        const platform::TRzButton* button = DigitButton(position, digit);
        // Hidden buttons are left out even when coloured, such as the fourth position while Pick 3
        // is shown.
        if (IsPicked(button) && !button->isHidden()) list.push_back(platform::ToStdString(button->text()));
    }
    // Every change to the list refreshes the memo, so the combination count stays in step with the
    // buttons.
    ShowSelectedNumbersInfo();
}

// Empties the list and uncolours every picked button of the position, hidden ones too. It does not
// refresh the memo; PresetChange and InputNumbers do that after marking.
void TNumberPanel::ClearPosition(int position) {
    SelectedNumbers(position).clear();
    for (int digit = 0; digit < 10; ++digit)
        if (IsPicked(DigitButton(position, digit))) DigitButton(position, digit)->SetFontColor(0);
}

// Picks go through click(), so DigitClick updates the list and the memo for each button.
void TNumberPanel::SelectAllOfPosition(int position) {
    for (int digit = 0; digit < 10; ++digit) {
        platform::TRzButton* button = DigitButton(position, digit);
        // An already picked button is skipped because clicking it would unpick it. Hidden buttons
        // are skipped so no fourth digit is picked in a Pick 3 game.
        if (!button->isHidden() && !IsPicked(button)) button->click();
    }
}

void TNumberPanel::SelectAllNumbers1Click() {
    // All four positions are tried; in a Pick 3 game the fourth position's buttons are hidden, so
    // SelectAllOfPosition picks nothing there.
    for (int position = 1; position <= 4; ++position) SelectAllOfPosition(position);
}

// Clears the picks of every position and the ticked sums of the game's range, then refreshes the
// memo. Only buttons shown at that moment are uncoloured.
void TNumberPanel::RzButton41Click() {
    for (int position = 1; position <= 4; ++position) SelectedNumbers(position).clear();
    for (platform::TRzButton* button : DigitButtons)
        if (IsPicked(button) && !button->isHidden()) button->SetFontColor(0);
    sumclearRzBitBtn->click();
    ShowSelectedNumbersInfo();
}

void TNumberPanel::ApplySelectedNumbers(std::string text1, std::string text2, std::string text3,
                                        std::string text4) {
    // Pointers to the four parameters let one loop parse them by index.
    const std::string* texts[] = {&text1, &text2, &text3, &text4};
    std::vector<int> parsed[4];
    // One guard for all four: a bad text empties its position and every later one.
    try {
        for (int i = 0; i < 4; ++i) parsed[i] = ParseNumberList(Trim(*texts[i]));
    } catch (const std::exception&) {
    }
    // Everything is cleared first because MarkPicks only colours buttons and never uncolours them.
    // A position whose text parsed to nothing then ends up empty instead of keeping its old picks.
    RzButton41->click();
    for (int position = 1; position <= 4; ++position)
        MarkPicks(position, PicksByMarking(parsed[position - 1]));
    ShowSelectedNumbersInfo();
}

// Writes one line per position of the shown game, then the total. The total is the product of the
// list sizes from CountPositionProduct, which saturates rather than overflows. For example, lists
// of 2, 3 and 4 digits in Pick 3 give 2 × 3 × 4 = 24 combinations.
void TNumberPanel::ShowSelectedNumbersInfo() {
    const int positions = IsPick4GameShown() ? 4 : 3;
    QStringList lines;
    for (int position = 1; position <= positions; ++position) {
        QString line = QStringLiteral("Position %1: ").arg(position);
        for (const auto& entry : SelectedNumbers(position))
            line += QLatin1Char(' ') + platform::ToQString(entry);
        lines << line;
    }
    // The count reads the global lists g_vSelectedNumbers1 to g_vSelectedNumbers4 directly.
    const SaturatingCount count = CountPositionProduct(positions, g_vSelectedNumbers1, g_vSelectedNumbers2,
                                                       g_vSelectedNumbers3, g_vSelectedNumbers4);
    lines << QStringLiteral("Total: %1 Combinations.").arg(platform::ToQString(CountText(count)));
    MemInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

// Lists the wheel digits in the order g_vOneLineNumbers keeps them.
void TNumberPanel::ShowWheelDigitsInfo() {
    QString line = QStringLiteral("Selected Digits: ");
    for (const auto& entry : g_vOneLineNumbers) line += QLatin1Char(' ') + platform::ToQString(entry);
    MemInfoBOX->setPlainText(line);
}

// Shows or hides every fourth-position control together with the game choice. Hiding is what makes
// DigitClick and SelectAllOfPosition ignore those buttons. The fourth position's picked list is
// not cleared here.
void TNumberPanel::ApplyFourthPositionLayout() {
    const bool pick4 = IsPick4GameShown();
    Panel13->setVisible(pick4);
    PositionLabels[3]->setVisible(pick4);
    for (int digit = 0; digit < 10; ++digit) DigitButton(4, digit)->setVisible(pick4);
    // The casts give the initializer list one element type, so the different control types can be
    // looped over.
    for (QWidget* w : {static_cast<QWidget*>(PresetCombos[3]), static_cast<QWidget*>(AssistantButtons[3]),
                       static_cast<QWidget*>(InputButtons[3]), static_cast<QWidget*>(ClearButtons[3]),
                       static_cast<QWidget*>(AllButtons[3])})
        w->setVisible(pick4);
}

// Rebuilds the structure-class choices. "Quadruple" is offered only in Pick 4, and the choice
// returns to "All" after every rebuild.
void TNumberPanel::ApplyStructureClassLayout() {
    sdtRzComboBox->clear();
    sdtRzComboBox->addItems({QStringLiteral("All"), QStringLiteral("Single"), QStringLiteral("Double"),
                             QStringLiteral("Triple")});
    if (IsPick4GameShown()) sdtRzComboBox->addItem(QStringLiteral("Quadruple"));
    sdtRzComboBox->setCurrentIndex(0);
}

// A sum box's Tag is its sum plus one, so the boxes shown run to Tag 28 (sums 0 to 27) or to Tag
// 37 (sums 0 to 36).
void TNumberPanel::ApplySumBoxesLayout() {
    const int lastShownTag = LastSumTag(IsPick4GameShown());
    for (platform::TRzCheckBox* box : SumCheckBoxes) box->setVisible(box->Tag() <= lastShownTag);
}

// ---- presets and "Input" ----

void TNumberPanel::MarkPicks(int position, const PositionPicks& picks) {
    // Only flagged buttons are coloured, so callers clear the position first. The list is replaced
    // whole from `picks`, not read back from the buttons.
    for (int digit = 0; digit < kDigitButtons; ++digit)
        if (picks.buttons[static_cast<std::size_t>(digit)])
            DigitButton(position, digit)->SetFontColor(kPickedColor);
    SelectedNumbers(position) = picks.list;
}

// A fixed preset replaces the position's picks at once. "Random" asks for a count first, and any
// other item does nothing.
void TNumberPanel::PresetChange(int position) {
    const std::string item = ToStdString(PresetCombos[position - 1]->currentText());
    if (const auto digits = FixedPresetDigits(item)) {
        // The position's clear button empties it before the new picks are marked.
        ClearButtons[position - 1]->click();
        MarkPicks(position, PicksByPressing(*digits));
        ShowSelectedNumbersInfo();
        return;
    }
    if (item != "Random") return;
    int count = 0;
    {
        // The dialog lives only inside these braces, so OwnedWindow releases it before the picks
        // change, even on the early return.
        platform::OwnedWindow<TrandomForm> form(randomForm, this);
        form->Edit1->setText(ToQString(RememberedText(kRandomSection, kRandomKey)));
        form.ShowModal();
        // Cancel or the close button leaves the position as it was.
        if (!form->OkClicked) return;
        // StrToInt can throw on the text. Under the "Random" caption, Ok accepts only text that
        // StrToInt reads.
        count = StrToInt(Trim(ToStdString(form->Edit1->text())));
    }
    ClearButtons[position - 1]->click();
    // DrawRandomDigits draws `count` digits using g_iFrom and the panel's own generator `random_`.
    MarkPicks(position, PicksByPressing(DrawRandomDigits(count, g_iFrom, random_)));
    ShowSelectedNumbersInfo();
}

// The same dialog is retitled "Input Numbers", so Ok accepts any non-empty text and the text is
// remembered under the Input keys.
void TNumberPanel::InputNumbers(int position) {
    std::optional<std::vector<int>> numbers;
    {
        platform::OwnedWindow<TrandomForm> form(randomForm, this);
        form->setWindowTitle(QStringLiteral("Input Numbers"));
        form->Label1->setText(QStringLiteral("Please inpute your numbers:"));
        form->Label2->setText(QStringLiteral("Formate: 0 4 7 9"));
        form->Edit1->setText(ToQString(RememberedText(kInputSection, kInputKey)));
        form.ShowModal();
        // The text is parsed while the dialog still exists. A result without a value leaves the
        // position untouched.
        if (form->OkClicked) numbers = ParseInputNumbers(ToStdString(form->Edit1->text()));
    }
    if (numbers) {
        ClearButtons[position - 1]->click();
        MarkPicks(position, PicksByPressing(*numbers));
    }
    // The memo is refreshed even when nothing was applied.
    ShowSelectedNumbersInfo();
}

// ---- recent drawings, hot and cold ----

void TNumberPanel::Before1Numbers1Click(int drawings) {
    // Takes each position's digits from the last `drawings` drawings; {g_iMatch, g_iBouns} passes
    // the game's shape to the reader.
    ApplyPositionDigitLists(CollectPreviousDrawingsDigits(g_sDrawingsFile, drawings, {g_iMatch, g_iBouns}));
}

void TNumberPanel::PickHotColdNumbers(DigitHeat heat, int drawings) {
    // The drawn-data combo's index picks which data the ranking reads, and g_iFrom is passed on to
    // it.
    ApplyPositionDigitLists(RankHotColdDigits(g_sDrawingsFile, heat, drawings, ComboDrawndata->currentIndex(),
                                              {g_iMatch, g_iBouns}, g_iFrom));
}

// Uses four positions when more than three lists came back, otherwise three. Positions beyond
// those get empty picks. For example, three lists fill positions 1 to 3 and leave position 4
// empty.
void TNumberPanel::ApplyPositionDigitLists(const PositionDigits& lists) {
    const std::size_t positions = lists.size() > 3 ? 4 : 3;
    // MarkPicks only adds colour, so everything is cleared first.
    RzButton41->click();
    for (std::size_t p = 0; p < 4; ++p)
        MarkPicks(static_cast<int>(p) + 1,
                  p < positions && p < lists.size() ? PicksByMarking(lists[p]) : PositionPicks{});
    ShowSelectedNumbersInfo();
}

// ---- the "Wheel" page ----

void TNumberPanel::WheelDigitClick(platform::TRzButton* pressed) {
    const std::string digit = ToStdString(pressed->text());
    // Only colour 0 counts as unpicked here; any other colour is treated as picked and undone.
    if (pressed->FontColor() == 0) {
        pressed->SetFontColor(kPickedColor);
        // The button colour and g_vOneLineNumbers change together, so the memo matches the
        // buttons.
        PickWheelDigit(g_vOneLineNumbers, digit);
    } else {
        pressed->SetFontColor(0);
        UnpickWheelDigit(g_vOneLineNumbers, digit);
    }
    ShowWheelDigitsInfo();
}

void TNumberPanel::RzButton44Click() {
    // Clearing the wheel empties the list and uncolours every picked wheel button.
    g_vOneLineNumbers.clear();
    for (platform::TRzButton* button : WheelButtons)
        if (IsPicked(button)) button->SetFontColor(0);
    ShowWheelDigitsInfo();
}

void TNumberPanel::RzBitBtn18Click() {
    // PickAllWheelDigits fills the list, and every wheel button is coloured to match.
    PickAllWheelDigits(g_vOneLineNumbers);
    for (platform::TRzButton* button : WheelButtons) button->SetFontColor(kPickedColor);
    ShowWheelDigitsInfo();
}

void TNumberPanel::RzButton85Click() {
    randomRzListBox->clear();
    // The line count is the combo's text; StrToInt may throw on it.
    const int count = StrToInt(ToStdString(randomRzComboBox->currentText()));
    // Each line has g_iMatch digits; the lines are shown in the list box and saved to the
    // random-lines file in the program folder.
    const auto lines = DrawRandomLines(count, g_iMatch, random_);
    for (const auto& line : lines) randomRzListBox->addItem(ToQString(line));
    SaveRandomLines(g_sAppDir + kRandomLinesFileName, lines);
}

// ---- the "SUM" page ----

std::vector<int> TNumberPanel::CheckedSums() const {
    // A sum is taken from the box's text. Only boxes that are ticked, shown and within the game's
    // Tag range count.
    std::vector<int> sums;
    const int lastTag = LastSumTag(IsPick4GameShown());
    for (const platform::TRzCheckBox* box : SumCheckBoxes)
        if (box->Tag() <= lastTag && box->isChecked() && !box->isHidden())
            sums.push_back(StrToInt(ToStdString(box->text())));
    return sums;
}

// Lists the ticked sums of the game's range and the number of combinations whose digit sum is one
// of them.
void TNumberPanel::sumChecked0Click() {
    sumRzMemo->clear();
    QString header = QStringLiteral("Checked SUM Value: ");
    const int lastTag = LastSumTag(IsPick4GameShown());
    for (const platform::TRzCheckBox* box : SumCheckBoxes)
        if (box->Tag() <= lastTag && box->isChecked()) header += box->text() + QLatin1Char(' ');
    // The counts are read once per program folder; a tick never reads the file again.
    if (!sumLineCounts_ || sumLineCountsFolder_ != g_sAppDir) {
        sumLineCounts_.emplace(g_sAppDir);
        sumLineCountsFolder_ = g_sAppDir;
    }
    // The line length is 4 or 3 digits depending on the game shown.
    const SaturatingCount count = sumLineCounts_->Count(IsPick4GameShown() ? 4 : 3, CheckedSums());
    sumRzMemo->setPlainText(
        header + QStringLiteral("\nTotal: %1 Combinations.").arg(platform::ToQString(CountText(count))));
}

void TNumberPanel::sumchekedRzBitBtnClick() {
    // Ticks only the boxes of the game's range; boxes beyond it keep their state.
    const int lastTag = LastSumTag(IsPick4GameShown());
    for (platform::TRzCheckBox* box : SumCheckBoxes)
        if (box->Tag() <= lastTag) box->setChecked(true);
}

void TNumberPanel::sumclearRzBitBtnClick() {
    // Unticks only the boxes of the game's range.
    const int lastTag = LastSumTag(IsPick4GameShown());
    for (platform::TRzCheckBox* box : SumCheckBoxes)
        if (box->Tag() <= lastTag) box->setChecked(false);
}

void TNumberPanel::SelectPreviousDrawingsSums(int drawings) {
    // The result has no value when the drawings cannot be read; the boxes are then left unchanged.
    const auto sums = PreviousDrawingsSums(g_sDrawingsFile, drawings, {g_iMatch, g_iBouns});
    if (!sums) return;
    const int lastTag = LastSumTag(IsPick4GameShown());
    for (platform::TRzCheckBox* box : SumCheckBoxes) {
        if (box->Tag() > lastTag) continue;
        // Tag minus one is the box's sum. For example, sums {10, 14} tick the boxes with Tags 11
        // and 15 and untick every other box in range.
        const int sum = box->Tag() - 1;
        box->setChecked(std::find(sums->begin(), sums->end(), sum) != sums->end());
    }
}

void TNumberPanel::OpenFilterAssistant(int position) {
    AssistantRequest request;
    // Position 0 stands for the SUM page rather than a digit position.
    if (position == 0) {
        // The SUM page: the number sum over the game's positions, all ticked.
        request.conditionTag = 6;
        request.captionSuffix = " - Number Sum";
        // The SUM request lists the game's positions from MainPositionItems(g_iMatch, 0).
        request.positions = MainPositionItems(g_iMatch, 0);
    } else {
        // A position's digit: its place in the game the list shows (the fourth is always the units).
        const int positions = IsPick4GameShown() || position == 4 ? 4 : 3;
        request.conditionTag = AssistantKindOfPosition(position, positions);
        request.captionSuffix = " - Position " + std::to_string(position);
    }
    // These openers only show the assistant; they take nothing back.
    ::OpenFilterAssistant(window(), request);
}
