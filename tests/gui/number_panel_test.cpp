/*
 * GUI tests of the number panel: per-position digit picks made through ApplySelectedNumbers, digit
 * buttons, presets, the Input dialog and the drawing-history menus, plus the wheel pool, random
 * lines and the assistant buttons. Picks are read back both from the global lists
 * (SelectedNumbers, g_vSelectedNumbers1..4) and from the buttons' font colour, so each test checks
 * that model and display agree. Modal dialogs never block: dialogs_.onModal fills in and clicks
 * the form, then returns the dialog result. Text the dialogs remember is read back from
 * Current_Set.ini in the lottery folder.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/U_main.h"
#include "assistant/U_assistantfilter.h"
#include "core/common/exception.h"
#include "core/common/ini_file.h"
#include "generation/U_numberpanel.h"
#include "generation/U_random.h"
#include "platform/components.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"

namespace fs = std::filesystem;

namespace {

// One ApplySelectedNumbers call: the texts for positions 1 to 4 and the picks expected at each.
struct ApplyCase {
    const char* name;
    const char* texts[4];
    std::vector<std::string> expected[4];
};

class ApplySelectedNumbersTest : public ProgramTest, public ::testing::WithParamInterface<ApplyCase> {};

// Sum box 5 is ticked first; applying picks must untick it.
TEST_P(ApplySelectedNumbersTest, PicksFollowTexts) {
    TfrmMaim* w = Start();
    w->RzPanel4->SumCheckBoxes[5]->setChecked(true);
    const auto& c = GetParam();
    w->RzPanel4->ApplySelectedNumbers(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    for (int position = 1; position <= 4; ++position)
        EXPECT_EQ(SelectedNumbers(position), c.expected[position - 1]) << "position " << position;
    EXPECT_FALSE(w->RzPanel4->SumCheckBoxes[5]->isChecked());
}

// Cases: a trailing blank is ignored and an empty text gives no picks; repeats and the two-digit
// "12" are kept as written; "1-3" expands to 1, 2, 3; the bad "x" at position 2 leaves positions 2
// to 4 empty even though positions 3 and 4 hold valid text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplySelectedNumbersTest,
    ::testing::Values(
        ApplyCase{
            "TrailingBlankAndEmptyPositions", {"0 1 2 ", "", "5", ""}, {{"0", "1", "2"}, {}, {"5"}, {}}},
        ApplyCase{"RepeatedAndTwoDigitPicks", {"3 3 12", "", "", ""}, {{"3", "3", "12"}, {}, {}, {}}},
        ApplyCase{"BadTextStopsAtItsPosition", {"1-3", "x", "4", "1"}, {{"1", "2", "3"}, {}, {}, {}}}),
    [](const auto& param) { return std::string(param.param.name); });

// DigitButtons index as (position - 1) * 10 + digit, so 10 + 3 is digit 3 of position 2. Clicking
// 5 and then 2 gives the ascending list {2, 5}, and the memo's total is the product of the pick
// counts, 2 × 1 × 1 = 2.
TEST_F(ProgramTest, DigitClicksKeepAscendingListAndMemo) {
    TfrmMaim* w = Start();
    w->RzPanel4->DigitButtons[5]->click();
    w->RzPanel4->DigitButtons[2]->click();
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"2", "5"}));
    w->RzPanel4->DigitButtons[10 + 3]->click();
    w->RzPanel4->DigitButtons[20 + 4]->click();
    EXPECT_EQ(w->RzPanel4->MemInfo->toPlainText(),
              QStringLiteral("Position 1:  2 5\nPosition 2:  3\nPosition 3:  4\nTotal: 2 Combinations."));
    // A second click on a picked digit unpicks it.
    w->RzPanel4->DigitButtons[5]->click();
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"2"}));
    // Clear All empties the lists and returns the buttons to font colour 0.
    w->RzPanel4->RzButton41->click();
    EXPECT_TRUE(g_vSelectedNumbers1.empty());
    EXPECT_EQ(w->RzPanel4->DigitButtons[2]->FontColor(), 0);
}

// The picks of position `position` as its buttons show them: the digits whose button is picked.
std::vector<int> PickedButtons(const TNumberPanel* panel, int position) {
    std::vector<int> digits;
    for (int digit = 0; digit < 10; ++digit)
        if (panel->DigitButtons[(position - 1) * 10 + digit]->FontColor() == kPickedColor)
            digits.push_back(digit);
    return digits;
}

// The default "?" tells a missing key apart from an empty remembered text.
std::string RememberedText(const char* section, const char* key) {
    return IniFile(g_sLotteryDir + "Current_Set.ini").ReadString(section, key, "?");
}

// A preset or "Input" of one position, the dialog answered with `typed` (or not shown).
struct PresetCase {
    const char* name;
    int position;
    const char* item;  // a preset item, or "Input"
    const char* typed;
    std::vector<std::string> list;
    std::vector<int> buttons;
};

class PresetTest : public ProgramTest, public ::testing::WithParamInterface<PresetCase> {};

// Positions 1 to 3 hold "8" beforehand, so a preset spilling into another position shows up in the
// check on the other position.
TEST_P(PresetTest, FillsOnlyItsPosition) {
    TfrmMaim* w = Start();
    TNumberPanel* panel = w->RzPanel4;
    panel->ApplySelectedNumbers("8", "8", "8", "");
    const auto& c = GetParam();
    dialogs_.onModal = [&c](QDialog* dialog) {
        auto* form = static_cast<TrandomForm*>(dialog);
        form->Edit1->setText(QString::fromLatin1(c.typed));
        form->BitBtnOk->click();
        return QDialog::Accepted;
    };
    // "Input" goes through its button; presets are set in the combo and PresetChange is called
    // directly with the position.
    if (std::string(c.item) == "Input") {
        panel->InputButtons[c.position - 1]->click();
        EXPECT_EQ(RememberedText("Select", "SelectNumbers"), c.typed);
    } else {
        QComboBox* combo = panel->PresetCombos[c.position - 1];
        combo->setCurrentText(QString::fromLatin1(c.item));
        panel->PresetChange(c.position);
    }
    EXPECT_EQ(SelectedNumbers(c.position), c.list);
    EXPECT_EQ(PickedButtons(panel, c.position), c.buttons);
    // The untouched position to check is 2 when the case uses position 1, and 1 otherwise.
    const int other = c.position == 1 ? 2 : 1;
    EXPECT_EQ(SelectedNumbers(other), (std::vector<std::string>{"8"}));
}

// Cases: Random 15 exceeds the 10 digits and picks all; Random 0 picks none; "9 0" keeps text
// order in the list while the buttons show ascending digits; "4 4" lists 4 twice, but the button
// toggles once per occurrence and ends unpicked; "2-5" expands; blanks alone pick nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetTest,
    ::testing::Values(
        PresetCase{"OddOnPosition3", 3, "Odd", "", {"1", "3", "5", "7", "9"}, {1, 3, 5, 7, 9}},
        PresetCase{"EvenOnPosition1", 1, "Even", "", {"0", "2", "4", "6", "8"}, {0, 2, 4, 6, 8}},
        PresetCase{"HighOnPosition2", 2, "High", "", {"5", "6", "7", "8", "9"}, {5, 6, 7, 8, 9}},
        PresetCase{"LowOnPosition2", 2, "Low", "", {"0", "1", "2", "3", "4"}, {0, 1, 2, 3, 4}},
        PresetCase{"RandomAboveFreeDigitsPicksAll",
                   2,
                   "Random",
                   "15",
                   {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        PresetCase{"RandomZeroPicksNone", 1, "Random", "0", {}, {}},
        PresetCase{"InputKeepsTextOrder", 1, "Input", "9 0", {"9", "0"}, {0, 9}},
        PresetCase{"InputTwicePressedUnpicks", 2, "Input", "4 4", {"4", "4"}, {}},
        PresetCase{"InputRange", 3, "Input", "2-5", {"2", "3", "4", "5"}, {2, 3, 4, 5}},
        PresetCase{"InputBlanksOnly", 1, "Input", "   ", {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// The bad text "x" must raise "Formate error!" and leave OkClicked false, keeping the form open
// for the second, valid answer "3".
TEST_F(ProgramTest, RandomPresetDrawsDistinctDigitsAndRefusesText) {
    TfrmMaim* w = Start();
    TNumberPanel* panel = w->RzPanel4;
    bool stayedOpen = false;
    dialogs_.onModal = [&](QDialog* dialog) {
        auto* form = static_cast<TrandomForm*>(dialog);
        // A fixed size keeps the screenshot comparable between runs.
        form->resize(409, 174);
        fs::create_directories(TICKETS_SCREENSHOT_DIR);
        form->grab().save(QStringLiteral(TICKETS_SCREENSHOT_DIR "/TrandomForm.png"));
        form->Edit1->setText(QStringLiteral("x"));
        form->BitBtnOk->click();
        stayedOpen = !form->OkClicked && !dialogs_.messages.empty() &&
                     dialogs_.messages.back().text == QStringLiteral("Formate error!");
        form->Edit1->setText(QStringLiteral("3"));
        form->BitBtnOk->click();
        return QDialog::Accepted;
    };
    panel->PresetCombos[1]->setCurrentText(QStringLiteral("Random"));
    panel->PresetChange(2);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(g_vSelectedNumbers2.size(), 3u);
    // Three sorted picks with three lit buttons means the three digits are distinct.
    EXPECT_TRUE(std::is_sorted(g_vSelectedNumbers2.begin(), g_vSelectedNumbers2.end()));
    EXPECT_EQ(PickedButtons(panel, 2).size(), 3u);
    // The key names are read exactly as the program writes them.
    EXPECT_EQ(RememberedText("Ramdom", "RamdomNumbers"), "3");
}

// "1  2" holds a double blank: InputNumbers throws, the picks stay {6}, yet the typed text is
// still remembered.
TEST_F(ProgramTest, InputWithBadTextKeepsPicksAndRemembersText) {
    TfrmMaim* w = Start();
    TNumberPanel* panel = w->RzPanel4;
    panel->ApplySelectedNumbers("6", "", "", "");
    dialogs_.onModal = [](QDialog* dialog) {
        auto* form = static_cast<TrandomForm*>(dialog);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Input Numbers"));
        form->Edit1->setText(QStringLiteral("1  2"));
        form->BitBtnOk->click();
        return QDialog::Accepted;
    };
    EXPECT_THROW(panel->InputNumbers(1), Exception);
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"6"}));
    EXPECT_EQ(PickedButtons(panel, 1), (std::vector<int>{6}));
    EXPECT_EQ(RememberedText("Select", "SelectNumbers"), "1  2");
    // The next "Input" offers the remembered text; a cancel changes nothing.
    dialogs_.onModal = [](QDialog* dialog) {
        auto* form = static_cast<TrandomForm*>(dialog);
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("1  2"));
        form->BitBtnCnacel->click();
        return QDialog::Rejected;
    };
    panel->InputNumbers(1);
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"6"}));
}

// The history is written before Start so the program loads it. Each line is a date followed by
// four digits.
class DrawingPicksTest : public ProgramTest {
protected:
    // A Pick 4 history, oldest first; the newest three hold 1 2 3 4, 3 2 1 4 and 1 1 9 4 (newest first).
    void SetUp() override {
        ProgramTest::SetUp();
        WriteFile("Drawings/Delaware_Midday_Pick-4.dat",
                  "1/1/2020 4 5 6 7\r\n1/2/2020 1 1 9 4\r\n1/3/2020 3 2 1 4\r\n1/4/2020 1 2 3 4\r\n");
        w = Start();
        panel = w->RzPanel4;
    }
    void Trigger(const char* item) {
        panel->PopupMenu4->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }
    TfrmMaim* w = nullptr;
    TNumberPanel* panel = nullptr;
};

// The newest three drawings at position 1 hold 1, 3 and 1, giving {1, 3}; position 2 holds 2, 2, 1
// and position 3 holds 3, 1, 9. The triggers replace the earlier 7s, and sum box 3 is unticked.
TEST_F(DrawingPicksTest, RecentDrawingsReplaceEveryPick) {
    panel->ApplySelectedNumbers("7", "7", "7", "7");
    panel->SumCheckBoxes[3]->setChecked(true);
    Trigger("Before5Numbers1");  // the newest 3
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(g_vSelectedNumbers2, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(g_vSelectedNumbers3, (std::vector<std::string>{"1", "3", "9"}));
    EXPECT_EQ(g_vSelectedNumbers4, (std::vector<std::string>{"4"}));
    EXPECT_EQ(PickedButtons(panel, 1), (std::vector<int>{1, 3}));
    EXPECT_FALSE(panel->SumCheckBoxes[3]->isChecked());
    Trigger("UnBefore10DrawingsNumbers1");  // 20 drawings of a history of 4: all of it
    // The whole history adds position 1's digit 4 from the oldest line.
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"1", "3", "4"}));

    // With an empty history the command throws and the previous picks survive.
    WriteFile("Drawings/Delaware_Midday_Pick-4.dat", "");
    EXPECT_THROW(Trigger("Before1Numbers1"), Exception);
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"1", "3", "4"})) << "picks kept";
}

TEST_F(DrawingPicksTest, HotAndColdInRankOrder) {
    Trigger("PickHotNumbersLast10Drawings1");
    // Position 1 over 4 drawings: 1 twice, 3 and 4 once; ties rank the smaller digit first.
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"1", "3", "4", "0"}));
    // Position 4 over all four drawings: 4 three times and 7 once, then 0 and 1 with none.
    EXPECT_EQ(g_vSelectedNumbers4, (std::vector<std::string>{"4", "7", "0", "1"}));
    Trigger("PickColdNumbersLast10Drawings1");
    // Cold picks come in rank order, so among the unseen digits the larger ones come first: 9 8 7
    // 6. The buttons show them ascending, and the memo in list order.
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"9", "8", "7", "6"}));
    EXPECT_EQ(PickedButtons(panel, 1), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_TRUE(panel->MemInfo->toPlainText().startsWith(QStringLiteral("Position 1:  9 8 7 6")));
}

// Box 20 is ticked beforehand and must be cleared. The newest drawing sums 1+2+3+4 = 10. All four
// drawings give 22, 15, 10 and 10; the duplicate 10 ticks one box, leaving {10, 15, 22}.
TEST_F(DrawingPicksTest, SumPresetTicksTheDrawingsSums) {
    panel->SumCheckBoxes[20]->setChecked(true);
    panel->PopupMenu5->findChild<QAction*>(QStringLiteral("Least1DrawingsSUMValue1"))->trigger();
    EXPECT_EQ(panel->CheckedSums(), (std::vector<int>{10}));
    panel->PopupMenu5->findChild<QAction*>(QStringLiteral("Least30DrawingsSUMValue1"))->trigger();
    EXPECT_EQ(panel->CheckedSums(), (std::vector<int>{10, 15, 22})) << "every drawing of a short history";
}

// The drawings of a history file, oldest first: the first `match` numbers of each line.
std::vector<std::vector<int>> HistoryDigits(const std::string& path, int match) {
    std::ifstream in(path);
    std::vector<std::vector<int>> drawings;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string date;
        if (!(words >> date)) continue;
        std::vector<int> digits(static_cast<std::size_t>(match));
        for (int& digit : digits) words >> digit;
        drawings.push_back(std::move(digits));
    }
    return drawings;
}

// How many of the newest drawings a preset's caption names: "Previous 3 Drawings" three,
// "Current Drawing" one, and "Un-Before k Drawings" 10 + k, as its place in the menu counts on.
int DrawingsNamed(const QString& caption) {
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("\\d+")).match(caption);
    // A caption without a number, such as "Current Drawing", names one drawing.
    if (!number.hasMatch()) return 1;
    const int named = number.captured().toInt();
    return caption.startsWith(QStringLiteral("Un-Before")) ? 10 + named : named;
}

// The picks of a position as integers, in list order.
std::vector<int> PickedDigits(int position) {
    std::vector<int> digits;
    for (const std::string& pick : SelectedNumbers(position)) digits.push_back(std::stoi(pick));
    return digits;
}

// Every preset of the two menus on the real history picks the digits (or ticks the sums) that
// the drawings it names hold, and the buttons show them.
TEST_F(ProgramTest, RealHistoryDrivesEveryPreset) {
    TfrmMaim* w = Start();
    TNumberPanel* panel = w->RzPanel4;
    const auto history = HistoryDigits(g_sDrawingsFile, g_iMatch);
    ASSERT_GT(history.size(), 50u) << g_sDrawingsFile;
    ASSERT_EQ(g_iMatch, 4);
    panel->ballsRzComboBox->setCurrentIndex(1);  // the history's Pick 4 game on show
    // newest clamps the count to the history size, so 20 of a 4-line history gives all 4.
    const auto newest = [&history](int count) {
        return std::vector<std::vector<int>>(
            history.end() - std::min<std::ptrdiff_t>(count, std::ssize(history)), history.end());
    };
    const auto expectButtonsShowPicks = [panel] {
        for (int position = 1; position <= g_iMatch; ++position) {
            std::vector<int> picks = PickedDigits(position);
            std::sort(picks.begin(), picks.end());
            EXPECT_EQ(PickedButtons(panel, position), picks) << "position " << position;
        }
    };

    // Hot and cold windows end at the drawing chosen in ComboDrawndata, which is read once before
    // the loop.
    const int chosen = panel->ComboDrawndata->currentIndex();
    for (QAction* item : panel->PopupMenu4->actions()) {
        if (item->isSeparator()) continue;
        const QString caption = item->text();
        SCOPED_TRACE(caption.toStdString());
        item->trigger();
        const int count = DrawingsNamed(caption);
        const bool hot = caption.contains(QStringLiteral("Hot"));
        if (!hot && !caption.contains(QStringLiteral("Cold"))) {
            // The digits each position showed in the newest drawings.
            for (int position = 1; position <= g_iMatch; ++position) {
                std::set<int> seen;
                for (const auto& drawing : newest(count)) seen.insert(drawing[position - 1]);
                // A std::set gives the distinct digits ascending, which the picks must match
                // exactly.
                EXPECT_EQ(PickedDigits(position), std::vector<int>(seen.begin(), seen.end()))
                    << "position " << position;
            }
        } else {
            // Four digits a position, none drawn less (hot) or more (cold) often than a digit left
            // out, over the drawings that end with the one chosen below the panel.
            const int first = std::max(chosen + 1 - count, 0);
            const int end = std::min(first + count, static_cast<int>(history.size()));
            for (int position = 1; position <= g_iMatch; ++position) {
                SCOPED_TRACE(position);
                int drawn[10] = {};
                for (int line = first; line < end; ++line) ++drawn[history[line][position - 1]];
                const std::vector<int> picks = PickedDigits(position);
                ASSERT_EQ(picks.size(), 4u);
                // Any tie order is accepted: the only check is that no digit left out was drawn
                // more often (hot) or less often (cold) than a pick.
                for (int digit = 0; digit < 10; ++digit) {
                    if (std::find(picks.begin(), picks.end(), digit) != picks.end()) continue;
                    for (int pick : picks)
                        EXPECT_TRUE(hot ? drawn[pick] >= drawn[digit] : drawn[pick] <= drawn[digit])
                            << "picked " << pick << " (" << drawn[pick] << " times) over " << digit << " ("
                            << drawn[digit] << " times)";
                }
            }
        }
        expectButtonsShowPicks();
    }

    // The sums of the newest drawings, ticked.
    for (QAction* item : panel->PopupMenu5->actions()) {
        if (!item->text().contains(QStringLiteral("SUM"))) continue;  // the items without a command
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        std::set<int> drawnSums;
        // Sums of the newest drawings, merged in a set so that equal sums tick one box.
        for (const auto& drawing : newest(DrawingsNamed(item->text())))
            drawnSums.insert(std::accumulate(drawing.begin(), drawing.end(), 0));
        EXPECT_EQ(panel->CheckedSums(), std::vector<int>(drawnSums.begin(), drawnSums.end()));
    }
}

// Clicks 3, 7, 1, 7: the second 7 unpicks, so the pool is {3, 1} in click order.
TEST_F(ProgramTest, WheelPoolKeepsPickOrderAndRandomLinesAreSaved) {
    TfrmMaim* w = Start();
    TNumberPanel* panel = w->RzPanel4;
    for (int digit : {3, 7, 1, 7}) panel->WheelButtons[digit]->click();
    EXPECT_EQ(g_vOneLineNumbers, (std::vector<std::string>{"3", "1"}));
    // The button appends the remaining digits in descending order after the clicked ones.
    panel->RzBitBtn18->click();
    EXPECT_EQ(g_vOneLineNumbers,
              (std::vector<std::string>{"3", "1", "9", "8", "7", "6", "5", "4", "2", "0"}));
    EXPECT_EQ(panel->MemInfoBOX->toPlainText(), QStringLiteral("Selected Digits:  3 1 9 8 7 6 5 4 2 0"));
    panel->RzButton41->click();
    EXPECT_EQ(g_vOneLineNumbers.size(), 10u) << "the Position page's Clear All leaves the pool";

    // One random line is asked for, shown in the list box, and appended to randomlines.txt with a
    // CRLF ending.
    panel->randomRzComboBox->setCurrentText(QStringLiteral("1"));
    panel->RzButton85->click();
    ASSERT_EQ(panel->randomRzListBox->count(), 1);
    const std::string line = panel->randomRzListBox->item(0)->text().toStdString();
    EXPECT_EQ(line.size(), 7u) << "four digits of the Pick 4 lottery";
    EXPECT_EQ(ReadFile("randomlines.txt"), line + "\r\n");
    panel->GenRzPageControl->setCurrentIndex(kWheelPage);
    SaveScreenshot("wheel_page");
    // This Clear clears the wheel pool and its memo, unlike the Position page's Clear All.
    panel->RzButton44->click();
    EXPECT_TRUE(g_vOneLineNumbers.empty());
    EXPECT_EQ(panel->MemInfoBOX->toPlainText(), QStringLiteral("Selected Digits: "));
}

}  // namespace

// Each case sets the game, then clicks the button found by its object name; the same button opens
// the assistant with a different kind and caption depending on the game.
TEST_F(ProgramTest, AssistantButtonsOpenTheAssistantForTheirKind) {
    TfrmMaim* w = Start();
    struct Case {
        const char* button;
        int gameIndex;  // 0 "Pick 3 Games", 1 "Pick 4 Games"
        int kind;
        const char* caption;
    };
    const Case cases[] = {
        {"gensteRzBitBtn", 1, 100, "Filters Assistant - Position 1"},
        {"gensteRzBitBtn", 0, 101, "Filters Assistant - Position 1"},
        {"RzBitBtn16", 0, 103, "Filters Assistant - Position 3"},
        {"RzBitBtn17", 1, 103, "Filters Assistant - Position 4"},
        {"assistantRzBitBtn2", 0, 6, "Filters Assistant - Number Sum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " game " + std::to_string(c.gameIndex));
        w->RzPanel4->ballsRzComboBox->setCurrentIndex(c.gameIndex);
        int shownKind = -1;
        QString shownCaption;
        // Only a TassistantfilterForm is recorded; rejecting closes it without effect.
        dialogs_.onModal = [&](QDialog* dialog) {
            auto* form = dynamic_cast<TassistantfilterForm*>(dialog);
            if (form) {
                shownKind = form->ConditionTag;
                shownCaption = form->windowTitle();
            }
            return int(QDialog::Rejected);
        };
        auto* button = w->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(shownKind, c.kind);
        EXPECT_EQ(shownCaption, QString::fromLatin1(c.caption));
    }
}
