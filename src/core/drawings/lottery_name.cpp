#include "core/drawings/lottery_name.h"

#include "core/common/text_routines.h"

std::string LotteryNameProblem(const std::string& typedName) {
    if (Trim(typedName).empty()) return "Lottery Name is empty!";
    // The same rule the settings loader applies to the name it reads back.
    if (!IsPlainFileName(typedName))
        return "Lottery Name can't be used as a folder name: leave out \"/\", \"\\\", \":\" and control "
               "characters, and do not use \".\" or \"..\"!";
    return {};
}
