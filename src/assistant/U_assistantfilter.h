#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/assistant/assistant_values.h"
#include "core/assistant/value_distribution.h"

class QButtonGroup;
class QChart;
class QChartView;
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QPagedPaintDevice;
class QPointF;
class QPushButton;
class QStandardItemModel;
class QStringListModel;
class QTableView;
class QToolButton;
class QValueAxis;
class DrawingRangeModel;

// One item of the assistant's position list: its caption ("1", "2", ...) and its tick.
struct AssistantPosition {
    std::string caption{};
    bool checked = true;
};

// What an opener hands the assistant.
struct AssistantRequest {
    // The kind to chart: a `Condition_Tag` (1 to 56) or a place kind (100 to 103). The place
    // conditions 41 to 44 are charted as their place kinds.
    int conditionTag = 0;
    // Appended to the caption "Filters Assistant", e.g. " - Number Sum".
    std::string captionSuffix{};
    // The position list in order; ignored (and hidden) for the place kinds.
    std::vector<AssistantPosition> positions{};
    // What the opening editor shows, for the kinds that read it (22 to 26, 29 to 37).
    AssistantEditorInputs editor{};
};

// The positions "1" to match + bonus, the main ones ticked.
std::vector<AssistantPosition> MainPositionItems(int match, int bonus);

// Opens the filter assistant modally over `owner` and returns the proposal the user accepted:
// with "Default Value (&S)", "Close" or the close box. Nothing when the user discarded it with
// "Closel(&C)" or when the last refresh had no values, and when a history the reader refuses
// opened no window. An editor puts a returned text into its condition edit; the main window's
// openers and the SUM page may ignore it.
std::optional<std::string> OpenFilterAssistant(QWidget* owner, const AssistantRequest& request);

// "Filters Assistant": one condition kind over a range of past drawings, as a bar chart of its
// distribution or a line chart per drawing, with a frequency grid and a proposed value.
class TassistantfilterForm : public QDialog {
public:
    explicit TassistantfilterForm(QWidget* owner);
    ~TassistantfilterForm() override;

    int ConditionTag = 0;
    AssistantEditorInputs EditorInputs;

    QToolButton* BtnSave = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* BtnLeft = nullptr;
    QToolButton* BtnRight = nullptr;
    QToolButton* RzToolButtonBar = nullptr;
    QToolButton* RzToolButtonLine = nullptr;
    QToolButton* BtnHelp = nullptr;
    QToolButton* BtnCancel = nullptr;
    QComboBox* fromComboBox = nullptr;
    QComboBox* toComboBox = nullptr;
    QLabel* Label = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* seposCheckList = nullptr;
    QTableView* DBGridEhdrawings = nullptr;
    QTableView* DBGridEhFBase = nullptr;
    QChartView* Chart = nullptr;
    QChartView* Chart2 = nullptr;
    QBarSeries* Series31 = nullptr;
    QLineSeries* BarSeries1 = nullptr;
    QLabel* LabelDefault = nullptr;
    QLineEdit* EditDefaultValue = nullptr;
    QPushButton* BitBtnOkDefault = nullptr;
    QPushButton* BitBtnCnacel = nullptr;

    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void RzToolButtonBarClick();
    void RzToolButtonLineClick();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnHelpClick();
    void BtnCancelClick();
    void BitBtnOkDefaultClick();
    void BitBtnCnacelClick();
    void RefreshAssistant();

    // Adds a position item; items added before the window is shown run no refresh.
    void AddPosition(const AssistantPosition& position);
    void HidePositions();
    // The ticked positions, in item order.
    const std::vector<int>& AssistantPositions() const { return positions_; }
    // The proposal of the last refresh ("" when it had no values).
    const std::string& Proposal() const { return proposal_; }
    // What the opener takes back once the window has closed (see OpenFilterAssistant).
    std::optional<std::string> HandBack() const;

    // The visible chart's page, 0-based, and its page count.
    int ChartPage() const;
    int ChartPageCount() const;
    // Draws the visible chart on a printer page (or any paint device of that shape).
    void PrintChart(QPagedPaintDevice& device);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The points of one chart and the page on display.
    struct Pages {
        std::vector<std::string> labels;
        std::vector<int> heights;
        int page = 0;
        int Count() const;
    };
    QWidget* BuildToolbar();
    QWidget* BuildRangePanel();
    QWidget* BuildBottomPanel();
    void BuildCharts();
    void ClearCharts(const QString& title);
    void ShowBarPage();
    void ShowLinePage();
    // The first and the end index of the line chart's page on display.
    std::pair<std::size_t, std::size_t> LinePageBounds() const;
    // As many keys as the plot's width holds, evenly spaced.
    std::size_t LineLabelStep() const;
    void LabelLinePage();
    void ShowHoveredPoint(const QPointF& where, bool entered);
    void FitPositionList();
    void ShowFrequencyRows(const std::vector<FrequencyRow>& rows, const QString& firstTitle);
    QChartView* VisibleChart() const;

    DrawingRecords history_;
    DrawingRange range_;
    std::vector<int> positions_;
    std::string proposal_;
    bool accepted_ = true;  // "Close" and the close box hand the proposal back
    bool shown_ = false;
    QStringListModel* drawingKeys_ = nullptr;  // the items of the From and To lists
    DrawingRangeModel* drawingsModel_ = nullptr;
    QStandardItemModel* frequencyModel_ = nullptr;
    QButtonGroup* chartGroup_ = nullptr;
    QBarSet* barSet_ = nullptr;
    QBarCategoryAxis* barAxisX_ = nullptr;
    QValueAxis* barAxisY_ = nullptr;
    QBarCategoryAxis* lineAxisX_ = nullptr;
    QValueAxis* lineAxisY_ = nullptr;
    Pages bars_;
    Pages line_;
    std::size_t lineLabelStep_ = 1;
};

extern TassistantfilterForm* assistantfilterForm;
