#pragma once
#include <string>

// The filter assistant's proposed value range, handed back to the editor that opened it.
extern std::string g_sDefaultConditionValue;
