/*
 * Defines the storage for the filter assistant's proposed value range.
 */
#include "shared/assistant_globals.h"

std::string g_sDefaultConditionValue;
