#pragma once
#include <string>
#include <string_view>
#include <vector>

// Decimal text to int; a bad text throws Exception("'<text>' is not a valid integer value").
int StrToInt(std::string_view text);
// Decimal text to int, or `fallback` when the text is no whole number.
int StrToIntDef(std::string_view text, int fallback);
std::string IntToStr(long long value);

// The number-list text: items separated by single blanks, each a number or a range "a-b".
// The empty text and "null" are the empty list. A bad item throws the StrToInt error.
// A list that would expand to more than kMaxNumberListValues values throws
// "The number list would hold more than 100000 values at '<item>'".
constexpr std::size_t kMaxNumberListValues = 100000;
std::vector<int> ParseNumberList(std::string_view text);

std::string RemoveSpaces(std::string_view text);
// Outside text (a file's line, a server's answer) as a message quotes it: every control byte,
// and every byte that is no part of a valid UTF-8 character, written as an escape ("\0", "\t",
// "\n", "\r", otherwise "\x1b" and the like), so the message is whole and readable however it is
// shown; a text longer than kQuotedTextLimit bytes is cut there, before the character that would
// cross it, with "..." and its length, so a message stays a message.
inline constexpr std::size_t kQuotedTextLimit = 60;
std::string QuotedText(std::string_view text);
// The UTF-8 character that starts at byte `at` (within the text): its lead byte with the bytes
// that continue it, or the byte alone where they make no valid character. A message that names
// one character quotes this, so it never shows one byte of a longer character.
std::string_view CharacterAt(std::string_view text, std::size_t at);
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The text after a leading UTF-8 byte-order mark, which some editors put before the first line
// of a text file; a text without one is returned whole. Every reader of a text file the user or
// a server hands over reads through it.
std::string_view StripByteOrderMark(std::string_view text);
// Blanks and control characters off both ends, as the class library's Trim does.
std::string Trim(std::string_view text);

// True when `name` can be used as one folder or file name inside the program folder:
// not empty, not "." or "..", and without "/", "\", ":" or control characters.
bool IsPlainFileName(std::string_view name);
