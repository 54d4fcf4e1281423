#pragma once
// Decides tickets by a run's filter records, compiled once per run.
//
// Every condition reads only the numbers at a few fixed positions of the line. While those
// numbers are digits, a record's result (and a ticket's whole decision) is a function of one
// small key, so each distinct key is evaluated once through EvaluateFilter and then looked up.
// Lines with larger numbers at a read position (bonus numbers) are evaluated record by record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/conditions/conditions.h"

// Keys a line by its numbers at fixed 0-based indices, each a digit or "beyond the line's end".
class LineKey {
public:
    static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
    // Indices sorted and unique. With too many indices for a table, Usable() is false.
    explicit LineKey(std::vector<std::size_t> indices);
    bool Usable() const { return keyCount_ != 0; }
    std::size_t KeyCount() const { return keyCount_; }
    std::size_t IndexCount() const { return indices_.size(); }
    // kNoKey when a number at an index is not a digit.
    std::size_t KeyOf(std::span<const int> line) const;

private:
    std::vector<std::size_t> indices_;
    std::size_t keyCount_ = 0;
};

class CompiledFilter;

class FilterDecider {
public:
    // Each run key counts its tickets in 32 bits, folded into 64-bit totals every
    // `foldTicketsEvery` tickets, before any count could wrap.
    static constexpr std::uint32_t kFoldTicketsEvery = 0xFFFFFFFFU;
    FilterDecider(std::vector<TFilters_Structure> records, std::vector<int> matchList,
                  ConditionContext context, std::uint32_t foldTicketsEvery = kFoldTicketsEvery);
    ~FilterDecider();
    FilterDecider(const FilterDecider&) = delete;
    FilterDecider& operator=(const FilterDecider&) = delete;

    // Applies every record to the ticket, counts the hits, and returns whether it is kept.
    bool Decide(std::span<const int> numbers);
    // The records with their HitCount over every ticket decided so far.
    std::vector<TFilters_Structure> RecordsWithHitCounts();

private:
    // Counts the records that the line hits; each hit sets its bit in hitBits, or without
    // bits adds to the record's hit count.
    int CountHits(const std::vector<int>& line, std::uint64_t* hitBits);
    bool Keeps(int hits) const;
    // Decides a run key seen for the first time and keeps its record hits.
    std::uint8_t DecideNewKey(std::size_t key, std::span<const int> numbers);
    void FoldKeyTickets();

    enum : std::uint8_t { kUnseen, kFilteredOut, kKept };

    ConditionContext context_;  // the compiled filters refer to it
    std::vector<std::unique_ptr<CompiledFilter>> filters_;
    std::vector<std::int64_t> hitCounts_;
    std::vector<int> matchList_;
    // The whole decision keyed over the union of every record's read positions, with each
    // seen key's record hits as bits, added up per key at the end. The arrays touched by every
    // ticket are kept small so that they stay in the nearest cache.
    LineKey runKey_;
    std::vector<std::uint8_t> keyDecisions_;
    std::vector<std::uint32_t> keyTickets_;
    std::vector<std::int64_t> keyTicketTotals_;  // empty until the first fold
    std::uint32_t foldTicketsEvery_;
    std::uint32_t ticketsSinceFold_ = 0;
    std::vector<std::uint32_t> keySlots_;  // into slotHits_, in the order keys were first seen
    std::uint32_t seenKeys_ = 0;
    std::size_t hitWords_ = 0;  // 64-bit words of hit bits per seen key
    std::vector<std::uint64_t> slotHits_;
    std::vector<int> line_;
};
