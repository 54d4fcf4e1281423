#pragma once

class TfrmMaim;

// Creates the windows that live from start to end, in the program's order: the main
// window first (so it is the main form), then the data module, whose create handler
// opens the main database, and binds the window to it. First the folders the program writes
// into are made where missing and checked; when one cannot be written or the database cannot be
// opened, one message says which and why, nothing is left created, and the result is null. A
// project load that another copy of the program is making in the folder is waited for first; a
// user who stops waiting gets null too.
TfrmMaim* CreateProgramWindows();
void DestroyProgramWindows();
