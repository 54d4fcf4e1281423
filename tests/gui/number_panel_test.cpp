#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/U_main.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "program_fixture.h"
#include "shared/generation_globals.h"

namespace {

struct ApplyCase {
    const char* name;
    const char* texts[4];
    std::vector<std::string> expected[4];
};

class ApplySelectedNumbersTest : public ProgramTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplySelectedNumbersTest, PicksFollowTexts) {
    TfrmMaim* w = Start();
    w->RzPanel4->SumCheckBoxes[5]->setChecked(true);
    const auto& c = GetParam();
    w->RzPanel4->ApplySelectedNumbers(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    for (int position = 1; position <= 4; ++position)
        EXPECT_EQ(SelectedNumbers(position), c.expected[position - 1]) << "position " << position;
    EXPECT_FALSE(w->RzPanel4->SumCheckBoxes[5]->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplySelectedNumbersTest,
    ::testing::Values(
        ApplyCase{
            "TrailingBlankAndEmptyPositions", {"0 1 2 ", "", "5", ""}, {{"0", "1", "2"}, {}, {"5"}, {}}},
        ApplyCase{"RepeatedAndTwoDigitPicks", {"3 3 12", "", "", ""}, {{"3", "3", "12"}, {}, {}, {}}},
        ApplyCase{"BadTextStopsAtItsPosition", {"1-3", "x", "4", "1"}, {{"1", "2", "3"}, {}, {}, {}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ProgramTest, DigitClicksKeepAscendingListAndMemo) {
    TfrmMaim* w = Start();
    w->RzPanel4->DigitButtons[5]->click();
    w->RzPanel4->DigitButtons[2]->click();
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"2", "5"}));
    w->RzPanel4->DigitButtons[10 + 3]->click();
    w->RzPanel4->DigitButtons[20 + 4]->click();
    EXPECT_EQ(w->RzPanel4->MemInfo->toPlainText(),
              QStringLiteral("Position 1:  2 5\nPosition 2:  3\nPosition 3:  4\nTotal: 2 Combinations."));
    w->RzPanel4->DigitButtons[5]->click();
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"2"}));
    w->RzPanel4->RzButton41->click();
    EXPECT_TRUE(g_vSelectedNumbers1.empty());
    EXPECT_EQ(w->RzPanel4->DigitButtons[2]->FontColor(), 0);
}

}  // namespace
