#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "filter_editing/editor_common.h"
#include "shared/filter_rows.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

// The filter panel of the main window (`RzPanel2`): the filter pages with their grids, the tick
// column, the floating condition field and the filter commands. The rows come from the store the
// main window binds once the data module exists.
class TFilterPanel : public QWidget {
    Q_OBJECT
public:
    // The panel adds its commands to `filtersMenu` (the main menu's "&Filters(&F)"). The default
    // conditions end at the drawing selected in `comboDrawndata`.
    TFilterPanel(QMenu* filtersMenu, QComboBox* comboDrawndata, QWidget* parent = nullptr);

    // Shows the rows of `rows` in the filter grids from now on.
    void BindFilterRows(FilterRows& rows);

    void RzPageControl2Change();
    void DBGridEhFBaseCellClick(const QModelIndex& index);
    void DBGridEhAdv2CellClick(const QModelIndex& index);
    // The user ticked ("1") or unticked ("0") row `row` of the shown rows.
    void DBGridEhFBaseColumns1UpdateData(int row, const QString& key);
    void SelectAllFilters1Click();
    void UnselectAllFilters1Click();
    void ClearFiltersValue1Click();
    // Opens the editor of the current row.
    void condDBEditEhEditButtons0Click();
    void PopupMenu2Popup();
    // Filter sets and the base grid's assistant (U_filtersets.cpp).
    void SaveFilters1Click();
    void LoadFilters1Click();
    void DBGridEhFBaseDblClick(const QModelIndex& index);
    // Entering a column of the ticket grid moves a visible filter grid off its Condition field.
    void DBGridEhTicketsColEnter();

    // Fills IncludePos and Condition of every filter row from the `drawingCount` drawings that
    // end at the selected one.
    void BuildDefaultFilterConditions(int drawingCount);
    // How often the builder ran in this window's life (a new lottery folder runs it).
    int DefaultConditionBuilds() const { return defaultConditionBuilds_; }
    void Default1Click() { BuildDefaultFilterConditions(20); }
    void GenerateCurrentDrawingsCondition1Click() { BuildDefaultFilterConditions(1); }
    void GenerateDefaultConditionLeast2Drawings1Click() { BuildDefaultFilterConditions(2); }
    void GenerateDefaultConditionLeast3Drawings1Click() { BuildDefaultFilterConditions(3); }
    void GenerateDefaultConditionLeast5Drawings1Click() { BuildDefaultFilterConditions(5); }
    void GenerateDefaultConditionLeast20Drawings1Click() { BuildDefaultFilterConditions(10); }
    void GenerateDefaultConditionLeast30Drawings1Click() { BuildDefaultFilterConditions(30); }
    void GenerateDefaultConditionTheLast50Drawings1Click() { BuildDefaultFilterConditions(50); }

    QPushButton* MenuButtonTwo = nullptr;
    QTabWidget* RzPageControl2 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QTableView* DBGridEhFBase = nullptr;
    QTableView* DBGridEhAdv1 = nullptr;
    QTableView* DBGridEhAdv2 = nullptr;
    QLineEdit* condDBEditEh = nullptr;
    QToolButton* condDBEditEhButton = nullptr;

    // The editors' "Watch Video Tutorial" address; the main window provides it.
    AddressSource VideoTutorialAddress;

    QMenu* PopupMenu2 = nullptr;
    QAction* SelectAllFilters1 = nullptr;
    QAction* UnselectAllFilters1 = nullptr;
    QAction* SaveFilters1 = nullptr;
    QAction* LoadFilters1 = nullptr;
    QAction* ClearFiltersValue1 = nullptr;
    QAction* Default1 = nullptr;
    QAction* GenerateCurrentDrawingsCondition1 = nullptr;
    QAction* BuildDefaultValue1 = nullptr;

protected:
    // A grid whose room changes gives its names the room.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPopupMenu();
    void FillFiltersMenu(QMenu* filtersMenu);
    QTableView* ActiveGrid() const;
    std::optional<FilterPage> ActivePage() const;
    // Runs `change`, re-reads the shown rows and puts the active grid's cursor on `row`, `column`;
    // the grid stays scrolled where it was, so the rows in view stay under the pointer.
    void ShowRowsAgain(int row, int column, const std::function<void()>& change = [] {});
    void LayGridsOut();
    void PlaceConditionField();
    // The width of the condition field's "..." button.
    int FieldButtonWidth() const;
    void ShowSelectedCount();
    // Ticks or unticks every row of the active page.
    void TickActivePage(const std::string& key);

    FilterRows* rows_ = nullptr;
    QComboBox* comboDrawndata_ = nullptr;
    int defaultConditionBuilds_ = 0;
};
