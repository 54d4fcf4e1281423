#pragma once
#include <QDialog>
#include <QFont>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/common/ini_file.h"
#include "core/prediction/prediction.h"
#include "core/statistics/statistics_range.h"
#include "statistics/trend_grid_look.h"

class QAction;
class QComboBox;
class QLabel;
class QLineSeries;
class TStatisticsChart;
class TVerificationModel;
class QListWidget;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;

// The ticked "Contain Positions:" of the last trend table build; lives as long as the program.
extern std::vector<int> g_vTrendPositions;

// "Prediction": the digit-trend table, Predict Now and its back-test for the current lottery.
class TPredictionForm : public QDialog {
    Q_OBJECT
public:
    // Hands the four number-list texts of "Add to Panel" to the main window's number panel.
    using AddToPanel = std::function<void(const std::array<std::string, 4>&)>;
    TPredictionForm(QWidget* owner, AddToPanel addToPanel);

    void FormShow();
    void FormClose();
    void RzPageControlChange();
    void FillDrawingChoices();
    void BuildTrendTable();
    void fromComboBoxChange();
    void BitBtnBuildClick();
    // The Correct Count chart and summary of the Validation rows.
    void ShowVerificationStatistics(const std::vector<TextRow>& rows);
    void ShowVerificationChart(const ColumnStatistics& statistics);

    void distributingDBGridEhCellClick(const QModelIndex& index);
    void ClearNextDrawingsNumbers1Click();
    void PickNestDrawingNumbers1Click();
    void getnumSpeedButtonClick() { PickNestDrawingNumbers1Click(); }
    void addRzBitBtnClick();
    void seposCheckListChange();

    void setSpeedButtonClick();
    void expSpeedButtonClick();
    void digitRadioButtonClick();
    void signRadioButtonClick();
    void signComboBoxChange();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

    const TrendGridLook& TrendLook() const { return look_; }
    void SetTrendLook(const TrendGridLook& look);

    QLabel *Label1, *Label4, *LabelTotal, *Label3, *Label5, *posLabel;
    QComboBox *fromComboBox, *toComboBox, *formulaComboBox, *precountComboBox;
    QPushButton *BitBtnBuild, *addRzBitBtn;
    QTabWidget* RzPageControl;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QTableView* distributingDBGridEh;
    QWidget* drPanel;
    QToolButton *setSpeedButton, *expSpeedButton, *getnumSpeedButton;
    QRadioButton *digitRadioButton, *signRadioButton;
    QComboBox* signComboBox;
    QPlainTextEdit* RzMemo;
    TStatisticsChart* comChart2;
    QLineSeries* BarSeries1;
    QTableView* validationDBGridEh;
    QTableView* DBGridEh1;
    QListWidget* seposCheckList;
    QMenu* editPopupMenu;
    QAction *SaveGridToHtmlH1, *SaveGridToTxtT1, *SaveToExcel1, *PickNestDrawingNumbers1,
        *ClearNextDrawingsNumbers1;
    IniFile RzRegIniFile;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildTopBar();
    QWidget* BuildTrendPage();
    QWidget* BuildPredictorPage();
    QWidget* BuildVerificationPage();
    QWidget* BuildBottomBar();
    void BuildPopupMenu();

    int Match() const;
    QString ComboText(const QComboBox* combo) const;
    void ShowTrendRows();
    void SetValidationColumnWidths();
    PredictionSettings Settings() const;
    void RunPredictNow();
    void RunVerification();
    void ClearVerification();
    void ExportFocusedGrid(int kind);
    void LoadSettings();
    QStringList MemoLines() const;

    AddToPanel addToPanel_;
    TVerificationModel* validationRows_ = nullptr;  // the rows validationDBGridEh shows
    std::vector<TextRow> trendRows_;                // the rows of DrawingsDistributing as last written
    std::string toldRefusal_;                       // the history's refusal the trend table told last
    TrendGridLook look_;
    bool shown_ = false;
};

extern TPredictionForm* PredictionForm;
