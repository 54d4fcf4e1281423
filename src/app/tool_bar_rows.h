#pragma once
#include <QWidget>
#include <vector>

// The main tool bar's buttons left to right, each row holding as many as its width allows, as a
// wrapping tool bar does: at any width every button shows with its caption. A separator goes
// with the button after it; one that would end a row is left out.
class ToolBarRows : public QWidget {
public:
    explicit ToolBarRows(QWidget* parent = nullptr);

    void AddButton(QWidget* button);
    // A separator between the buttons added before and after it.
    void AddSeparator();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Item {
        QWidget* widget;
        bool separator;
    };
    // Where each item goes at `width`; an empty rectangle for a separator left out.
    std::vector<QRect> Places(int width) const;
    void PlaceItems();
    int Spacing() const;

    std::vector<Item> items_;
};
