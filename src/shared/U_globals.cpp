/*
 * Defines the shell state declared in the header; the game parameters hold these defaults until
 * settings load.
 */
#include "shared/U_globals.h"

std::string g_sAppDir;
std::string g_sTicketsFile;
std::string g_sLotteryName;
std::string g_sLotteryDir;
std::string g_sDrawingsFile;
int g_iFrom = 9;
int g_iMatch = 4;
int g_iBouns = 1;
std::vector<int> g_vLastDrawnNumbers;
int g_iCurrentPage = 1;
int i_TotalPage = 0;
int iz_Count = 0;
bool g_bStatisticFormOpen = false;
