#pragma once
// One row of table `Filters`, every column as the program reads and writes it: as text. The
// filtering run reads the checked rows; the filter editors read and write them.
#include <string>

struct FilterRow {
    std::string ID;
    std::string Checked;  // "1" ticked
    std::string Condition_Caption;
    std::string Condition_Name;
    std::string Condition_Type;  // "1" single measure, "2" part groups, "3" number groups and history
    std::string Condition_Tag;
    std::string Condition;  // type "1": allowed values as a number list; else "......" once defined
    std::string Condition_Memo;
    std::string IncludePos;
    std::string HoldRemove;
};
