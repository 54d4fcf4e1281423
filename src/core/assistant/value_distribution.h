#pragma once
// What the assistant's charts and frequency grid show of one condition's values over a range of
// drawings: the distinct values with their counts and shares, the summary rows, and the proposed
// condition value.
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/value_series.h"

enum class DistributionChart { Bar, Line };

// One row of the frequency grid: a value (or a summary label), a count and a share text.
struct FrequencyRow {
    std::string value;
    std::string count;
    std::string share;
};

struct ValueDistribution {
    // The distinct value texts in byte-wise text order ("10" before "2"), with their counts:
    // the bars of the bar chart.
    std::vector<std::string> distinct;
    std::vector<int> frequencies;
    // The value rows, "Total", and for a non-empty list the summary rows: "Max Frequency" and
    // "Min Frequency" (line chart only), "Max", "Min", "Average".
    std::vector<FrequencyRow> rows;
    // The smallest and largest value joined by "-", or the one value when they are equal;
    // nothing for an empty list.
    std::optional<std::string> proposal;
};

// Throws Exception when a value is no integer.
ValueDistribution DistributeValues(const ValueTexts& values, DistributionChart chart);

// The line chart's heights: each value as an integer, 0 for a text that is none.
std::vector<int> LineHeights(const ValueTexts& values);
