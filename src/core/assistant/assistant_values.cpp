#include "core/assistant/assistant_values.h"

#include <algorithm>
#include <array>

#include "core/common/text_routines.h"
#include "core/conditions/condition_catalogue.h"

namespace {

// How a kind's values are formed.
enum class Form {
    Single,  // the catalogue series of the tag over the ticked positions
    Part,    // the series of the part chosen in the group editor (22 to 24)
    Group,   // the hits of the editor's group numbers among the ticked positions
    Whole,   // over every number of the drawing, positions ignored
    Place,   // the number at one place of the drawing
};

// The kinds the assistant charts, as ranges of tags that share a form. `minimumPicks` is the
// number of picked numbers a drawing needs to have a value at all.
struct AssistantKind {
    int first;
    int last;
    Form form;
    int minimumPicks = 0;
};

constexpr std::array kAssistantKinds = {
    AssistantKind{1, 6, Form::Single},
    AssistantKind{7, 7, Form::Single, 1},  // average
    AssistantKind{8, 13, Form::Single},
    AssistantKind{14, 16, Form::Single, 1},  // minimum, maximum, first-last distance
    AssistantKind{17, 18, Form::Single, 2},  // neighbour distances
    AssistantKind{19, 19, Form::Single, 1},
    AssistantKind{20, 21, Form::Single},
    AssistantKind{22, 24, Form::Part},
    AssistantKind{25, 26, Form::Group},
    AssistantKind{29, 37, Form::Group},
    AssistantKind{45, 45, Form::Whole},
    AssistantKind{46, 56, Form::Single},
    AssistantKind{kThousandPlaceKind, kUnitsPlaceKind, Form::Place},
};

const AssistantKind* FindAssistantKind(int kind) {
    for (const AssistantKind& entry : kAssistantKinds)
        if (kind >= entry.first && kind <= entry.last) return &entry;
    return nullptr;
}

// The place kinds in place order, thousands to units: the caption suffix of the editors that
// open them and the caption their chart gives the window (the thousands keep it).
struct PlaceKindTexts {
    const char* suffix;
    const char* caption;
};
constexpr PlaceKindTexts kPlaceKinds[] = {
    {" - Thousand", nullptr}, {" - Hundred", "Hundred"}, {" - Ten", "Ten"}, {" - Units", "Units"}};

constexpr int kFirstPlaceCondition = 41;
constexpr int kLastPlaceCondition = 44;
constexpr int kRangeFilter = 25;
constexpr int kNumberGroupsFilter = 26;

// The place condition (41 to 44) whose ticket test reads the same place as a place kind.
int PlaceConditionOf(int placeKind) { return placeKind - kThousandPlaceKind + kFirstPlaceCondition; }

std::string Joined(const std::vector<std::string>& texts, const char* separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? separator : "") + texts[i];
    return joined;
}

struct Group {
    std::vector<int> numbers;
    std::string bracket;  // the text in brackets after the kind's name
};

Group GroupOf(int kind, const AssistantEditorInputs& editor) {
    if (kind == kRangeFilter) {
        const std::string bounds = editor.lowBound + "-" + editor.highBound;
        return {ParseNumberList(bounds), bounds};
    }
    const std::string numbers = Trim(editor.numbersText);
    if (kind == kNumberGroupsFilter) return {ParseNumberList(numbers), numbers};
    return {ParseNumberList(numbers), Joined(editor.residues, ",")};
}

// Drops the values (and keys) of drawings with fewer than `minimum` numbers at the positions.
void KeepDrawingsWithPicks(const DrawingNumberLists& numbers, const std::vector<int>& positions, int minimum,
                           AssistantValues& result) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < numbers.size() && i < result.values.size(); ++i) {
        const auto size = static_cast<int>(numbers[i].size());
        const auto picks =
            std::count_if(positions.begin(), positions.end(), [size](int p) { return p >= 1 && p <= size; });
        if (picks < minimum) continue;
        if (kept != i) {
            result.values[kept] = std::move(result.values[i]);
            result.keys[kept] = std::move(result.keys[i]);
        }
        ++kept;
    }
    result.values.resize(kept);
    result.keys.resize(kept);
}

}  // namespace

