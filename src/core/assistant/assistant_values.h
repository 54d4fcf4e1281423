#pragma once
// The filter assistant's values: for one condition kind, its value in every drawing of a range,
// with the name and position text that title the chart. Everything the computation reads is
// passed in, the calling editor's inputs included.
//
//   AssistantInputs inputs{.kind = 6, .positions = {1, 2, 3}, .match = 3};
//   AssistantValues chart = ComputeHistoryAssistantValues(inputs, history, range);
//   if (chart.values.empty()) show chart.message; else DistributeValues(chart.values, ...)
#include <optional>
#include <string>
#include <vector>

#include "core/assistant/drawing_range.h"
#include "core/conditions/value_series.h"
#include "core/drawings/drawing_file.h"

// The place kinds that exist only in the assistant: the number at the thousands, hundreds, tens
// and units place of a drawing. They chart the place that the ticket test of the place
// conditions 41 to 44 reads, in 3- and 4-digit games alike.
inline constexpr int kThousandPlaceKind = 100;
inline constexpr int kUnitsPlaceKind = 103;
bool IsAssistantPlaceKind(int kind);
// The assistant kind that charts a condition: the place conditions 41 to 44 become the place
// kinds 100 to 103 (in every game); any other tag charts itself.
int AssistantKindOfCondition(int conditionTag);
// The place kind of a number panel position (1-based) in a game of `positions` numbers: the
// last position is the units place, so a 3-digit game starts at the hundreds.
int AssistantKindOfPosition(int position, int positions);
// The caption suffix of a place kind: " - Thousand", " - Hundred", " - Ten", " - Units".
std::string PlaceKindSuffix(int kind);

// What the opening editor shows, for the kinds that read it.
struct AssistantEditorInputs {
    int partIndex = -1;      // 22 to 24: the index of the chosen part (-1: none)
    std::string lowBound{};  // 25: the two bound texts, as they stand
    std::string highBound{};
    std::string numbersText{};            // 26, 29 to 37: the number-list edit
    std::vector<std::string> residues{};  // 29 to 37: the captions of the ticked residues
};

struct AssistantInputs {
    int kind = 0;                  // a `Condition_Tag`, or a place kind
    std::vector<int> positions{};  // the ticked positions, 1-based, in list order
    int match = 4;
    int from = 9;
    AssistantEditorInputs editor{};
};

struct AssistantValues {
    ValueTexts values;                   // one per charted drawing (per pair for kind 21)
    std::vector<std::string> keys;       // the label of each value: its drawing's key
    std::string name;                    // the kind's name, titling the chart and the grid
    std::string positionText;            // shown in brackets after the name
    std::optional<std::string> caption;  // replaces the window caption (kinds 45, 101 to 103)
    std::string message;                 // why there are no values; empty when there are
};

// The kind's values over a range of the history, labelled with their drawings' keys, in drawing
// order. A drawing with too few ticked positions for the kind (no average, minimum or distance of
// nothing) gets no value. Throws Exception on an editor text that is no number list, and on a
// drawing too short for a place (naming the drawing by its numbers).
AssistantValues ComputeHistoryAssistantValues(const AssistantInputs& inputs, const DrawingRecords& history,
                                              const DrawingRange& range);

// "Position: " and the positions joined by ",".
std::string PositionText(const std::vector<int>& positions);
