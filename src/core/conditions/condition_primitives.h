#pragma once
// Small routines that every condition test, compound evaluator and value series shares.
#include <span>
#include <string>
#include <vector>

// Match-list sentinels: "every part must pass" and "at least one part must pass".
inline constexpr int MatchAny = 1000000;
inline constexpr int MatchAll = 1000001;

// Condition tags of the compound conditions whose parts name a statistic (a part kind).
inline constexpr int kTagAdvNumberCount = 22;
inline constexpr int kTagAdvNumberSum = 23;
inline constexpr int kTagSuccessiveNumberFilter = 24;
// Condition tags that the editors, the filtering run and the series single out by kind.
inline constexpr int kTagRangeFilter = 25;
inline constexpr int kTagNumberGroups = 26;
inline constexpr int kTagMustContain = 27;
inline constexpr int kTagLockedNumbers = 28;
inline constexpr int kTagFirstDivisor = 29;  // "Divided by 3"
inline constexpr int kTagLastDivisor = 36;   // "Divided by 10"
inline constexpr int kTagMultiple = 37;
inline constexpr int kTagHistoryDrawings = 38;
inline constexpr int kTagHotCold = 39;
inline constexpr int kTagThousandPlace = 41;

// The numbers of `line` at the 1-based `positions`, in the order of `positions`.
// Positions outside 1..line.size() are skipped; repeats pick their number again.
std::vector<int> PickPositions(const std::vector<int>& line, const std::vector<int>& positions);
// The same into a caller-owned buffer (cleared first), for loops that pick per ticket.
void PickPositionsInto(std::span<const int> line, const std::vector<int>& positions, std::vector<int>& out);

// Negative numbers are not prime.
bool IsPrime(int n);

// Decimal text: "-5", "0", "12".
std::string IntToText(int n);

// A single-condition test holds when its statistic is one of the allowed values;
// an empty allowed list fails every test.
bool AllowedValueMet(int statistic, const std::vector<int>& allowed);

// How many of `partCount` parts (or filter records) must pass:
// exactly {MatchAll}: all of them; exactly {MatchAny}: at least one;
// any other list: the pass count equals one of its entries (sentinels then count as plain numbers);
// an empty list is never met.
bool MatchListMet(const std::vector<int>& matchList, int passCount, int partCount);
