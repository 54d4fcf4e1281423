#pragma once
class QToolBar;

// Gives each button of the main tool bar the icon of its command, shown as the tool bar shows
// its buttons: the desktop theme's icon of that name, or Qt's own icon when the theme has none.
void ApplyToolBarIcons(QToolBar* bar);
