/*
 * Defines the picked lists for each position and the wheel pool, and maps a position number to its
 * list.
 */
#include "shared/generation_globals.h"

std::vector<std::string> g_vSelectedNumbers1;
std::vector<std::string> g_vSelectedNumbers2;
std::vector<std::string> g_vSelectedNumbers3;
std::vector<std::string> g_vSelectedNumbers4;
std::vector<std::string> g_vOneLineNumbers;

std::vector<std::string>& SelectedNumbers(int position) {
    switch (position) {
        case 1:
            return g_vSelectedNumbers1;
        case 2:
            return g_vSelectedNumbers2;
        case 3:
            return g_vSelectedNumbers3;
        // Any position other than 1 to 3, such as 0 or 5, gets position 4's list.
        default:
            return g_vSelectedNumbers4;
    }
}
