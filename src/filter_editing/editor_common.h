#pragma once
// Pieces every condition editor shares: the position list, the conditions pop-up menu, the
// video tutorial link and the one path by which an editor stores its row.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/conditions/filter_row.h"

class FilterRows;
class QLineEdit;
class QListWidget;
class QMenu;
class QWidget;

// Items "1" to g_iMatch + g_iBouns, ticked as `includePos` says. The items exist even when the
// text is no number list; then none is ticked and its conversion Exception is thrown.
void FillPositionList(QListWidget* list, const std::string& includePos);
// The 1-based positions whose items are ticked, in list order.
std::vector<int> TickedPositionsOf(const QListWidget* list);
// Ticks or clears every item.
void TickAllPositions(QListWidget* list, bool ticked);

// Rebuilds `menu` ("Copy", "Past", then the range quick picks of the game) to act on `target`.
void RebuildConditionsMenu(QMenu* menu, QLineEdit* target);
// A click on one of the menu's items.
void ConditionsMenuItem(QLineEdit* target, const QString& caption);

// Opens the tutorial's web address; any other text is refused with a message, and an empty
// address opens nothing.
void OpenVideoTutorial(QWidget* owner, const std::string& address);

// Stores `edited` when the filtering run would accept it and each of its conditions allows a
// value; otherwise shows why and returns false.
bool StoreEditedRow(QWidget* owner, FilterRows& rows, const FilterRow& edited);
// True, after a message naming it, when the filtering run could not read condition line `line`
// in `row`'s memo.
bool RefuseUnreadableLine(QWidget* owner, const FilterRow& row, const std::string& line);
// True, after a message naming it, when a condition of `lines` (condition lines of kind `tag`)
// allows no value.
bool RefuseNoValueLines(QWidget* owner, const std::vector<std::string>& lines, int tag);

// Where the editors find the video tutorial address; the main window sets it.
using AddressSource = std::function<std::string()>;
