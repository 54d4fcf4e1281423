/*
 * Tests for DistributeValues, which tallies text values into distinct values, frequencies, table
 * rows and a proposed value range. Distinct values keep text order, while Max, Min and Average are
 * numeric. A line chart adds Max Frequency and Min Frequency rows. A value that is not a number
 * throws, while LineHeights maps such a value to 0.
 */
#include "core/assistant/value_distribution.h"

#include <gtest/gtest.h>

#include "core/common/exception.h"

namespace {

// A row as "value|count|share".
std::vector<std::string> RowTexts(const ValueDistribution& distribution) {
    // The summary rows leave the share part empty, so they end in "|".
    std::vector<std::string> rows;
    for (const FrequencyRow& row : distribution.rows)
        rows.push_back(row.value + "|" + row.count + "|" + row.share);
    return rows;
}

struct DistributionCase {
    const char* name;
    ValueTexts values;
    DistributionChart chart;
    std::vector<std::string> distinct;
    std::vector<int> frequencies;
    std::vector<std::string> rows;
    std::optional<std::string> proposal;
};

}  // namespace

TEST(ValueDistribution, RowsBarsAndProposal) {
    const std::vector<DistributionCase> cases = {
        {"bar rows in text order",
         {"2", "5", "3", "5"},
         DistributionChart::Bar,
         {"2", "3", "5"},
         {1, 1, 2},
         {"2|1|25.00%", "3|1|25.00%", "5|2|50.00%", "Total|4|100%", "Max|5|", "Min|2|", "Average|3.33|"},
         "2-5"},
        {"line adds the frequency rows before Max",
         {"2", "5", "3", "5"},
         DistributionChart::Line,
         {"2", "3", "5"},
         {1, 1, 2},
         {"2|1|25.00%", "3|1|25.00%", "5|2|50.00%", "Total|4|100%", "Max Frequency|2|", "Min Frequency|1|",
          "Max|5|", "Min|2|", "Average|3.33|"},
         "2-5"},
        {"text order, numeric extremes",
         {"10", "9", "2", "10"},
         DistributionChart::Bar,
         {"10", "2", "9"},
         {2, 1, 1},
         {"10|2|50.00%", "2|1|25.00%", "9|1|25.00%", "Total|4|100%", "Max|10|", "Min|2|", "Average|7.00|"},
         "2-10"},
        {"all equal gives the single value",
         ValueTexts(20, "3"),
         DistributionChart::Bar,
         {"3"},
         {20},
         {"3|20|100.00%", "Total|20|100%", "Max|3|", "Min|3|", "Average|3.00|"},
         "3"},
        {"average of the distinct values, thirds in single precision",
         {"1", "1", "2"},
         DistributionChart::Bar,
         {"1", "2"},
         {2, 1},
         {"1|2|66.67%", "2|1|33.33%", "Total|3|100%", "Max|2|", "Min|1|", "Average|1.50|"},
         "1-2"},
        {"no values: the total row alone, no proposal",
         {},
         DistributionChart::Line,
         {},
         {},
         {"Total|0|100%"},
         std::nullopt},
    };
    for (const DistributionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueDistribution distribution = DistributeValues(c.values, c.chart);
        EXPECT_EQ(distribution.distinct, c.distinct);
        EXPECT_EQ(distribution.frequencies, c.frequencies);
        EXPECT_EQ(RowTexts(distribution), c.rows);
        EXPECT_EQ(distribution.proposal, c.proposal);
    }
}

TEST(ValueDistribution, RejectsAValueThatIsNoNumber) {
    EXPECT_THROW(DistributeValues({"1", "x"}, DistributionChart::Bar), Exception);
}

TEST(ValueDistribution, LineHeightsKeepDrawingOrder) {
    // Heights keep the input order and repeats, unlike the distinct list. "?" gives 0 here instead
    // of the error DistributeValues raises.
    EXPECT_EQ(LineHeights({"2", "5", "3", "5", "?"}), (std::vector<int>{2, 5, 3, 5, 0}));
}
