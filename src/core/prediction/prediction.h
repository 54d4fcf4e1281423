#pragma once
// Predict Now and its back-test: per position, the most frequent digits of the N drawings
// before a drawing, and how many digits of each verified drawing they held.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/work_progress.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/column_statistics.h"
#include "core/statistics/statistics_range.h"

struct PredictionSettings {
    int match = 3;            // positions of the game, 3 or 4 (anything else counts as 3)
    int from = 9;             // the lottery's From: how many digits the ranking holds
    int window = 10;          // N, the drawings each prediction is made from
    int predictionCount = 6;  // digits per prediction set
};

// N of the formula list's item index: 10, 20, 30, 40 or 50; 10 without a selection.
int FormulaWindow(int formulaIndex);
// "Drawings data must >=N.": the refusal when fewer than N drawings are there to predict from.
std::string TooFewDrawingsMessage(int window);

// The prediction sets of the newest `window` drawings, one per position. Fewer drawings throws
// Exception(TooFewDrawingsMessage).
std::vector<std::vector<int>> PredictNow(const DrawingRecords& history, const PredictionSettings& settings);
// "Position k Prediction Numbers: " and every digit of the set followed by a blank.
std::vector<std::string> PredictionMemoLines(const std::vector<std::vector<int>>& sets);

// The result of a back-test in numbers: per verified drawing, the row of table Validation: key,
// drawn digits, one prediction set per position, the digits predicted right ("X" for a miss) and
// their count. A cell's text is made only where it is shown or written.
class Verification {
public:
    Verification() = default;
    Verification(int positions, int setSize) : positions_(positions), setSize_(setSize) {}
    void Reserve(std::size_t rows);
    // A verified drawing: its key, the drawn numbers at the positions (at most four) and the
    // prediction set of each position.
    void Add(std::string_view key, std::span<const int> drawn,
             const std::array<std::span<const int>, 4>& sets);

    std::size_t size() const { return drawings_.size(); }
    bool empty() const { return drawings_.empty(); }
    int ColumnCount() const { return positions_ + 4; }
    std::string_view Key(std::size_t row) const {
        const std::uint32_t begin = row == 0 ? 0 : keyEnds_[row - 1];
        return std::string_view(keys_).substr(begin, keyEnds_[row] - begin);
    }
    int CorrectCount(std::size_t row) const;
    // Appends the text of cell `column` of `row` to `text`.
    void AppendCell(std::size_t row, int column, std::string& text) const;

private:
    struct Drawn {
        std::array<int, 4> numbers{};
        std::uint8_t count = 0;
        std::uint8_t hits = 0;  // bit j: numbers[j] stands in the set of position j
    };
    std::span<const std::int8_t> Set(std::size_t row, std::size_t position) const;

    int positions_ = 3;
    int setSize_ = 0;
    std::string keys_;  // every key, one after the other
    std::vector<std::uint32_t> keyEnds_;
    std::vector<Drawn> drawings_;
    std::vector<std::int8_t> setDigits_;  // per row, the sets of the positions one after the other
};

// Back-tests every drawing from `fromIndex` to `toIndex` (clamped to the history) against the
// prediction from the `window` drawings before it, the window's counts sliding from drawing to
// drawing. A first drawing with fewer than `window` drawings before it (no selection included)
// throws Exception(TooFewDrawingsMessage); `fromIndex` after `toIndex` verifies nothing.
// `progress` counts verified drawings; a cancel throws WorkCancelled.
Verification VerifyDrawings(const DrawingRecords& history, const PredictionSettings& settings, int fromIndex,
                            int toIndex, const WorkProgress& progress = {});
// The column of CorrectCount in a Validation row: 6 for three positions, 7 for four.
int CorrectCountColumn(int match);

// The chart and the frequency summary of the Correct Count column, titled "Correct Count".
ColumnStatistics VerificationStatistics(const std::vector<TextRow>& rows, int match);
ColumnStatistics VerificationStatistics(const Verification& verification);

// The number-list texts "Add to Panel" hands over: per position, a memo line's text after its
// first ":" (the whole line without one), positions past `match` empty. Nothing when the memo
// has fewer lines than positions.
std::optional<std::array<std::string, 4>> PanelTextsFromMemo(const std::vector<std::string>& memoLines,
                                                             int match);
