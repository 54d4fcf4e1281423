#include "core/generation/bonus_numbers.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/generation/generators.h"
#include "core/tickets/ticket_file.h"

namespace fs = std::filesystem;

namespace {

// Number text of this command: below 10 two characters ("07"), else plain decimal.
void AppendNumberText(std::string& text, int value) {
    if (value >= 0 && value <= 9) {
        text += '0';
        text += static_cast<char>('0' + value);
    } else {
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
}

void AppendNumber(std::string& text, int value) {
    AppendNumberText(text, value);
    text += 'k';
}

// The store's writer knows only plain number text, so the padded texts are written here,
// with the same ticket end and page marks.
class PaddedTicketWriter {
public:
    explicit PaddedTicketWriter(std::ostream& out) : out_(out) {}
    void Write(std::string_view ticketText, std::string_view bonusText) {
        for (const char c : ticketText) out_.Put(c);
        for (const char c : bonusText) out_.Put(c);
        out_.Put('t');
        out_.Put('w');
        if (++written_ % kTicketsPerPage == 0) out_.Put('p');
    }
    void Finish() {
        if (written_ % kTicketsPerPage != 0) out_.Put('p');
        out_.Flush();
    }
    long long written() const { return written_; }

private:
    OutputBuffer out_;
    long long written_ = 0;
};

void CheckRequest(const std::vector<int>& numbers, int count, BonusMode mode) {
    const auto largest = static_cast<int>(std::min<std::size_t>(numbers.size(), kMaxBonusCount));
    if (count < 1 || count > largest)
        throw Exception("The bonus count must lie between 1 and " + IntToStr(largest) + ".");
    if (mode == BonusMode::Random) {
        // Drawing distinct values from fewer different values would never end.
        const std::size_t different = std::set<int>(numbers.begin(), numbers.end()).size();
        if (different < static_cast<std::size_t>(count))
            throw Exception("The bonus numbers hold only " + IntToStr(static_cast<long long>(different)) +
                            " different values, fewer than the count " + IntToStr(count) + ".");
    }
}

// k distinct values drawn from the list, their texts in ascending text order.
void AppendRandomBonus(const std::vector<int>& numbers, int count, std::mt19937& rng, std::vector<int>& drawn,
                       std::vector<std::string>& texts, std::string& bonusText) {
    drawn.clear();
    while (drawn.size() < static_cast<std::size_t>(count)) {
        const int value = numbers[rng() % numbers.size()];
        if (std::find(drawn.begin(), drawn.end(), value) == drawn.end()) drawn.push_back(value);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        texts[i].clear();
        AppendNumberText(texts[i], drawn[i]);
    }
    std::sort(texts.begin(), texts.end());
    bonusText.clear();
    for (const auto& text : texts) (bonusText += text) += 'k';
}

}  // namespace

long long CountBonusTickets(long long tickets, std::size_t listLength, int count, BonusMode mode) {
    if (mode == BonusMode::Random) return tickets;
    if (count < 1 || count > kMaxBonusCount) return 0;
    return MultiplyCounts(tickets, CountCombinations(static_cast<long long>(listLength), count));
}

long long AddBonusNumbers(const fs::path& ticketFile, const std::vector<int>& numbers, int count,
                          BonusMode mode, std::mt19937& rng) {
    CheckRequest(numbers, count, mode);
    const std::string readError = "Read File Error: " + ticketFile.string();
    // Read before the rewrite starts, so a missing or empty file is reported as unreadable.
    const MappedFile source(ticketFile, readError, MappedFile::Missing::Throws);

    std::string ticketText;
    std::string bonusText;
    std::vector<int> drawn;
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    long long written = 0;
    ReplaceFile(
        ticketFile,
        [&](std::ostream& out) {
            PaddedTicketWriter writer(out);
            ScanTickets(source.bytes(), [&](const TicketView& ticket) {
                ticketText.clear();
                for (const int number : ticket.numbers) AppendNumber(ticketText, number);
                if (mode == BonusMode::Random) {
                    AppendRandomBonus(numbers, count, rng, drawn, texts, bonusText);
                    writer.Write(ticketText, bonusText);
                    return;
                }
                BuildBonusCombinations(numbers, count, [&](std::span<const int> combination) {
                    bonusText.clear();
                    for (const int value : combination) AppendNumber(bonusText, value);
                    writer.Write(ticketText, bonusText);
                });
            });
            writer.Finish();
            written = writer.written();
        },
        WriteErrorMessage(ticketFile));
    return written;
}
