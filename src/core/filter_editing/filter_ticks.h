#pragma once
// The tick of a filter row: the key a row keeps when the user ticks or unticks it.
#include <string>

inline constexpr const char* kTicked = "1";
inline constexpr const char* kUnticked = "0";

// `key` ("1" or "0"), except that the thousands digit can never be ticked in a 3-digit game,
// which has no such place.
std::string CheckedKeyFor(const std::string& conditionTag, int match, const std::string& key);
