/*
 * Tests the values, keys, names and messages that ComputeHistoryAssistantValues gives for each
 * charted kind, using small inline histories and the last drawings of real history files. Range
 * pairs the history read with the span of it being charted, and Compute passes both on. Further
 * tests cover drawings too short for the chosen positions, texts that throw, the mapping between
 * place kinds, conditions and panel positions, and how from and to indices choose a DrawingRange.
 */
#include "core/assistant/assistant_values.h"

#include <gtest/gtest.h>

#include "charted_kinds.h"
#include "core/assistant/drawing_range.h"
#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "history_tables.h"

namespace {

// Drawings of a history read as the window reads it, and the range of them charted.
struct Range {
    // Every drawing read, oldest first, as the window holds them.
    DrawingRecords history;
    // The span charted: a first index into the history and a count.
    DrawingRange drawings;
    // The keys of the charted drawings in history order, which is the order a chart's keys must
    // follow.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < drawings.count; ++i) keys.emplace_back(history.Key(drawings.first + i));
        return keys;
    }
};

// Charts the whole history: the range starts at 0 and covers every drawing read.
Range Drawings(const std::vector<std::string>& lines) {
    Range range{ReadHistoryLines(lines), {}};
    range.drawings = {0, range.history.size()};
    return range;
}

// Charts the last count drawings of a test data file; count must not exceed the drawings in the
// file, or the first index wraps round.
Range LastDrawingsOf(const char* file, std::size_t count) {
    Range range{ReadDrawingRecords(TestDataFile(file), kAnyNumbers).value(), {}};
    range.drawings = {range.history.size() - count, count};
    return range;
}

AssistantValues Compute(const AssistantInputs& inputs, const Range& range) {
    return ComputeHistoryAssistantValues(inputs, range.history, range.drawings);
}

}  // namespace

// Runs every charted kind, in both a 4-digit and a 3-digit game, over the last 20 drawings of a
// real history.
TEST(AssistantValues, EveryKindGivesOneValuePerDrawingOfARealHistory) {
    for (const auto& [file, match] :
         {std::pair{"NY_Win4_Evening.txt", 4}, std::pair{"NY_Numbers_Evening.txt", 3}}) {
        const Range range = LastDrawingsOf(file, 20);
        for (const AssistantInputs& inputs : EveryChartedKind(match)) {
            SCOPED_TRACE(std::string(file) + " kind " + IntToStr(inputs.kind) + " part " +
                         IntToStr(inputs.editor.partIndex));
            const AssistantValues chart = Compute(inputs, range);
            // Kind 21 compares each drawing with its neighbour, so 20 drawings give 19 values,
            // keyed by the first 19 drawings.
            const std::size_t expected = inputs.kind == 21 ? 19 : 20;  // 21 compares neighbours
            EXPECT_EQ(chart.values.size(), expected);
            const std::vector<std::string> keys = range.Keys();
            EXPECT_EQ(chart.keys, std::vector<std::string>(keys.begin(), keys.begin() + expected));
            EXPECT_EQ(chart.message, "");
            EXPECT_FALSE(chart.name.empty());
            // Each value is a plain integer text: it must come back unchanged through StrToInt and
            // IntToStr, so no sign, leading zero or decimal part slips in.
            for (const std::string& value : chart.values) EXPECT_EQ(IntToStr(StrToInt(value)), value);
        }
    }
}

