#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/statistics/statistics_range.h"
#include "core/statistics/statistics_table.h"
#include "statistics/statistics_grid.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QStringListModel;
class QTabWidget;
class QTableView;
class QToolButton;
class TStatisticsChart;
class TStatisticsTableModel;

inline constexpr int kStatisticsPageCount = 16;
inline constexpr int kHitsSkipPage = 15;

// The statistics window: sixteen pages of figures over a From..To range of the drawing history.
// Modeless, at most one at a time (statisticForm), freed when it closes.
class TstatisticForm : public QWidget {
    Q_OBJECT
public:
    explicit TstatisticForm(QWidget* owner);
    ~TstatisticForm() override;

    void FormShow();
    void RefreshStatistics();

    // Change events of the controls; each refreshes the active page.
    void fromComboBoxChange();
    void RzPageControlChange();
    void IntervalRzComboBoxChange();
    void seposCheckListChange(int index, bool ticked);

    // "Switch" menu
    void Base1Click();
    void DrawingsDistributing1Click();
    void Drawings1Click();
    void HotCold1Click();
    void OddEven1Click();
    void LowHigh1Click();
    void Successive1Click();
    void Sum1Click();
    void Distance1Click();
    void Range1Click();
    void AC1Click();
    void Divided1Click();
    void Multiple1Click();
    void LockedNumber1Click();
    void PriorDrawing1Click();
    void HitsSkip1Click();

    // Column clicks of the chart pages: chart and summarise the grid's selected column.
    void comDBGridEhCellClick();
    void drawingsDBGridEhCellClick();
    void oddevenDBGridEhCellClick();
    void bigsmallDBGridEhCellClick();
    void bejoinedDBGridEhCellClick();
    void sumDBGridEhCellClick();
    void apartDBGridEhCellClick();
    void intervalDBGridEhCellClick();
    void acDBGridEhCellClick();
    void divDBGridEhCellClick();
    void multipleDBGridEhCellClick();
    void beforedrawingsDBGridEhCellClick();
    // Only reads the selected column.
    void hotcoldDBGridEhDblClick();

    // Tools
    void BtnPrintClick();
    void BtnInsertRecordClick();
    void BtnDeleteRecordClick();
    void BtnUndoClick();
    void RzColorComboBox1Change();
    void RzFontComboBox1Change();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void BtnInsertImageClick();
    void stayRzCheckBoxClick();
    void BtnHelpClick();
    void BtnExitClick();

    // The grid's selected column (the one a column click charts).
    int SelectedColumn(const QTableView* grid) const;
    void SetSelectedColumn(QTableView* grid, int column);
    // The Divided page's divisor (3 to 10); refreshes the page when it shows.
    void SetDivisor(int divisor);

    QTabWidget* RzPageControl = nullptr;
    QComboBox* fromComboBox = nullptr;
    QComboBox* toComboBox = nullptr;
    QLabel* totalLabel = nullptr;
    QListWidget* seposCheckList = nullptr;
    QPushButton* switchMenuButton = nullptr;
    QMenu* PopupMenu = nullptr;
    QComboBox* IntervalRzComboBox = nullptr;
    QComboBox* divRzComboBox = nullptr;
    QPlainTextEdit* HitsMemo = nullptr;
    QCheckBox* stayRzCheckBox = nullptr;
    QFontComboBox* RzFontComboBox1 = nullptr;
    QComboBox* RzColorComboBox1 = nullptr;
    QMenu* editPopupMenu = nullptr;

    // Per page (nullptr where the page has none).
    std::array<QTableView*, kStatisticsPageCount> pageGrids{};
    std::array<QTableView*, kStatisticsPageCount> summaryGrids{};
    std::array<TStatisticsChart*, kStatisticsPageCount> charts{};

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildToolBar();
    QWidget* BuildPage(int page);
    QWidget* BuildBottomBar();
    QWidget* BuildToolStrip();
    // A right click on the grid pops up the export menu.
    void OfferExportMenu(QTableView* grid);
    void BuildSwitchMenu();
    // The refresh on the drawing file's lines.
    void RefreshStatistics(const DrawingRecords& history);
    // False when the selected column is one that charts nothing.
    bool ColumnClick(int page);
    void ShowPageTable(int page, StatisticsTable table);
    void AdjustPageGrid(int page, int visibleColumns);
    // Column widths that follow the grids' fonts.
    void FitPageColumns(int page);
    void FitSummaryColumns(QTableView* summary);
    void FitColumnsToFonts();
    QStringList TableTitles(const QString& table);
    std::vector<QTableView*> Grids() const;
    QTableView* ExportGrid() const;
    void ExportGridAs(int type);
    void SetStayOnTop(bool onTop);
    void ApplyGridFontSize(QTableView* grid, int size);
    void ZoomGrids(bool zoomIn);
    void PaintPrintout(QPrinter* printer, QTableView* grid, const QString& title);

    QStringListModel* drawingKeys_ = nullptr;  // the items of the From and To lists
    TStatisticsTableModel* pageModel_;
    TStatisticsTableModel* summaryModel_;
    std::vector<bool> positionTicks_;
    std::map<QString, QStringList> tableTitles_;
    std::map<const QTableView*, int> selectedColumns_;
    std::map<const QTableView*, int> titleFontSizes_;
    int gridFontSize_ = kGridDesignFontSize;
    bool shown_ = false;
};

extern TstatisticForm* statisticForm;
// Name of the table of the page refreshed last (pages 0 to 14).
extern std::string g_sStatisticTable;
// The ticked positions of the window's Contain-Position list.
extern std::vector<int> g_vContainPositions;

// Opens the statistics window owned by `owner`, or brings the open one to the front, owned by
// `owner` from then on, and shows page `page` (0 to 15; a negative page keeps the page it shows),
// with the Divided page's divisor when one is given. A dialog that owns the window hands it to its
// own owner when it closes. A history the reader refuses is told and opens no window: false.
bool ShowStatisticsPage(QWidget* owner, int page, std::optional<int> divisor = std::nullopt);
// Closes and frees the statistics window, when it is open.
void CloseStatisticsWindow();
// The main window's "Chart/Graph": the window's "Chart" command, on a new window with the Base
// grid's column 2 selected.
void RunStatisticsChart(QWidget* owner);
