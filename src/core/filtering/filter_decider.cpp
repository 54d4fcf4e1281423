/*
 * Decides for each line whether it survives a set of filter records. Every record is tested, the
 * hits are counted, and the match list says whether that count keeps the line. A line's digits at
 * every position any record reads form a run key. The decision and the per-record hit bits of a
 * key are stored the first time it is seen, and later lines with that key only add a ticket.
 * Records that read fewer positions also memorise their own results under a smaller key.
 * RecordsWithHitCounts adds the direct hits to the hits of each key multiplied by its tickets.
 */
#include "core/filtering/filter_decider.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/conditions/condition_primitives.h"
#include "core/conditions/condition_tests.h"

namespace {

constexpr std::size_t kKeyRadix = 11;  // the digits 0 to 9, and "beyond the line's end"
// Digit 10 stands for a read position past the line's end, so a short line still gets a key of its
// own.
constexpr std::size_t kAbsent = 10;
// Keys cover at most six read positions: 11^6 table entries.
constexpr std::size_t kMaxKeys = 11 * 11 * 11 * 11 * 11 * 11;

bool IsPlaceTag(int tag) { return tag >= 41 && tag <= 44; }
bool IsCompoundTag(int tag) { return tag >= 22 && tag <= 39; }

// Positions below 1 are skipped; position 3 reads index 2.
void AddPositions(const std::vector<int>& positions, std::vector<std::size_t>& indices) {
    for (const int p : positions)
        if (p >= 1) indices.push_back(static_cast<std::size_t>(p - 1));
}

// The 0-based indices of the line that the record's condition reads.
std::vector<std::size_t> ReadIndices(const TFilters_Structure& r, const ConditionContext& context) {
    std::vector<std::size_t> indices;
    const int tag = r.ConditionTag;
    // A tag without a catalogue entry reads no index, so its record adds nothing to the run key.
    if (!HasCatalogueEntry(tag)) return indices;
    if (IsPlaceTag(tag)) {
        // Tags 41 to 44 take these places in order; a place for which PlaceIndex gives nothing
        // reads no position.
        constexpr Place kPlaces[] = {Place::Thousand, Place::Hundred, Place::Ten, Place::Units};
        if (const auto index = PlaceIndex(kPlaces[tag - 41], context.match))
            indices.push_back(static_cast<std::size_t>(*index));
    } else if (tag == kTagHistoryDrawings) {
        AddPositions(r.Positions, indices);
    } else if (IsCompoundTag(tag)) {
        for (const auto& positions : r.PartPositions) AddPositions(positions, indices);
    } else {
        AddPositions(r.Positions, indices);
    }
    // Sorted and without duplicates, because LineKey takes its digits in this order and a repeated
    // index would only multiply the key space by 11.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// "Delete History Drawings" with the past drawings as a hash set of their numbers at the
// record's positions: true when no drawing agrees with the line at every position.
class HistorySet {
public:
    explicit HistorySet(const TFilters_Structure& r) {
        if (r.Positions.empty()) {
            constant_ = r.PartNumbers.empty();  // every drawing agrees at no position at all
            return;
        }
        if (std::any_of(r.Positions.begin(), r.Positions.end(), [](int p) { return p < 1; })) {
            constant_ = true;  // no line agrees at a position before the first
            return;
        }
        for (const int p : r.Positions) indices_.push_back(static_cast<std::size_t>(p - 1));
        // The furthest read position sets the shortest line that can be keyed. Shorter drawings
        // are not stored, and shorter lines are answered true.
        minSize_ = *std::max_element(indices_.begin(), indices_.end()) + 1;
        for (const auto& drawing : r.PartNumbers)
            if (drawing.size() >= minSize_) drawings_.insert(KeyOf(drawing));
    }
    bool Evaluate(const std::vector<int>& line) {
        if (constant_) return *constant_;
        if (line.size() < minSize_) return true;
        return !drawings_.contains(KeyOf(line));
    }

private:
    // The key is the raw bytes of the ints at the read indices: two positions give eight bytes. It
    // is built in key_, so the returned reference changes with the next call.
    const std::string& KeyOf(const std::vector<int>& numbers) {
        key_.clear();
        for (const std::size_t i : indices_)
            key_.append(reinterpret_cast<const char*>(&numbers[i]), sizeof(int));
        return key_;
    }
    std::optional<bool> constant_;
    std::vector<std::size_t> indices_;
    std::size_t minSize_ = 0;
    std::unordered_set<std::string> drawings_;
    std::string key_;
};

}  // namespace

// Six indices give 11^6 keys. A seventh pushes the count past kMaxKeys, and keyCount_ is left at
// 0.
LineKey::LineKey(std::vector<std::size_t> indices) : indices_(std::move(indices)) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < indices_.size() && count <= kMaxKeys; ++i) count *= kKeyRadix;
    keyCount_ = count <= kMaxKeys ? count : 0;
}

