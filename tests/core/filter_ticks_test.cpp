/*
 * Checks the tick CheckedKeyFor keeps for a condition tag, a digit count and a given key.
 */
#include "core/filter_editing/filter_ticks.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterTicksTest, ThousandsDigitCannotBeTickedInAThreeDigitGame) {
    struct Case {
        const char* name;
        const char* tag;
        int match;
        const char* key;
        const char* kept;
    };
    // Only tag 41 ticked with match 3 comes back "0"; every other case returns the key as given.
    const Case cases[] = {
        {"ThousandsThreeDigits", "41", 3, "1", "0"}, {"ThousandsFourDigits", "41", 4, "1", "1"},
        {"HundredsThreeDigits", "42", 3, "1", "1"},  {"UntickThousands", "41", 3, "0", "0"},
        {"SumThreeDigits", "6", 3, "1", "1"},        {"TagThatIsNoNumber", "x", 3, "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckedKeyFor(c.tag, c.match, c.key), c.kept);
    }
}

}  // namespace
