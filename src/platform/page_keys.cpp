#include "platform/page_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <utility>

namespace platform {
namespace {

// The page `step` pages on from the current one, round the ends, passing over pages whose tab
// is hidden or disabled as the tab bar passes them; the current page when there is no other.
int TurnedPage(const QTabWidget* pages, int step) {
    const int count = pages->count();
    int page = pages->currentIndex();
    for (int pass = 1; pass < count; ++pass) {
        page = (page + step + count) % count;
        if (pages->isTabVisible(page) && pages->isTabEnabled(page)) return page;
    }
    return pages->currentIndex();
}

}  // namespace

void TurnPagesByKeys(QTabWidget* pages, QWidget* window) {
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, pages,
                         [pages, step] { pages->setCurrentIndex(TurnedPage(pages, step)); });
    }
}

}  // namespace platform
