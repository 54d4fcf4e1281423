// The "Position" page of the main window: digit buttons and the picked lists.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/U_main.h"
#include "core/common/text_routines.h"
#include "core/generation/generators.h"
#include "generation/generation_globals.h"
#include "platform/components.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"

namespace {
// A button counts as picked by its font colour alone; no other picked state is kept.
bool IsPicked(const TRzButton* button) { return button->FontColor() == kPickedColor; }
}  // namespace

// Combo index 1 selects the four-position game; any other index shows three positions.
bool TfrmMaim::IsPick4GameShown() const { return ballsRzComboBox->currentIndex() == 1; }

void TfrmMaim::DigitClick(int position, TRzButton* pressed) {
    auto& list = SelectedNumbers(position);
    // The list is rebuilt from scratch after the pressed button is toggled, so it always follows
    // the buttons' colours in digit order.
    list.clear();
    pressed->SetFontColor(IsPicked(pressed) ? 0 : kPickedColor);
    for (int digit = 0; digit < 10; ++digit) {
        const TRzButton* button = DigitButton(position, digit);
        // Hidden buttons are left out even when coloured, e.g. fourth-position digits while the
        // three-position game is shown.
        if (IsPicked(button) && !button->isHidden()) list.push_back(platform::ToStdString(button->text()));
    }
    ShowSelectedNumbersInfo();
}

void TfrmMaim::ClearPosition(int position) {
    SelectedNumbers(position).clear();
    // Unlike DigitClick, this leaves the info text as it was.
    for (int digit = 0; digit < 10; ++digit)
        if (IsPicked(DigitButton(position, digit))) DigitButton(position, digit)->SetFontColor(0);
}

void TfrmMaim::SelectAllOfPosition(int position) {
    for (int digit = 0; digit < 10; ++digit) {
        TRzButton* button = DigitButton(position, digit);
        // Clicking rather than colouring goes through DigitClick, so the list and the info text
        // update for each digit; picked buttons are skipped because a click would unpick them.
        if (!button->isHidden() && !IsPicked(button)) button->click();
    }
}

void TfrmMaim::SelectAllNumbers1Click() {
    // Hidden fourth-position buttons are skipped by SelectAllOfPosition, so in the three-position
    // game only three positions are picked.
    for (int position = 1; position <= 4; ++position) SelectAllOfPosition(position);
}

void TfrmMaim::RzButton41Click() {
    for (int position = 1; position <= 4; ++position) SelectedNumbers(position).clear();
    for (TRzButton* button : DigitButtons)
        if (IsPicked(button) && !button->isHidden()) button->SetFontColor(0);
    // Clicking the sum clear button unticks every sum box through its own handler.
    sumclearRzBitBtn->click();
    ShowSelectedNumbersInfo();
}

void TfrmMaim::sumclearRzBitBtnClick() {
    for (TRzCheckBox* box : SumCheckBoxes) box->setChecked(false);
}

void TfrmMaim::ApplySelectedNumbers(std::string text1, std::string text2, std::string text3,
                                    std::string text4) {
    const std::string* texts[] = {&text1, &text2, &text3, &text4};
    std::vector<int> parsed[4];
    // One guard for all four: a bad text empties its position and every later one.
    try {
        for (int i = 0; i < 4; ++i) parsed[i] = ParseNumberList(Trim(*texts[i]));
    } catch (const std::exception&) {
    }
    // Clears every pick first, so positions whose text failed to parse end up empty.
    RzButton41->click();
    for (int position = 1; position <= 4; ++position) {
        auto& list = SelectedNumbers(position);
        list.clear();
        for (int n : parsed[position - 1]) {
            for (int digit = 0; digit < 10; ++digit)
                if (digit == n) DigitButton(position, digit)->SetFontColor(kPickedColor);
            list.push_back(std::to_string(n));
        }
    }
    ShowSelectedNumbersInfo();
}

void TfrmMaim::ShowSelectedNumbersInfo() {
    // In the three-position game only positions 1 to 3 are listed, and the same count is passed to
    // the combination total.
    const int positions = IsPick4GameShown() ? 4 : 3;
    QStringList lines;
    for (int position = 1; position <= positions; ++position) {
        QString line = QStringLiteral("Position %1: ").arg(position);
        for (const auto& entry : SelectedNumbers(position))
            line += QLatin1Char(' ') + platform::ToQString(entry);
        lines << line;
    }
    const long long count = CountPositionProduct(positions, g_vSelectedNumbers1, g_vSelectedNumbers2,
                                                 g_vSelectedNumbers3, g_vSelectedNumbers4);
    lines << QStringLiteral("Total: %1 Combinations.").arg(count);
    MemInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmMaim::ShowWheelDigitsInfo() {
    QString line = QStringLiteral("Selected Digits: ");
    for (const auto& entry : g_vOneLineNumbers) line += QLatin1Char(' ') + platform::ToQString(entry);
    MemInfoBOX->setPlainText(line);
}

void TfrmMaim::ApplyFourthPositionLayout() {
    const bool pick4 = IsPick4GameShown();
    // Every control of the fourth position follows the game choice, shown only for the
    // four-position game.
    Panel13->setVisible(pick4);
    PositionLabels[3]->setVisible(pick4);
    for (int digit = 0; digit < 10; ++digit) DigitButton(4, digit)->setVisible(pick4);
    for (QWidget* w : {static_cast<QWidget*>(PresetCombos[3]), static_cast<QWidget*>(AssistantButtons[3]),
                       static_cast<QWidget*>(InputButtons[3]), static_cast<QWidget*>(ClearButtons[3]),
                       static_cast<QWidget*>(AllButtons[3])})
        w->setVisible(pick4);
}

void TfrmMaim::ApplyStructureClassLayout() {
    sdtRzComboBox->clear();
    sdtRzComboBox->addItems({QStringLiteral("All"), QStringLiteral("Single"), QStringLiteral("Double"),
                             QStringLiteral("Triple")});
    // The fourth class is offered only in the four-position game, and the choice always resets to
    // All.
    if (IsPick4GameShown()) sdtRzComboBox->addItem(QStringLiteral("Quadruple"));
    sdtRzComboBox->setCurrentIndex(0);
}

void TfrmMaim::ApplySumBoxesLayout() {
    // Boxes tagged up to 37 show in the four-position game and up to 28 otherwise; e.g. a box
    // tagged 30 is hidden in the three-position game.
    const int lastShownTag = IsPick4GameShown() ? 37 : 28;
    for (TRzCheckBox* box : SumCheckBoxes) box->setVisible(box->Tag() <= lastShownTag);
}
