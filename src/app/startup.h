#pragma once

class TfrmMaim;

// Creates the windows that live from start to end, in the program's order: the main
// window first (so it is the main form), then the data module, whose create handler
// opens the main database, and binds the window to it. An error opening it is shown and
// start-up goes on.
TfrmMaim* CreateProgramWindows();
void DestroyProgramWindows();