std::size_t LineKey::KeyOf(std::span<const int> line) const {
    std::size_t key = 0;
    for (const std::size_t i : indices_) {
        std::size_t digit = kAbsent;
        if (i < line.size()) {
            const int number = line[i];
            // A number outside 0 to 9 gives no key, and every caller then evaluates the line
            // directly.
            if (number < 0 || number > 9) return kNoKey;
            digit = static_cast<std::size_t>(number);
        }
        key = key * kKeyRadix + digit;
    }
    return key;
}

// One record, with its result memorised per key of its own read positions.
class CompiledFilter {
public:
    // A record that reads every position of the run's key is decided once per run key
    // already, so only records reading fewer positions keep results of their own.
    CompiledFilter(TFilters_Structure record, const ConditionContext& context, std::size_t runIndexCount)
        : record_(std::move(record)), context_(context), key_(ReadIndices(record_, context)) {
        if (record_.ConditionTag == kTagHistoryDrawings) history_.emplace(record_);
        // Otherwise results_ stays empty, and Evaluate then skips memorising altogether.
        if (key_.Usable() && key_.IndexCount() < runIndexCount) results_.assign(key_.KeyCount(), kUnknown);
    }
    const TFilters_Structure& record() const { return record_; }

    bool Hits(const std::vector<int>& line) { return IsHit(Evaluate(line), record_.HoldRemove); }

private:
    // kUnknown is 0, so assigning kUnknown marks every key untried. kNoResult memorises an
    // evaluation that gave no result, so it is not evaluated again.
    enum : std::uint8_t { kUnknown, kFalse, kTrue, kNoResult };

    std::optional<bool> Evaluate(const std::vector<int>& line) {
        const std::size_t key = results_.empty() ? LineKey::kNoKey : key_.KeyOf(line);
        if (key == LineKey::kNoKey) return EvaluateDirectly(line);
        std::uint8_t& stored = results_[key];
        if (stored == kUnknown) {
            const auto result = EvaluateDirectly(line);
            stored = !result ? kNoResult : *result ? kTrue : kFalse;
        }
        if (stored == kNoResult) return std::nullopt;
        return stored == kTrue;
    }
    std::optional<bool> EvaluateDirectly(const std::vector<int>& line) {
        // A history record answers from its hash set and never reaches EvaluateFilter.
        if (history_) return history_->Evaluate(line);
        return EvaluateFilter(record_, line, context_);
    }

    TFilters_Structure record_;
    // A reference to the context passed in, here the decider's own member, so a CompiledFilter
    // must not outlive its decider.
    const ConditionContext& context_;
    LineKey key_;
    std::vector<std::uint8_t> results_;
    std::optional<HistorySet> history_;
};

