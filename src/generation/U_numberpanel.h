#pragma once
#include <QWidget>
#include <array>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TRzButton;
class TRzCheckBox;

// The picked colour of the digit buttons ($0045FF).
constexpr int kPickedColor = 17919;

// The number panel of the main window (`RzPanel4`): the drawing list, the "Position", "Wheel"
// and "SUM" pages and the game list, with the structure list and "Generate Tickets >>" that the
// main window places on its bottom bar. The commands that fill the picked lists and generate
// tickets live here.
class TNumberPanel : public QWidget {
    Q_OBJECT
public:
    explicit TNumberPanel(QWidget* parent = nullptr);

    void ApplySelectedNumbers(std::string text1, std::string text2, std::string text3, std::string text4);
    void ShowSelectedNumbersInfo();
    void ShowWheelDigitsInfo();
    void DigitClick(int position, TRzButton* pressed);
    void ClearPosition(int position);
    void SelectAllOfPosition(int position);
    void SelectAllNumbers1Click();
    void RzButton41Click();
    void sumclearRzBitBtnClick();
    // The three parts of the game layout; they follow the game list, not the lottery.
    void ApplyFourthPositionLayout();
    void ApplyStructureClassLayout();
    void ApplySumBoxesLayout();
    bool IsPick4GameShown() const;

    QComboBox* ComboDrawndata = nullptr;
    QPushButton* RzButton50 = nullptr;
    QLabel* LabelLotteryName = nullptr;
    QTabWidget* GenRzPageControl = nullptr;
    QComboBox* ballsRzComboBox = nullptr;
    std::array<QLabel*, 4> PositionLabels{};  // Label1 .. Label4
    QWidget* Panel13 = nullptr;               // the fourth position's row
    std::array<TRzButton*, 40> DigitButtons{};
    std::array<QPushButton*, 4> ClearButtons{};
    std::array<QPushButton*, 4> AllButtons{};
    std::array<QPushButton*, 4> InputButtons{};
    std::array<QComboBox*, 4> PresetCombos{};
    std::array<QPushButton*, 4> AssistantButtons{};
    QPushButton* RzButton41 = nullptr;  // Clear All
    QPushButton* RzButton51 = nullptr;  // Select All
    QPlainTextEdit* MemInfo = nullptr;
    std::array<TRzButton*, 10> WheelButtons{};
    QComboBox* randomRzComboBox = nullptr;
    QListWidget* randomRzListBox = nullptr;
    QPlainTextEdit* MemInfoBOX = nullptr;
    std::array<TRzCheckBox*, 37> SumCheckBoxes{};
    QPushButton* sumclearRzBitBtn = nullptr;
    // Shown on the main window's bottom bar.
    QComboBox* sdtRzComboBox = nullptr;
    QPushButton* BitBtnBuild = nullptr;

signals:
    // A command of this panel rewrote the ticket file: the ticket view starts again at page 1.
    void TicketFileChanged();

private:
    QWidget* BuildPositionPage();
    QWidget* BuildWheelPage();
    QWidget* BuildSumPage();
    TRzButton* DigitButton(int position, int digit) const {
        return DigitButtons[(position - 1) * 10 + digit];
    }
};
