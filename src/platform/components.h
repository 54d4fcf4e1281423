#pragma once
#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

#include "platform/colours.h"

class QBoxLayout;
class QComboBox;
class QStringListModel;
class QTableView;

// Widgets that carry what a command depends on and Qt widgets lack: a Tag to walk
// buttons by, and a pick state kept as the font colour.

namespace platform {

// A button whose pick state is its font colour, as the number panel keeps it.
class TRzButton : public QPushButton {
    Q_OBJECT
public:
    TRzButton(const QString& caption, int tag, QWidget* parent = nullptr);
    int Tag() const { return tag_; }
    int FontColor() const { return fontColor_; }
    void SetFontColor(int bgr);

private:
    int tag_;
    int fontColor_ = 0;
};

class TRzCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TRzCheckBox(const QString& caption, int tag, QWidget* parent = nullptr);
    int Tag() const { return tag_; }

private:
    int tag_;
};

// The hint of a control: its tool tip, and the text the status bar shows while the mouse is over it.
void SetHint(QWidget* widget, const QString& hint);
// Makes a text button just wide enough for its caption: styles give text buttons a wide minimum,
// which would push the main window past its size.
void FitToCaption(QPushButton* button);
// Sets a grid column to `width`, or wider where its title or the cells in view need it.
void SetColumnWidthAtLeast(QTableView* grid, int column, int width);
// The width a cell of `view` needs to show `text` whole in the view's font: the text, the
// item's margins and the grid line.
int CellTextWidth(const QAbstractItemView* view, const QString& text);
// The width the widest cell of `column` needs, every row measured: for short tables.
int WidestCellWidth(const QAbstractItemView* view, int column);
// Makes `lists` show one list of texts, which may run to thousands (the drawing keys): one
// model for them all, owned by `owner`, and a width that shows `widestText` whole rather than one
// from measuring every text. Fill it with setStringList.
QStringListModel* ShareTextList(QObject* owner, std::initializer_list<QComboBox*> lists,
                                const QString& widestText);
// The widest drawing key: a date as month/day/year.
inline QString WidestDrawingKey() { return QStringLiteral("00/00/0000"); }
// The right-aligned "Ok(&O)" / "Cancel(&C)" row of a dialog, named BitBtnOk and BitBtnCnacel.
struct OkCancelRow {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancelRow AddOkCancelRow(QBoxLayout* layout, QWidget* parent);
// Names a widget for tests and the code that finds it, and returns it.
template <typename W>
W* Named(W* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}
}  // namespace platform
