#pragma once
#include <string>
#include <vector>

// State shared by the windows of the application shell. Paths end with "/".
// Only LoadLotterySettings writes the paths and lottery parameters.
extern std::string g_sAppDir;
extern std::string g_sTicketsFile;
extern std::string g_sLotteryName;
extern std::string g_sLotteryDir;
extern std::string g_sDrawingsFile;
extern int g_iFrom;
extern int g_iMatch;
extern int g_iBouns;

// Numbers of the drawing selected in the main window's drawing list.
extern std::vector<int> g_vLastDrawnNumbers;

// Ticket page view counters.
extern int g_iCurrentPage;
extern int i_TotalPage;
extern int iz_Count;

extern bool g_bStatisticFormOpen;
