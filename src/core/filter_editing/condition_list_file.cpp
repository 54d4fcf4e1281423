#include "core/filter_editing/condition_list_file.h"

#include <cctype>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/filter_editing/condition_text.h"

namespace {

constexpr std::string_view kExtension = ".Ffl";

std::vector<int> ReadPositions(const std::string& line, int positionCount) {
    // ParseNumberList throws for a text that is no number list; repeats are kept, and each
    // position must lie in 1 to positionCount.
    auto positions = ParseNumberList(Trim(line));
    for (const int p : positions) {
        if (p < 1 || p > positionCount)
            throw Exception("Position " + IntToStr(p) +
                            " of the condition list file is not one of the positions 1 to " +
                            IntToStr(positionCount) + ".");
    }
    return positions;
}

}  // namespace

std::string ConditionListFileName(const std::string& chosenName) {
    // Case matters: "list.ffl" becomes "list.ffl.Ffl".
    return chosenName.ends_with(kExtension) ? chosenName : chosenName + std::string(kExtension);
}

std::filesystem::path SaveConditionListFile(const std::string& chosenName, const ConditionList& list,
                                            ConditionListForm form) {
    std::vector<std::string> fileLines{PositionsText(list.positions)};
    if (form == ConditionListForm::WithLogicalCondition)
        fileLines.push_back((list.logicalChecked ? "1" : "0") + list.logicalCondition);
    fileLines.insert(fileLines.end(), list.lines.begin(), list.lines.end());
    const std::filesystem::path file = ConditionListFileName(chosenName);
    SaveLines(file, fileLines);
    return file;
}

ConditionList LoadConditionListFile(const std::filesystem::path& file, ConditionListForm form,
                                    int positionCount) {
    const auto fileLines = LoadLines(file, "Cannot open the condition list file " + file.string() + ".");
    if (fileLines.empty()) throw Exception("The condition list file " + file.string() + " is empty.");
    ConditionList list;
    list.positions = ReadPositions(fileLines[0], positionCount);
    std::size_t firstLine = 1;
    if (form == ConditionListForm::WithLogicalCondition) {
        const std::string logical = fileLines.size() > 1 ? fileLines[1] : "";
        if (logical.empty() || !std::isdigit(static_cast<unsigned char>(logical[0])))
            throw Exception("Line 2 of the condition list file " + file.string() +
                            " does not begin with the logical condition digit.");
        // Any digit other than '0' ticks it: "5OR" reads as a ticked "OR".
        list.logicalChecked = logical[0] != '0';
        list.logicalCondition = logical.substr(1);
        firstLine = 2;
    }
    list.lines.assign(fileLines.begin() + static_cast<std::ptrdiff_t>(firstLine), fileLines.end());
    return list;
}