namespace {

std::vector<std::size_t> UnionOfReadIndices(const std::vector<TFilters_Structure>& records,
                                            const ConditionContext& context) {
    std::vector<std::size_t> all;
    for (const auto& r : records) {
        const auto indices = ReadIndices(r, context);
        all.insert(all.end(), indices.begin(), indices.end());
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

}  // namespace

FilterDecider::FilterDecider(std::vector<TFilters_Structure> records, std::vector<int> matchList,
                             ConditionContext context, std::uint32_t foldTicketsEvery)
    : context_(std::move(context)),
      matchList_(std::move(matchList)),
      runKey_(UnionOfReadIndices(records, context_)),
      foldTicketsEvery_(std::max<std::uint32_t>(foldTicketsEvery, 1)) {
    // With no usable run key this is 0, so no record keeps results of its own.
    const std::size_t runIndexCount = runKey_.Usable() ? runKey_.IndexCount() : 0;
    for (auto& r : records)
        filters_.push_back(std::make_unique<CompiledFilter>(std::move(r), context_, runIndexCount));
    hitCounts_.assign(filters_.size(), 0);
    // One bit per record for each seen key, rounded up to 64-bit words: 65 records take 2 words.
    hitWords_ = (filters_.size() + 63) / 64;
    if (runKey_.Usable()) {
        // The per-key tables are sized only for a usable run key; Decide indexes them only when it
        // has a key.
        keyDecisions_.assign(runKey_.KeyCount(), kUnseen);
        keyTickets_.assign(runKey_.KeyCount(), 0);
        keySlots_.assign(runKey_.KeyCount(), 0);
    }
}

FilterDecider::~FilterDecider() = default;

int FilterDecider::CountHits(const std::vector<int>& line, std::uint64_t* hitBits) {
    int hits = 0;
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        if (!filters_[i]->Hits(line)) continue;
        ++hits;
        // With hitBits the hit goes into a seen key's bit row and is multiplied by tickets later;
        // without it, the hit goes straight into hitCounts_.
        if (hitBits)
            hitBits[i / 64] |= std::uint64_t{1} << (i % 64);
        else
            ++hitCounts_[i];
    }
    return hits;
}

bool FilterDecider::Keeps(int hits) const {
    return MatchListMet(matchList_, hits, static_cast<int>(filters_.size()));
}

bool FilterDecider::Decide(std::span<const int> numbers) {
    // The line is copied only for the records to read; a key seen before needs no copy.
    const std::size_t key = runKey_.Usable() ? runKey_.KeyOf(numbers) : LineKey::kNoKey;
    // A line without a run key is decided afresh each time, and its hits count directly.
    if (key == LineKey::kNoKey) {
        line_.assign(numbers.begin(), numbers.end());
        return Keeps(CountHits(line_, nullptr));
    }
    std::uint8_t& decision = keyDecisions_[key];
    if (decision == kUnseen) decision = DecideNewKey(key, numbers);
    // Every line with this key, the first included, adds a ticket; its hit bits were stored once,
    // in DecideNewKey.
    ++keyTickets_[key];
    // Every foldTicketsEvery_ tickets the per-key counts move into keyTicketTotals_, so
    // keyTickets_ holds only the tickets since the last fold.
    if (++ticketsSinceFold_ == foldTicketsEvery_) FoldKeyTickets();
    return decision == kKept;
}

std::uint8_t FilterDecider::DecideNewKey(std::size_t key, std::span<const int> numbers) {
    const std::uint32_t slot = seenKeys_++;  // below the key count, which is below 2^32
    keySlots_[key] = slot;
    // One zeroed row per new key; slots follow the order in which keys are first seen.
    slotHits_.resize(slotHits_.size() + hitWords_, 0);
    line_.assign(numbers.begin(), numbers.end());
    return Keeps(CountHits(line_, slotHits_.data() + std::size_t{slot} * hitWords_)) ? kKept : kFilteredOut;
}

void FilterDecider::FoldKeyTickets() {
    keyTicketTotals_.resize(keyTickets_.size(), 0);
    for (std::size_t key = 0; key < keyTickets_.size(); ++key) keyTicketTotals_[key] += keyTickets_[key];
    std::fill(keyTickets_.begin(), keyTickets_.end(), 0);
    ticketsSinceFold_ = 0;
}

std::vector<TFilters_Structure> FilterDecider::RecordsWithHitCounts() {
    // A copy, and the key hits are rebuilt from the totals, so a second call returns the same
    // counts without adding anything twice.
    std::vector<std::int64_t> hits = hitCounts_;
    FoldKeyTickets();
    for (std::size_t key = 0; key < keyDecisions_.size(); ++key) {
        if (keyDecisions_[key] == kUnseen) continue;
        const std::uint64_t* bits = slotHits_.data() + std::size_t{keySlots_[key]} * hitWords_;
        for (std::size_t i = 0; i < filters_.size(); ++i)
            if (bits[i / 64] >> (i % 64) & 1) hits[i] += keyTicketTotals_[key];
    }
    std::vector<TFilters_Structure> records;
    for (std::size_t i = 0; i < filters_.size(); ++i) {
        records.push_back(filters_[i]->record());
        // Adds to the count the record already carried rather than replacing it.
        records.back().HitCount += hits[i];
    }
    return records;
}
