#include "app/tool_bar_rows.h"

#include <QEvent>
#include <QFrame>
#include <QStyle>
#include <algorithm>

ToolBarRows::ToolBarRows(QWidget* parent) : QWidget(parent) {
    // Takes the tool bar's whole width, so that its rows are as long as they can be.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ToolBarRows::AddButton(QWidget* button) {
    button->setParent(this);
    items_.push_back({button, false});
    updateGeometry();
}

void ToolBarRows::AddSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    items_.push_back({line, true});
}

int ToolBarRows::Spacing() const {
    return style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
}

std::vector<QRect> ToolBarRows::Places(int width) const {
    std::vector<QRect> places(items_.size());
    const int spacing = Spacing();
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const QSize size = items_[i].widget->sizeHint();
        if (items_[i].separator) {
            // Kept only where the button after it still fits the row.
            const int next = i + 1 < items_.size() ? items_[i + 1].widget->sizeHint().width() : 0;
            if (x == 0 || x + size.width() + spacing + next > width) continue;
            places[i] = QRect(x, y, size.width(), rowHeight);
        } else {
            if (x > 0 && x + size.width() > width) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            places[i] = QRect(QPoint(x, y), size);
            rowHeight = std::max(rowHeight, size.height());
        }
        x += size.width() + spacing;
    }
    return places;
}

int ToolBarRows::heightForWidth(int width) const {
    int bottom = 0;
    for (const QRect& place : Places(width)) bottom = std::max(bottom, place.bottom() + 1);
    return bottom;
}

QSize ToolBarRows::sizeHint() const {
    int oneRow = 0;
    for (const Item& item : items_) oneRow += item.widget->sizeHint().width() + Spacing();
    // Until the tool bar gives the rows their width, they ask for one row.
    return {oneRow, heightForWidth(testAttribute(Qt::WA_Resized) ? width() : oneRow)};
}

QSize ToolBarRows::minimumSizeHint() const {
    // One button: the rows take what height their width asks through the size hint, which
    // follows the width given to them.
    QSize widest;
    for (const Item& item : items_) widest = widest.expandedTo(item.widget->sizeHint());
    return widest;
}

void ToolBarRows::PlaceItems() {
    const std::vector<QRect> places = Places(width());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i].widget->setGeometry(places[i]);
        items_[i].widget->setVisible(!places[i].isEmpty());
    }
    // The tool bar takes its height from here: a width that wraps differently needs another.
    if (heightForWidth(width()) != height()) updateGeometry();
}

void ToolBarRows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceItems();
}

bool ToolBarRows::event(QEvent* event) {
    // A button's size changed (its icon, its font): the rows are laid out again.
    if (event->type() == QEvent::LayoutRequest) PlaceItems();
    return QWidget::event(event);
}
