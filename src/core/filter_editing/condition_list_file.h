#pragma once
// Condition list files (*.Ffl) of the advanced editors: line 1 the ticked positions ("1 2 3"),
// then, in the group and the lock and divisor editors, the logical condition as its mode digit
// and text ("1AND", "0OR"), then the editor's list lines as they stand. Written with CR LF after
// every line; read with CR LF, LF or CR as line ends. The file names no kind: any editor loads it.
#include <filesystem>
#include <string>
#include <vector>

enum class ConditionListForm {
    WithLogicalCondition,  // group editor, lock and divisor editor
    LinesOnly,             // drawings filter editor
};

struct ConditionList {
    std::vector<int> positions;
    bool logicalChecked = false;  // mode digit not 0
    std::string logicalCondition;
    std::vector<std::string> lines;
    bool operator==(const ConditionList&) const = default;
};

// The chosen name with ".Ffl" appended unless it already ends exactly (case included) in ".Ffl".
std::string ConditionListFileName(const std::string& chosenName);

// Writes the list under ConditionListFileName(chosenName), replacing any file there; returns that
// path. A file that cannot be written throws Exception and leaves an existing file as it was.
std::filesystem::path SaveConditionListFile(const std::string& chosenName, const ConditionList& list,
                                            ConditionListForm form);

// Reads a whole file. Throws Exception, naming the problem, for a file that cannot be read, an
// empty file, a line 1 that is no number list or names a position outside 1 to `positionCount`,
// and (with the logical condition) a missing line 2 or one that does not begin with a digit.
ConditionList LoadConditionListFile(const std::filesystem::path& file, ConditionListForm form,
                                    int positionCount);