bool IsAssistantPlaceKind(int kind) { return kind >= kThousandPlaceKind && kind <= kUnitsPlaceKind; }

int AssistantKindOfCondition(int conditionTag) {
    if (conditionTag >= kFirstPlaceCondition && conditionTag <= kLastPlaceCondition)
        return conditionTag - kFirstPlaceCondition + kThousandPlaceKind;
    return conditionTag;
}

int AssistantKindOfPosition(int position, int positions) {
    const int place = std::clamp(4 - positions + position - 1, 0, 3);
    return kThousandPlaceKind + place;
}

std::string PlaceKindSuffix(int kind) {
    return IsAssistantPlaceKind(kind) ? kPlaceKinds[kind - kThousandPlaceKind].suffix : "";
}

std::string PositionText(const std::vector<int>& positions) {
    std::string text = "Position: ";
    for (std::size_t i = 0; i < positions.size(); ++i) text += (i ? "," : "") + IntToStr(positions[i]);
    return text;
}

namespace {

AssistantValues Compute(const AssistantInputs& inputs, const DrawingNumberLists& drawings,
                        const std::vector<std::string>& keys) {
    AssistantValues result;
    result.positionText = PositionText(inputs.positions);
    const AssistantKind* entry = FindAssistantKind(inputs.kind);
    if (!entry) {
        result.message = "The assistant has no chart for this condition.";
        return result;
    }

    const ConditionKind* kind = nullptr;
    const PartKind* part = nullptr;
    SeriesInputs series{.positions = inputs.positions, .from = inputs.from, .match = inputs.match};
    Group group;
    switch (entry->form) {
        case Form::Single:
            kind = FindConditionKind(inputs.kind);
            result.name = kind->name;
            break;
        case Form::Part:
            part = FindPartKind(inputs.kind, inputs.editor.partIndex + 1);
            if (!part) {
                result.message = "No part of the condition is chosen.";
                return result;
            }
            result.name = part->name;
            break;
        case Form::Group:
            kind = FindConditionKind(inputs.kind);
            group = GroupOf(inputs.kind, inputs.editor);
            series.groupNumbers = group.numbers;
            result.name = std::string(kind->name) + " (" + group.bracket + ")";
            break;
        case Form::Whole:
            kind = FindConditionKind(inputs.kind);
            result.name = result.positionText = std::string(kind->name);
            result.caption = result.name;
            break;
        case Form::Place: {
            kind = FindConditionKind(PlaceConditionOf(inputs.kind));
            const int place = inputs.kind - kThousandPlaceKind;
            result.name = kind->name;
            result.positionText = "Position " + IntToStr(place + 1);
            if (const char* caption = kPlaceKinds[place].caption) result.caption = caption;
            break;
        }
    }

    const bool readsPositions = entry->form != Form::Whole && entry->form != Form::Place;
    if (readsPositions && inputs.positions.empty()) {
        result.message = "No position is ticked.";
        return result;
    }
    if (drawings.empty()) {
        result.message = "The range holds no drawings.";
        return result;
    }

    result.values = part ? PartKindSeries(*part, drawings, series)
                         : ConditionKindSeries(*kind, drawings, series).value_or(ValueTexts{});
    // A value per pair of drawings is labelled with the older drawing of the pair.
    result.keys.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(keys.size(), result.values.size())));
    if (entry->minimumPicks > 0)
        KeepDrawingsWithPicks(drawings, inputs.positions, entry->minimumPicks, result);

    if (result.values.empty())
        result.message = entry->form == Form::Place
                             ? "A game of " + IntToStr(inputs.match) + " positions has no such place."
                             : "No drawing has a value at the ticked positions.";
    return result;
}

}  // namespace

AssistantValues ComputeHistoryAssistantValues(const AssistantInputs& inputs, const DrawingRecords& history,
                                              const DrawingRange& range) {
    DrawingNumberLists drawings;
    std::vector<std::string> keys;
    drawings.reserve(range.count);
    keys.reserve(range.count);
    for (std::size_t i = range.first; i < range.first + range.count && i < history.size(); ++i) {
        drawings.push_back(history.NumberList(i));
        keys.emplace_back(history.Key(i));
    }
    return Compute(inputs, drawings, keys);
}
