/*
 * Parses integers and blank-separated number lists, and prepares outside text for messages and
 * file names. TryStrToInt is the one parser behind StrToInt and StrToIntDef. ParseNumberList cuts
 * the text at blanks and lets AppendItem expand each number or range through StrToInt, so a bad
 * item raises that function's message. QuotedText moves through the text one CharacterAt at a
 * time, keeping each valid UTF-8 character whole, escaping lone control or invalid bytes, and
 * cutting at kQuotedTextLimit.
 */
#include "core/common/text_routines.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/common/exception.h"

namespace {

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw Exception("'" + QuotedText(text) + "' is not a valid integer value");
}

bool TryStrToInt(std::string_view text, int& out) {
    std::string_view digits = text;
    bool negative = false;
    // A lone sign leaves no digits, and the check after this rejects it.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return false;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // The bound is one above int's maximum so that "-2147483648" can pass the loop. Stopping
        // early also keeps the long long from overflowing on long digit runs.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    // This rejects "2147483648", which the loop allows because it needs to allow the negative
    // form.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(value);
    return true;
}

[[noreturn]] void ThrowTooManyValues(std::string_view item) {
    throw Exception("The number list would hold more than " + std::to_string(kMaxNumberListValues) +
                    " values at '" + QuotedText(item) + "'");
}

void AppendItem(std::string_view item, std::vector<int>& values) {
    // The item is split at its first '-', so "2-5" gives 2, 3, 4 and 5, and a reversed range such
    // as "5-2" adds nothing.
    const auto dash = item.find('-');
    if (dash == std::string_view::npos) {
        values.push_back(StrToInt(item));
    } else {
        const int low = StrToInt(item.substr(0, dash));
        const int high = StrToInt(item.substr(dash + 1));
        if (low > high) return;
        // The count is computed in long long because a full int range holds 2^32 values.
        const long long count = static_cast<long long>(high) - low + 1;
        // The range is checked before anything is pushed, so a huge range fails without being
        // expanded.
        if (values.size() + static_cast<std::size_t>(count) > kMaxNumberListValues) ThrowTooManyValues(item);
        for (long long v = low; v <= high; ++v) values.push_back(static_cast<int>(v));
    }
    // A single number can only reach the limit after it has been pushed, so it is checked here.
    if (values.size() > kMaxNumberListValues) ThrowTooManyValues(item);
}

}  // namespace

int StrToInt(std::string_view text) {
    int value = 0;
    if (!TryStrToInt(text, value)) ThrowNotInteger(text);
    return value;
}

int StrToIntDef(std::string_view text, int fallback) {
    int value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::vector<int> ParseNumberList(std::string_view text) {
    std::vector<int> values;
    if (text.empty() || text == "null") return values;
    // Items are exactly the texts between single blanks, so a doubled, leading or
    // trailing blank yields an empty item, which fails the conversion.
    std::size_t start = 0;
    while (true) {
        const auto blank = text.find(' ', start);
        // For example, "1 2-3" gives the items "1" and "2-3", which produce 1, 2 and 3.
        AppendItem(
            text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start),
            values);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return values;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

namespace {

bool IsContinuation(std::string_view text, std::size_t at, unsigned char low = 0x80,
                    unsigned char high = 0xBF) {
    // A position past the end counts as no continuation, so a sequence cut off by the end of the
    // text gets length 0.
    if (at >= text.size()) return false;
    const auto u = static_cast<unsigned char>(text[at]);
    return u >= low && u <= high;
}

// The length of the valid UTF-8 character at `at`, or 0 where the bytes make none (a stray
// continuation byte, an overlong form, a surrogate, a cut sequence). The second byte's range
// depends on the lead byte; the later ones are plain continuation bytes.
std::size_t ValidCharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Raising the lower bound after E0 rejects overlong three-byte forms, and lowering the
        // upper bound after ED rejects the surrogates from U+D800 to U+DFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same narrowing after F0 and F4 rejects overlong four-byte forms and values above
        // U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (!IsContinuation(text, at + 1, low, high)) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(text, at + k)) return 0;
    return length;
}

// A byte that stands alone and is no printable ASCII character: a control byte, or a byte that
// makes no valid UTF-8 character.
bool IsEscapedAlone(unsigned char u) { return u < 32 || u >= 127; }

void AppendEscapedByte(unsigned char u, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (u) {
        case '\0':
            out += "\\0";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // Other bytes are written as two lowercase hex digits; for example, 0x1B becomes
            // "\x1b".
            out += {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
    }
}

}  // namespace

std::string_view CharacterAt(std::string_view text, std::size_t at) {
    // At least one byte is always returned, so an invalid byte still counts as one character and
    // callers keep moving forward.
    return text.substr(at, std::max<std::size_t>(ValidCharacterLength(text, at), 1));
}

std::string QuotedText(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view character = CharacterAt(text, at);
        // Only a text longer than the limit reaches it: the cut never splits a character.
        if (at + character.size() > kQuotedTextLimit) break;
        const auto lead = static_cast<unsigned char>(character.front());
        // Only a one-byte result can be a control byte or an invalid byte; a longer result is a
        // valid character and is copied unchanged.
        if (character.size() == 1 && IsEscapedAlone(lead))
            AppendEscapedByte(lead, out);
        else
            out += character;
        at += character.size();
    }
    // The suffix is added only when the loop stopped early. A 70-byte ASCII text keeps 60 bytes
    // and ends with "... (70 bytes)".
    if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string_view StripByteOrderMark(std::string_view text) {
    // Only one leading mark is removed.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::string Trim(std::string_view text) {
    // Every byte up to ' ' counts as blank, which includes all control bytes; bytes of 0x80 and
    // above are kept.
    std::size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    return std::string(text.substr(begin, end - begin));
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // DEL (127) is refused along with the bytes below 32.
        if (u < 32 || u == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}
