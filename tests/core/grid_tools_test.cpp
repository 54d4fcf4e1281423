#include "core/statistics/grid_tools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(GridTools, CellColourByValue) {
    struct Case {
        const char* text;
        std::optional<int> colour;
    };
    const std::vector<Case> cases = {
        {"0", 0x000080},     {"3", 0x808000},      {"6", 0x008080},
        {"7", std::nullopt}, {"12", std::nullopt}, {"-1", std::nullopt},
        {"", 0x000080},      {"50.00%", 0x000080}, {"0-1", 0x000080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CellValueColour(c.text), c.colour);
    }
}

TEST(GridTools, ZoomSteps) {
    struct Case {
        const char* name;
        bool zoomIn;
        std::vector<int> sizes;  // each the next step of the one before
    };
    const std::vector<Case> cases = {
        {"in from 9", true, {9, 10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126}},
        {"out from 9", false, {9, 7, 5, 3, 2, 1, 0, 0}},
        {"out from 10", false, {10, 7}},
        {"small sizes do not grow", true, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 1; i < c.sizes.size(); ++i)
            EXPECT_EQ(ZoomedFontSize(c.sizes[i - 1], c.zoomIn), c.sizes[i]) << "from " << c.sizes[i - 1];
    }
}
