#pragma once
#include <string>

// Why a lottery name typed by the user cannot be used, or the empty text when it can. The
// name becomes the lottery's folder and the start of its drawing file's name, so it must be
// one plain path component; whether it is already present is the caller's question.
std::string LotteryNameProblem(const std::string& typedName);
