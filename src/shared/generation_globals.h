#pragma once
#include <string>
#include <vector>

// Picked digits per position (decimal texts) and the wheel pool.
extern std::vector<std::string> g_vSelectedNumbers1;
extern std::vector<std::string> g_vSelectedNumbers2;
extern std::vector<std::string> g_vSelectedNumbers3;
extern std::vector<std::string> g_vSelectedNumbers4;
extern std::vector<std::string> g_vOneLineNumbers;

// The picked list of position 1..4.
std::vector<std::string>& SelectedNumbers(int position);
