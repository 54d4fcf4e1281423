#pragma once

class QTabWidget;
class QWidget;

namespace platform {

// Ctrl+Tab and Ctrl+PageDown show the next page of `pages`, Ctrl+Shift+Tab and Ctrl+PageUp the
// previous one, wherever the focus is in `window`: a tab widget turns its pages only while it has
// the focus, and a grid keeps these keys for itself.
void TurnPagesByKeys(QTabWidget* pages, QWidget* window);

}  // namespace platform
