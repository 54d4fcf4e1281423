/*
 * Counts each value text in an ordered map, so the distinct values, their bars and their grid rows
 * come out in byte-wise text order. The Total row always follows them; the summary rows and the
 * proposal come only for a non-empty list. LineHeights instead keeps every value in drawing order.
 */
#include "core/assistant/value_distribution.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/common/text_routines.h"

namespace {

std::string Format2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Single precision, as the grid has always shown it (1 of 3 gives 33.33%).
std::string ShareText(int count, std::size_t total) {
    // Never divides by zero: it is called only for a counted value, so total is at least 1.
    const float share = static_cast<float>(count) / static_cast<float>(total);
    return Format2(static_cast<double>(share * 100.0f)) + "%";
}

}  // namespace

ValueDistribution DistributeValues(const ValueTexts& values, DistributionChart chart) {
    std::map<std::string, int> counts;
    for (const std::string& value : values) ++counts[value];

    ValueDistribution result;
    std::vector<int> numbers;
    for (const auto& [text, count] : counts) {
        const int number = StrToInt(text);
        numbers.push_back(number);
        result.distinct.push_back(text);
        result.frequencies.push_back(count);
        result.rows.push_back({IntToStr(number), IntToStr(count), ShareText(count, values.size())});
    }
    result.rows.push_back({"Total", IntToStr(static_cast<long long>(values.size())), "100%"});
    // An empty list stops here with just the Total row, before minmax_element would hand back end
    // iterators.
    if (values.empty()) return result;

    if (chart == DistributionChart::Line) {
        // Values "3", "3", "5" give frequencies 2 and 1, so Max Frequency is 2 and Min Frequency
        // is 1.
        const auto [fewest, most] = std::minmax_element(result.frequencies.begin(), result.frequencies.end());
        result.rows.push_back({"Max Frequency", IntToStr(*most), ""});
        result.rows.push_back({"Min Frequency", IntToStr(*fewest), ""});
    }
    // Values "2", "2", "10" give the numbers 10 then 2: Max 10, Min 2, Average 6.00, proposal
    // "2-10".
    const auto [smallest, largest] = std::minmax_element(numbers.begin(), numbers.end());
    long long sum = 0;
    for (const int number : numbers) sum += number;
    // The mean of the distinct values, not weighted by their counts.
    const double average = static_cast<double>(sum) / static_cast<double>(numbers.size());
    result.rows.push_back({"Max", IntToStr(*largest), ""});
    result.rows.push_back({"Min", IntToStr(*smallest), ""});
    result.rows.push_back({"Average", Format2(average), ""});
    result.proposal =
        *smallest == *largest ? IntToStr(*smallest) : IntToStr(*smallest) + "-" + IntToStr(*largest);
    return result;
}

std::vector<int> LineHeights(const ValueTexts& values) {
    std::vector<int> heights;
    heights.reserve(values.size());
    for (const std::string& value : values) heights.push_back(StrToIntDef(value, 0));
    return heights;
}
