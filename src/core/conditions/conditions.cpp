/*
 * Looks up the record's condition tag in the catalogue and applies the matching kind to one ticket
 * line. An unknown tag gives no result, and IsHit never counts no result as a hit.
 */
#include "core/conditions/conditions.h"

#include "core/conditions/condition_catalogue.h"

bool HasCatalogueEntry(int tag) { return FindConditionKind(tag) != nullptr; }

std::optional<bool> EvaluateFilter(const TFilters_Structure& record, const std::vector<int>& line,
                                   const ConditionContext& context) {
    const ConditionKind* kind = FindConditionKind(record.ConditionTag);
    if (!kind) return std::nullopt;
    return EvaluateConditionKind(*kind, record, line, context);
}

bool IsHit(const std::optional<bool>& result, bool holdRemove) {
    return result.has_value() && *result == holdRemove;
}