TEST(AssistantValues, NamesPositionTextsAndCaptions) {
    // Two drawings: 5 9 7 1 and 1 2 3 4. For example, the smallest neighbour distance over
    // positions 1 to 3 is 2 for 5 9 7 and 1 for 1 2 3, and the range 2 to 5 holds one of 5 and 9
    // and one of 1 and 2.
    const Range range = Drawings({"1/1/2000 5 9 7 1", "1/2/2000 1 2 3 4"});
    struct Case {
        const char* name;
        AssistantInputs inputs;
        std::string chartName;
        std::string positionText;
        std::optional<std::string> caption;
        ValueTexts values;
    };
    // The place kinds read a different number per game: the hundreds place is the second number in
    // a 4-digit game (9 and 2) but the first in a 3-digit one (5 and 1). Only place and
    // whole-drawing kinds carry a caption.
    const std::vector<Case> cases = {
        {"unit digits at 1 and 3",
         {.kind = 9, .positions = {1, 3}},
         "The Unit Number Different",
         "Position: 1,3",
         {},
         {"2", "2"}},
        {"smallest neighbour distance",
         {.kind = 18, .positions = {1, 2, 3}},
         "Smallest Distance",
         "Position: 1,2,3",
         {},
         {"2", "1"}},
        {"runs of exactly three",
         {.kind = 24, .positions = {1, 2, 3, 4}, .editor = {.partIndex = 5}},
         "Successive 3",
         "Position: 1,2,3,4",
         {},
         {"0", "0"}},
        {"range bounds",
         {.kind = 25, .positions = {1, 2}, .editor = {.lowBound = "2", .highBound = "5"}},
         "Range Filter (2-5)",
         "Position: 1,2",
         {},
         {"1", "1"}},
        {"reversed bounds hit nothing",
         {.kind = 25, .positions = {1, 2}, .editor = {.lowBound = "5", .highBound = "2"}},
         "Range Filter (5-2)",
         "Position: 1,2",
         {},
         {"0", "0"}},
        {"empty number group",
         {.kind = 26, .positions = {1}},
         "Number Groups Filter ()",
         "Position: 1",
         {},
         {"0", "0"}},
        {"divisor residues",
         {.kind = 30, .positions = {1}, .editor = {.numbersText = "1 5 9", .residues = {"1", "3"}}},
         "Divided by 4 (1,3)",
         "Position: 1",
         {},
         {"1", "1"}},
        {"distinct numbers of the whole drawing",
         {.kind = 45, .positions = {1}},
         "Different Number Count",
         "Different Number Count",
         "Different Number Count",
         {"4", "4"}},
        {"thousands place", {.kind = 100}, "Position 1 Number", "Position 1", {}, {"5", "1"}},
        {"hundreds place of a 4-digit game",
         {.kind = 101, .match = 4},
         "Position 2 Number",
         "Position 2",
         "Hundred",
         {"9", "2"}},
        {"hundreds place of a 3-digit game",
         {.kind = 101, .match = 3},
         "Position 2 Number",
         "Position 2",
         "Hundred",
         {"5", "1"}},
        {"units place of a 3-digit game",
         {.kind = 103, .match = 3},
         "Position 4 Number",
         "Position 4",
         "Units",
         {"7", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssistantValues chart = Compute(c.inputs, range);
        EXPECT_EQ(chart.name, c.chartName);
        EXPECT_EQ(chart.positionText, c.positionText);
        EXPECT_EQ(chart.caption, c.caption);
        EXPECT_EQ(chart.values, c.values);
        EXPECT_EQ(chart.message, "");
    }
}

// A kind that can give no values gives no keys either and says why in its message; an empty
// history with an empty range does the same.
TEST(AssistantValues, NoValuesComeWithAMessage) {
    const Range range = Drawings({"1/1/2000 5 9 7", "1/2/2000 1 2 3"});
    struct Case {
        const char* name;
        AssistantInputs inputs;
    };
    const std::vector<Case> cases = {
        {"no position ticked", {.kind = 1}},
        {"one number has no neighbour distance", {.kind = 17, .positions = {2}}},
        {"positions past the drawing have no average", {.kind = 7, .positions = {5, 6}}},
        {"a condition without a chart", {.kind = 27, .positions = {1}}},
        {"no part chosen", {.kind = 22, .positions = {1}, .editor = {.partIndex = -1}}},
        {"a game without places", {.kind = 102, .match = 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssistantValues chart = Compute(c.inputs, range);
        EXPECT_TRUE(chart.values.empty());
        EXPECT_TRUE(chart.keys.empty());
        EXPECT_FALSE(chart.message.empty());
    }
    EXPECT_FALSE(ComputeHistoryAssistantValues({.kind = 6, .positions = {1}}, {}, {}).message.empty());
}

// Positions 3 and 4 need four numbers, so the two 3-number drawings are left out; only 1/2/2000
// remains, whose numbers 3 and 9 are 6 apart.
TEST(AssistantValues, DrawingsWithTooFewPicksAreLeftOut) {
    const Range range = Drawings({"1/1/2000 1 2 3", "1/2/2000 1 2 3 9", "1/3/2000 4 4 4"});
    const AssistantValues chart = Compute({.kind = 17, .positions = {3, 4}}, range);
    EXPECT_EQ(chart.values, ValueTexts{"6"});
    EXPECT_EQ(chart.keys, std::vector<std::string>{"1/2/2000"});
}

// An empty bound text throws, and so does a place read past a one-number drawing, whereas a game
// without places gives only a message.
TEST(AssistantValues, BadTextsThrow) {
    const Range range = Drawings({"1/1/2000 1 2 3"});
    EXPECT_THROW(Compute({.kind = 25, .positions = {1}, .editor = {.lowBound = "4", .highBound = ""}}, range),
                 Exception);
    EXPECT_THROW(Compute({.kind = 101, .match = 4}, Drawings({"1/1/2000 1"})), Exception);
}

// Pins the place kinds 100 to 103 to their conditions 41 to 44, to the panel positions of each
// game and to the editors' suffixes.
TEST(AssistantValues, PlaceKindsFollowTheTicketTestInEveryGame) {
    // Per place kind: the place condition whose ticket test reads that place in every game, the
    // number panel position that shows it in a 4- and in a 3-digit game (0: none), and the suffix
    // of the editors that open it.
    const struct {
        int kind;
        int condition;
        int pick4Position;
        int pick3Position;
        const char* suffix;
    } places[] = {
        {100, 41, 1, 0, " - Thousand"},
        {101, 42, 2, 1, " - Hundred"},
        {102, 43, 3, 2, " - Ten"},
        {103, 44, 4, 3, " - Units"},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.kind);
        EXPECT_TRUE(IsAssistantPlaceKind(p.kind));
        EXPECT_EQ(AssistantKindOfCondition(p.condition), p.kind);
        EXPECT_EQ(AssistantKindOfPosition(p.pick4Position, 4), p.kind);
        if (p.pick3Position) {
            EXPECT_EQ(AssistantKindOfPosition(p.pick3Position, 3), p.kind);
        }
        EXPECT_EQ(PlaceKindSuffix(p.kind), p.suffix);
    }
    // Position 4 names the units in a 3-digit game as well as in a 4-digit one.
    EXPECT_EQ(AssistantKindOfPosition(4, 3), 103) << "the fourth position is always the units";
    // A kind that is no place maps back to its own number, and a condition number such as 44 is
    // not itself a place kind.
    EXPECT_EQ(AssistantKindOfCondition(6), 6);
    EXPECT_FALSE(IsAssistantPlaceKind(44));
    EXPECT_EQ(PlaceKindSuffix(44), "");
}

// A to index before from runs to the newest drawing, and a from index of -1 gives an empty range.
// OpeningRange picks the last twenty of a hundred drawings, starts at 0 for twenty and chooses no
// from index for twelve.
TEST(DrawingRange, FromAndToChooseTheRange) {
    struct Case {
        const char* name;
        int count, from, to;
        std::size_t first, size;
    };
    const std::vector<Case> cases = {
        {"last twenty of a hundred", 100, 80, 99, 80, 20},
        {"from and to on one drawing", 100, 5, 5, 5, 1},
        {"to before from runs to the newest", 100, 50, 10, 50, 50},
        {"no from chosen", 12, -1, 11, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawingRange range = RangeOfDrawings(c.count, c.from, c.to);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.count, c.size);
    }
    EXPECT_EQ(OpeningRange(100).fromIndex, 80);
    EXPECT_EQ(OpeningRange(100).toIndex, 99);
    EXPECT_EQ(OpeningRange(20).fromIndex, 0);
    EXPECT_EQ(OpeningRange(12).fromIndex, -1);
}
