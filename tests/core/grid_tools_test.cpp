/*
 * Checks the grid helpers: the colour a cell gets from its text, the font size each zoom step
 * gives, the contrast ratio between two colours, and the nearest readable colour for a background.
 * Colours are ints in BGR order, as the channel shifts in the last test read them.
 */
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
    // Among the listed numbers only 0, 3 and 6 get a colour, and 7, 12 and -1 get none. Empty text
    // and text that is not a plain number, such as "50.00%" or "0-1", get the same colour as "0".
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
    // Each size is checked against the step from the one before it. Zooming in, every listed step
    // is the previous size times 1.2 with the fraction dropped (9 to 10, 88 to 105), so 4 stays 4.
    // Zooming out stops at 0, and 10 goes straight to 7.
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

TEST(GridTools, ContrastRatioByRelativeLuminance) {
    struct Case {
        const char* name;
        int text, background;
        double ratio;
    };
    // The ratio is the lighter relative luminance plus 0.05 over the darker plus 0.05. That gives
    // 21 for black on white and 1 for a colour on itself, and the result is the same whichever
    // colour is the text.
    const std::vector<Case> cases = {
        {"black on white", 0x000000, 0xFFFFFF, 21.0},
        {"a colour on itself", 0x808000, 0x808000, 1.0},
        {"green on grey", 0x008000, 0x808080, 1.30},
        {"white on sky blue", 0xFFFFFF, 0xF0CAA6, 1.70},
        {"navy on the grids' yellow", 0x800000, 0xD9FFFF, 15.67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ContrastRatio(c.text, c.background), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.background, c.text), ContrastRatio(c.text, c.background));
    }
}

// A colour that reads stays; one that does not keeps its hue, darkened on a light background and
// lightened on a dark one, and moves no further than it must.
TEST(GridTools, ReadableColourKeepsTheHue) {
    struct Case {
        const char* name;
        int colour, background;
        bool darker;
    };
    const std::vector<Case> cases = {
        {"green on grey", 0x008000, 0x808080, true},
        {"teal on sky blue", 0x808000, 0xF0CAA6, true},
        {"sky blue under white text", 0xF0CAA6, 0xFFFFFF, true},
        {"navy on navy", 0x800000, 0x800000, false},
        {"maroon on black", 0x000080, 0x000000, false},
    };
    // Reads one 8-bit channel: shifts 0, 8 and 16 select the three bytes.
    const auto channel = [](int bgr, int shift) { return (bgr >> shift) & 0xFF; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int readable = ReadableColour(c.colour, c.background);
        // The result must reach kReadableContrast yet stay within 0.2 of it, and every channel
        // must move the same way: down on light backgrounds, up on dark ones.
        EXPECT_GE(ContrastRatio(readable, c.background), kReadableContrast);
        EXPECT_LT(ContrastRatio(readable, c.background), kReadableContrast + 0.2) << "moved too far";
        for (int shift : {0, 8, 16}) {
            const int was = channel(c.colour, shift), now = channel(readable, shift);
            if (c.darker)
                EXPECT_LE(now, was) << shift;
            else
                EXPECT_GE(now, was) << shift;
        }
    }
    // Colours that already read well on 0xD9FFFF come back unchanged.
    for (int readable : {0x008000, 0x800000, 0x000080})
        EXPECT_EQ(ReadableColour(readable, 0xD9FFFF), readable);
}
