#pragma once
#include "core/conditions/filter_row.h"
#include "filter_editing/editor_common.h"

class QWidget;

// Opens the editor that fits `row`, prepared for its kind and filled from its condition, modally
// over `owner`, and deletes it when it closes. Returns whether an editor opened; the editor
// writes the row itself on OK.
bool RunConditionEditor(QWidget* owner, FilterRows& rows, const FilterRow& row,
                        const AddressSource& videoAddress);
