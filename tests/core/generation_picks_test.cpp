/*
 * Checks the pick-generation routines: fixed and random digit presets, typed numbers turned into
 * button picks, the wheel pool, random lines files, numbers files, and the picks taken from a
 * drawing history (recent digits, hot and cold ranks, sums and sum line counts). Small helpers
 * write and read files byte for byte, so the CRLF endings the savers produce are compared exactly.
 * The DrawingPicksTest fixture writes draws.dat into its own test folder, one dated line per
 * drawing, before each check. The last test runs every preset over real histories from the test
 * data folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/common/exception.h"
#include "core/drawings/drawing_file.h"
#include "core/generation/drawing_picks.h"
#include "core/generation/numbers_file.h"
#include "core/generation/presets.h"
#include "core/generation/sum_page.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using Digits = std::vector<int>;

const fs::path kDist = fs::path(TICKETS_TEST_DATA_DIR).parent_path().parent_path() / "dist";

// Binary mode keeps the "\r\n" endings as written, and the stream truncates any earlier content
// first.
void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
// Returns every byte unchanged, so each CRLF pair counts as two bytes in the size checks.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches a call that throws Exception with exactly `message`.
auto Throws(const std::string& message) {
    // The matcher also fails when the callable returns normally or throws another type.
    return ::testing::ThrowsMessage<Exception>(::testing::StrEq(message));
}

// One flag per digit button, all false unless listed, so Buttons({}) is the state with nothing
// pressed. Each digit indexes the array unchecked and must lie below kDigitButtons.
std::array<bool, kDigitButtons> Buttons(std::initializer_list<int> digits) {
    std::array<bool, kDigitButtons> buttons{};
    for (const int d : digits) buttons[static_cast<std::size_t>(d)] = true;
    return buttons;
}

// ---- Presets and input -------------------------------------------------------------------

TEST(GenerationPresets, FixedPresetsAndInputTexts) {
    // Fixed presets come back sorted. "Random" has no fixed list because its digits are drawn by
    // DrawRandomDigits.
    EXPECT_EQ(FixedPresetDigits("Odd"), (Digits{1, 3, 5, 7, 9}));
    EXPECT_EQ(FixedPresetDigits("Even"), (Digits{0, 2, 4, 6, 8}));
    EXPECT_EQ(FixedPresetDigits("High"), (Digits{5, 6, 7, 8, 9}));
    EXPECT_EQ(FixedPresetDigits("Low"), (Digits{0, 1, 2, 3, 4}));
    EXPECT_EQ(FixedPresetDigits("Random"), std::nullopt);

    const struct {
        const char* text;
        PositionPicks picks;
    } inputs[] = {
        {"9 0", {{"9", "0"}, Buttons({0, 9})}},
        {"4 4", {{"4", "4"}, Buttons({})}},  // pressed twice: unpicked, yet listed twice
        {"2-5", {{"2", "3", "4", "5"}, Buttons({2, 3, 4, 5})}},
        {"3 3 12", {{"3", "3", "12"}, Buttons({})}},
        {"   ", {{}, Buttons({})}},
    };
    // Pressing keeps the texts in typed order and toggles a button per press: "4 4" turns 4 on and
    // then off, and 12 has no button, so "3 3 12" leaves every button off while still listing all
    // three texts. "2-5" expands to four separate numbers.
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.text);
        EXPECT_EQ(PicksByPressing(ParseInputNumbers(input.text)), input.picks);
    }
    // Marking never clears a button, so 3 stays set after two marks; 12 is still listed but marks
    // nothing.
    EXPECT_EQ(PicksByMarking({3, 3, 12}), (PositionPicks{{"3", "3", "12"}, Buttons({3})}));

    // Two spaces leave an empty token between them, which is reported as '' rather than skipped,
    // while an all-blank line parses to no numbers.
    EXPECT_THAT([] { ParseInputNumbers("1  2"); }, Throws("'' is not a valid integer value"));
    EXPECT_THAT([] { ParseInputNumbers("1 a"); }, Throws("'a' is not a valid integer value"));
}

TEST(GenerationPresets, RandomPicksOnlyWhatIsFree) {
    const struct {
        const char* name;
        int count;
        int from;
        std::size_t size;
        int largest;
    } cases[] = {
        {"Three of ten", 3, 9, 3, 9},        {"None", 0, 9, 0, 9},
        {"Negative count", -2, 9, 0, 9},     {"More than ten", 15, 9, 10, 9},
        {"More than the range", 6, 3, 4, 3}, {"Range beyond the buttons", 12, 20, 10, 9},
        {"Empty range", 2, -1, 1, 0},
    };
    // A fixed seed makes the draws the same on every run.
    std::mt19937 rng(3);
    // Digits lie in 0 to from, capped at 9, and the count is clamped to that range: 15 of 0-9
    // gives all 10, 6 of 0-3 gives 4, a negative count gives none, and from -1 still yields the
    // single digit 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Digits digits = DrawRandomDigits(c.count, c.from, rng);
        EXPECT_EQ(digits.size(), c.size);
        EXPECT_TRUE(std::is_sorted(digits.begin(), digits.end()));
        // In sorted output, no equal neighbours means no digit is drawn twice.
        EXPECT_EQ(std::adjacent_find(digits.begin(), digits.end()), digits.end());
        for (const int d : digits) EXPECT_TRUE(d >= 0 && d <= c.largest) << d;
    }
}

// ---- Wheel and random lines --------------------------------------------------------------

TEST(GenerationWheel, PoolKeepsPickOrder) {
    // Picks append in pick order and unpicking removes the entry. Re-picking a digit already in
    // the pool ("3") adds nothing, so the returning 7 goes to the end.
    std::vector<std::string> pool;
    for (const char* d : {"3", "7", "1"}) PickWheelDigit(pool, d);
    UnpickWheelDigit(pool, "7");
    EXPECT_EQ(pool, (std::vector<std::string>{"3", "1"}));
    PickWheelDigit(pool, "7");
    PickWheelDigit(pool, "3");
    EXPECT_EQ(pool, (std::vector<std::string>{"3", "1", "7"}));

    pool = {"3", "7"};
    // Picking all keeps the existing order and appends the missing digits from 9 down to 0. A
    // second call finds nothing missing and leaves the pool as it is.
    PickAllWheelDigits(pool);
    EXPECT_EQ(pool, (std::vector<std::string>{"3", "7", "9", "8", "6", "5", "4", "2", "1", "0"}));
    const auto full = pool;
    PickAllWheelDigits(pool);
    EXPECT_EQ(pool, full);
}

TEST(GenerationWheel, RandomLinesFileIsReplacedWhole) {
    TestFolder folder("generation_wheel");
    const fs::path file = folder / kRandomLinesFileName;
    std::mt19937 rng(11);
    // With 4 digits a line reads "d d d d": 7 characters, with digits at even indices and single
    // spaces between them.
    const auto one = DrawRandomLines(1, 4, rng);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(one[0].size(), 7u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(i % 2 ? one[0][i] == ' ' : std::isdigit(one[0][i])) << one[0];
    SaveRandomLines(file, one);
    EXPECT_EQ(Read(file), one[0] + "\r\n");

    // Three-digit lines are 5 characters plus CRLF, 7 bytes each, so 200 lines make 1,400 bytes.
    // That size and the first line show the one-line file was replaced, not appended to.
    const auto many = DrawRandomLines(200, 3, rng);
    SaveRandomLines(file, many);
    const std::string bytes = Read(file);
    EXPECT_EQ(bytes.size(), 200u * 7);
    EXPECT_EQ(bytes.substr(0, 7), many[0] + "\r\n");

    // The folder stays readable and searchable but not writable, so the save must throw the exact
    // message and leave the 1,400 bytes in place.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Root ignores permission bits, so the failure is checked only for other users.
    if (::geteuid() != 0) {
        EXPECT_THAT([&] { SaveRandomLines(file, one); }, Throws("Cannot write file " + file.string()));
        EXPECT_EQ(Read(file), bytes);
    }
}

// ---- Numbers files -----------------------------------------------------------------------

TEST(GenerationNumbersFile, RoundTripNameRuleAndBadLines) {
    TestFolder folder("generation_numbers");
    // ".Num" is added unless the name already ends in it. The match is case-sensitive, so ".num"
    // gets the suffix appended.
    EXPECT_EQ(NumbersFileName("/x/picks"), "/x/picks.Num");
    EXPECT_EQ(NumbersFileName("/x/picks.Num"), "/x/picks.Num");
    EXPECT_EQ(NumbersFileName("/x/picks.num"), "/x/picks.num.Num");

    const fs::path file = folder / "picks.Num";
    SaveNumbersFile(file, {});
    // A numbers file always has four lines, one per position, even when nothing is saved.
    EXPECT_EQ(Read(file), "\r\n\r\n\r\n\r\n");
    SaveNumbersFile(file, {{{"1", "5", "7"}, {}, {"3", "3", "12"}, {"0"}}});
    // Each number is followed by a space before the CRLF, and an empty position is a bare CRLF.
    // Loading turns the texts back into integers.
    EXPECT_EQ(Read(file), "1 5 7 \r\n\r\n3 3 12 \r\n0 \r\n");
    EXPECT_EQ(LoadNumbersFile(file), (std::array<Digits, 4>{{{1, 5, 7}, {}, {3, 3, 12}, {0}}}));

    // Loading keeps duplicates and typed order, expands "1-3", and leaves missing lines empty.
    // Reading stops at the first line that does not parse, so the 5 and 6 after "abc" are dropped
    // too, and anything past the fourth line is ignored.
    const struct {
        const char* name;
        std::string bytes;
        std::array<Digits, 4> numbers;
    } loads[] = {
        {"Two lines", "3 1 3\r\n1-3\r\n", {{{3, 1, 3}, {1, 2, 3}, {}, {}}}},
        {"Bad second line", "4\r\nabc\r\n5\r\n6\r\n", {{{4}, {}, {}, {}}}},
        {"Fifth line ignored", "1\r\n2\r\n3\r\n4\r\n5\r\n", {{{1}, {2}, {3}, {4}}}},
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        Write(file, load.bytes);
        EXPECT_EQ(LoadNumbersFile(file), load.numbers);
    }

    const fs::path missing = folder / "none.Num";
    EXPECT_THAT([&] { LoadNumbersFile(missing); }, Throws("Cannot open file " + missing.string()));
    // The count limits how many positions are written: 3 drops the fourth, while the empty third
    // still writes its bare CRLF.
    EXPECT_EQ(SelectedNumbersText({{{"1"}, {"2", "3"}, {}, {"4"}}}, 3), "1 \r\n2 3 \r\n\r\n");
    EXPECT_EQ(SelectedNumbersText({{{"1"}, {"2", "3"}, {}, {"4"}}}, 4), "1 \r\n2 3 \r\n\r\n4 \r\n");
}

// ---- Drawings: recent digits, hot and cold, sums -----------------------------------------

class DrawingPicksTest : public ::testing::Test {
protected:
    // Each drawing becomes "1/1/<year> digits" with years from 2001 upward, so the lines are in
    // date order and their keys differ.
    void Drawings(const std::vector<std::string>& numbers) {
        std::string text;
        int day = 1;
        for (const auto& n : numbers) text += "1/1/" + std::to_string(2000 + day++) + " " + n + "\r\n";
        Write(drawings_, text);
    }
    TestFolder folder_{"generation_drawings"};
    // Each test gets its own folder, so draws.dat does not exist until Drawings or Write creates
    // it.
    fs::path drawings_ = folder_ / "draws.dat";
};

TEST_F(DrawingPicksTest, RecentDrawingsGiveEachPositionsDigitsAscending) {
    Drawings({"5 5 5", "1 1 9", "3 2 1", "1 2 3 "});
    // The newest three drawings are the last three lines. Their digits are merged per position,
    // then sorted and de-duplicated: position 3 takes 9, 1 and 3 to {1, 3, 9}. The trailing space
    // on the last line is accepted.
    EXPECT_EQ(CollectPreviousDrawingsDigits(drawings_, 3, {3, 0}),
              (PositionDigits{{1, 3}, {1, 2}, {1, 3, 9}}));
    EXPECT_EQ(CollectPreviousDrawingsDigits(drawings_, 1, {3, 0}), (PositionDigits{{1}, {2}, {3}}));
    // Asking for 20 drawings of a 4-line history uses all four, which adds the 5s of the oldest
    // line.
    EXPECT_EQ(CollectPreviousDrawingsDigits(drawings_, 20, {3, 0}),
              (PositionDigits{{1, 3, 5}, {1, 2, 5}, {1, 3, 5, 9}}));

    // An empty file, a drawing with too few digits and a non-digit each throw with the file and
    // the 1-based line.
    const struct {
        const char* name;
        std::string file;
        std::string message;
    } failures[] = {
        {"Empty history", "", "The drawing file " + drawings_.string() + " holds no drawings."},
        {"Short drawing", "1/1/2020 1 2\r\n",
         "Line 1 of " + drawings_.string() + ": expected 3 digits after the date."},
        {"Bad drawing", "1/1/2020 1 x 3\r\n", "Line 1 of " + drawings_.string() + ": 'x' is not a digit."},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        Write(drawings_, f.file);
        EXPECT_THAT([&] { CollectPreviousDrawingsDigits(drawings_, 5, {3, 0}); }, Throws(f.message));
    }
    const fs::path missing = folder_ / "none.dat";
    // A missing history throws here, whereas the hot and cold ranks and the sums give an empty
    // result.
    EXPECT_THAT([&] { CollectPreviousDrawingsDigits(missing, 1, {3, 0}); },
                Throws("Cannot open file " + missing.string()));
}

TEST_F(DrawingPicksTest, HotAndColdRankCountsWithTiesInDigitOrder) {
    Drawings({"1 2 0", "1 7 0", "4 2 0", "1 7 0"});
    const int newest = 3;
    // A window of 10 ending at drawing 3 covers all four lines. Hot orders digits by count, with
    // ties by ascending digit: position 1 counts 1 three times and 4 once, and then the zero-count
    // 0 and 2 fill the four slots.
    EXPECT_EQ(RankHotColdDigits(drawings_, DigitHeat::Hot, 10, newest, {3, 0}, 9),
              (PositionDigits{{1, 4, 0, 2}, {2, 7, 0, 1}, {0, 1, 2, 3}}));
    // Cold is the hot order reversed, lowest count first with ties by descending digit, so
    // position 2 skips the seen 2 and 7 and gives 9, 8, 6, 5.
    EXPECT_EQ(RankHotColdDigits(drawings_, DigitHeat::Cold, 10, newest, {3, 0}, 9),
              (PositionDigits{{9, 8, 7, 6}, {9, 8, 6, 5}, {9, 8, 7, 6}}));
    Drawings({"0 0 0", "1 1 1", "3 3 3", "4 4 4", "5 5 5", "6 6 6", "8 8 8", "9 9 9"});
    // Digits 2 and 7 never appear, so they lead, 7 before 2, followed by the once-seen 9 and 8.
    EXPECT_EQ(RankHotColdDigits(drawings_, DigitHeat::Cold, 10, 7, {3, 0}, 9)[0], (Digits{7, 2, 9, 8}));

    // The last argument bounds the digits ranked: 20 is capped to 9, 2 leaves only 0 and 1 in the
    // result, and -1 leaves nothing.
    const struct {
        const char* name;
        int from;
        Digits hot;
    } ranges[] = {
        {"Range above the table", 20, {0, 1, 3, 4}}, {"Three digits", 2, {0, 1}}, {"No digits", -1, {}}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(RankHotColdDigits(drawings_, DigitHeat::Hot, 10, 7, {3, 0}, r.from)[0], r.hot);
    }
}

TEST_F(DrawingPicksTest, HotColdWindowEndsAtTheSelectedDrawing) {
    // The first digit tells the block of ten lines: 1 for lines 0-9, 2 for 10-19, ...
    std::vector<std::string> lines;
    // Line i reads "k 0 0" with k = i / 10 + 1, so a window's first-position counts show which
    // blocks of ten it covers.
    for (int i = 0; i < 60; ++i) lines.push_back(std::to_string(i / 10 + 1) + " 0 0");
    Drawings(lines);
    const struct {
        const char* name;
        int selected;
        int count;
        Digits hotFirstPosition;
    } windows[] = {
        {"Newest drawing", 59, 10, {6, 0, 1, 2}},   {"Too few before: first lines", 4, 10, {1, 0, 2, 3}},
        {"Lines 20 to 29", 29, 10, {3, 0, 1, 2}},   {"Half and half", 14, 10, {1, 2, 0, 3}},
        {"Nothing selected", -1, 10, {1, 0, 2, 3}}, {"Window larger than the history", 59, 500, {1, 2, 3, 4}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(RankHotColdDigits(drawings_, DigitHeat::Hot, w.count, w.selected, {3, 0}, 9)[0],
                  w.hotFirstPosition);
    }

    Write(drawings_, "");
    // An empty or missing history gives an empty result rather than an exception.
    EXPECT_TRUE(RankHotColdDigits(drawings_, DigitHeat::Hot, 10, 0, {3, 0}, 9).empty());
    EXPECT_TRUE(RankHotColdDigits(folder_ / "none.dat", DigitHeat::Hot, 10, 0, {3, 0}, 9).empty());
}

// A hand-edited range would otherwise be read as 89,220 numbers, or as a shorter drawing.
TEST_F(DrawingPicksTest, EveryPickRefusesAHistoryThatBreaksTheDrawingLineRule) {
    // Each pick reads the history itself, so each one must refuse the broken line.
    const std::pair<const char*, std::function<void()>> picks[] = {
        {"recent digits", [this] { CollectPreviousDrawingsDigits(drawings_, 5, {3, 0}); }},
        {"hot", [this] { RankHotColdDigits(drawings_, DigitHeat::Hot, 10, 2, {3, 0}, 9); }},
        {"sums", [this] { PreviousDrawingsSums(drawings_, 5, {3, 0}); }},
    };
    for (const char* bad : {"1 2 3 1-89220", "9-1 2"}) {
        Drawings({"5 5 5", bad, "1 2 3"});
        for (const auto& [name, pick] : picks) {
            SCOPED_TRACE(std::string(name) + ": " + bad);
            EXPECT_THAT(pick, ::testing::ThrowsMessage<Exception>(
                                  ::testing::StartsWith("Line 2 of " + drawings_.string() + ": ")));
        }
    }
    // February 30 fails the date check even though the digits are well formed.
    Write(drawings_, "1/1/2001 5 5 5\r\n2/30/2001 1 2 3\r\n");
    EXPECT_THAT([this] { PreviousDrawingsSums(drawings_, 5, {3, 0}); },
                Throws("Line 2 of " + drawings_.string() + ": '2/30/2001' is not a date."));
}

TEST_F(DrawingPicksTest, SumPresetsAndLineCounts) {
    Drawings({"9 9 9", "0 0 1", "1 2 3"});
    EXPECT_EQ(PreviousDrawingsSums(drawings_, 1, {3, 0}), (Digits{6}));
    // Sums come in file order, oldest first (9+9+9, 0+0+1, 1+2+3). Asking for 30 of 3 drawings
    // returns all 3, and 1 returns only the newest.
    EXPECT_EQ(PreviousDrawingsSums(drawings_, 30, {3, 0}), (Digits{27, 1, 6}));
    Write(drawings_, "");
    // No drawings and no file both give nullopt, not an empty list or an exception.
    EXPECT_EQ(PreviousDrawingsSums(drawings_, 5, {3, 0}), std::nullopt);
    EXPECT_EQ(PreviousDrawingsSums(folder_ / "none.dat", 5, {3, 0}), std::nullopt);

    // The counts are read once per game: removing the files afterwards changes nothing.
    fs::create_directories(folder_ / "Data");
    for (const char* name : {"1000.Txt", "10000.Txt"})
        fs::copy_file(kDist / "Data" / name, folder_ / "Data" / name);
    // Game 3 reads 1000.Txt and game 4 reads 10000.Txt. The expected counts equal the number of
    // digit strings with the listed sums: only 000 and 999 sum to 0 and 27, 13 and 14 each have 75
    // three-digit strings, and four digits sum to 18 in 670 ways.
    SumLineCounts counts(folder_.path());
    EXPECT_EQ(counts.Count(3, {0, 27}), 2);
    EXPECT_EQ(counts.Count(4, {36}), 1);
    fs::remove_all(folder_ / "Data");
    EXPECT_EQ(counts.Count(3, {}), 0);
    EXPECT_EQ(counts.Count(3, {13, 14}), 75 + 75);
    EXPECT_EQ(counts.Count(4, {18}), 670);
    EXPECT_EQ(counts.Count(3, {28, 36}), 0);  // no Pick 3 line has those sums

    // The constructor reads nothing, so with Data gone the open error comes from the first Count.
    SumLineCounts unread(folder_.path());
    EXPECT_THAT([&] { unread.Count(3, {1}); },
                Throws("Cannot open file " + (folder_ / "Data" / "1000.Txt").string()));
}

TEST(GenerationRealHistory, EveryPresetRunsOnRealDrawings) {
    const struct {
        const char* file;
        int match;
    } histories[] = {{"NY_Numbers_Midday.txt", 3}, {"NY_Win4_Midday.txt", 4}};
    for (const auto& h : histories) {
        SCOPED_TRACE(h.file);
        const fs::path file = TestDataFile(h.file);
        // Index of the newest drawing, used as the selected drawing for the hot and cold windows.
        const int newest = static_cast<int>(LoadDrawingTexts(file)->size()) - 1;
        for (int n = 1; n <= 20; ++n) {
            const auto digits = CollectPreviousDrawingsDigits(file, n, {h.match, 0});
            ASSERT_EQ(digits.size(), static_cast<std::size_t>(h.match));
            for (const auto& list : digits) EXPECT_FALSE(list.empty());
        }
        // With digits 0-9, each position's ranked list has four digits whatever the window size.
        for (const int n : {10, 20, 30, 50})
            for (const DigitHeat heat : {DigitHeat::Hot, DigitHeat::Cold})
                for (const auto& list : RankHotColdDigits(file, heat, n, newest, {h.match, 0}, 9))
                    EXPECT_EQ(list.size(), 4u);
        for (const int n : {1, 2, 3, 5, 10, 15, 20, 30}) {
            const auto sums = PreviousDrawingsSums(file, n, {h.match, 0});
            ASSERT_TRUE(sums);
            EXPECT_EQ(sums->size(), static_cast<std::size_t>(n));
            // A sum of match digits lies between 0 and 9 × match.
            for (const int sum : *sums) EXPECT_TRUE(sum >= 0 && sum <= 9 * h.match) << sum;
        }
    }
}

}  // namespace
