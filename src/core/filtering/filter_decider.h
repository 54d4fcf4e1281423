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
    // kNoKey when a number at an index is not a digit.
    std::size_t KeyOf(std::span<const int> line) const;
    // A line with the key's numbers at the indices (0 elsewhere), as long as its last present index.
    std::vector<int> LineOf(std::size_t key) const;

private:
    std::vector<std::size_t> indices_;
    std::size_t keyCount_ = 0;
};

class CompiledFilter;

class FilterDecider {
public:
    FilterDecider(std::vector<TFilters_Structure> records, std::vector<int> matchList,
                  ConditionContext context);
    ~FilterDecider();
    FilterDecider(const FilterDecider&) = delete;
    FilterDecider& operator=(const FilterDecider&) = delete;

    // Applies every record to the ticket, counts the hits, and returns whether it is kept.
    bool Decide(std::span<const int> numbers);
    // The records with their HitCount over every ticket decided so far.
    std::vector<TFilters_Structure> RecordsWithHitCounts();

private:
    int CountHits(const std::vector<int>& line, bool countPerRecord);
    bool Keeps(int hits) const;

    ConditionContext context_;  // the compiled filters refer to it
    std::vector<std::unique_ptr<CompiledFilter>> filters_;
    std::vector<int> hitCounts_;
    std::vector<int> matchList_;
    // The whole decision keyed over the union of every record's read positions.
    LineKey runKey_;
    std::vector<std::uint8_t> runDecision_;  // 0 not seen yet, 1 filtered out, 2 kept
    std::vector<std::int32_t> runTickets_;   // tickets decided per key, for the hit counts
    std::vector<int> line_;
};
