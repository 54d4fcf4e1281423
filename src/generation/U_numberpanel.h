#pragma once
#include <QWidget>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/generation/drawing_picks.h"
#include "core/generation/sum_page.h"
#include "platform/colours.h"

namespace platform {
class TRzButton;
class TRzCheckBox;
}  // namespace platform

struct PositionPicks;

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The picked colour of the digit buttons.
constexpr int kPickedColor = platform::kOrangeRed;

// Pages of the generation page control.
enum GenerationPage { kPositionPage = 0, kWheelPage = 1, kSumPage = 2 };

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
    void DigitClick(int position, platform::TRzButton* pressed);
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

    // Generate and the game switch
    void BitBtnBuildClick();
    void ballsRzComboBoxChange();
    void GenRzPageControlChange();

    // Presets and "Input" of a position (1 to 4)
    void PresetChange(int position);
    void InputNumbers(int position);

    // Digits from recent drawings, hot and cold digits
    void Before1Numbers1Click(int drawings);
    void PickHotColdNumbers(DigitHeat heat, int drawings);
    void ApplyPositionDigitLists(const PositionDigits& lists);

    // The "Wheel" page
    void WheelDigitClick(platform::TRzButton* pressed);
    void RzButton44Click();
    void RzBitBtn18Click();
    void RzButton85Click();

    // The "SUM" page
    void sumChecked0Click();
    void sumchekedRzBitBtnClick();
    void SelectPreviousDrawingsSums(int drawings);
    // The sums of the shown boxes that are ticked, ascending.
    std::vector<int> CheckedSums() const;

    // The filter assistant for a position's digit (1 to 4) or for the number sum (0).
    void OpenFilterAssistant(int position);

    // Numbers files and copy of picks
    void SaveSelectedNumbers1Click();
    void LoadSelectedNumbers1Click();
    void CopySelected2Click();

    // Bonus numbers appended to every ticket
    void AddBonusNumber1Click();

    QPushButton* MenuButtonOne = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* pickRzMenuButton = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QComboBox* ComboDrawndata = nullptr;
    QPushButton* RzButton50 = nullptr;
    QLabel* LabelLotteryName = nullptr;
    QTabWidget* GenRzPageControl = nullptr;
    QComboBox* ballsRzComboBox = nullptr;
    std::array<QLabel*, 4> PositionLabels{};  // Label1 .. Label4
    QWidget* Panel13 = nullptr;               // the fourth position's row
    std::array<platform::TRzButton*, 40> DigitButtons{};
    std::array<QPushButton*, 4> ClearButtons{};
    std::array<QPushButton*, 4> AllButtons{};
    std::array<QPushButton*, 4> InputButtons{};
    std::array<QComboBox*, 4> PresetCombos{};
    std::array<QPushButton*, 4> AssistantButtons{};
    QPushButton* RzButton41 = nullptr;  // Clear All
    QPushButton* RzButton51 = nullptr;  // Select All
    QPlainTextEdit* MemInfo = nullptr;
    std::array<platform::TRzButton*, 10> WheelButtons{};
    QPushButton* RzButton44 = nullptr;  // Clear of the wheel
    QPushButton* RzBitBtn18 = nullptr;  // All of the wheel
    QPushButton* RzButton85 = nullptr;  // Generate random lines
    QComboBox* randomRzComboBox = nullptr;
    QListWidget* randomRzListBox = nullptr;
    QPlainTextEdit* MemInfoBOX = nullptr;
    std::array<platform::TRzCheckBox*, 37> SumCheckBoxes{};
    QPushButton* sumclearRzBitBtn = nullptr;
    QPushButton* sumchekedRzBitBtn = nullptr;
    QPushButton* assistantRzBitBtn2 = nullptr;
    QPushButton* RzMenuButton1 = nullptr;
    QMenu* PopupMenu5 = nullptr;
    QPlainTextEdit* sumRzMemo = nullptr;
    // Shown on the main window's bottom bar.
    QComboBox* sdtRzComboBox = nullptr;
    QPushButton* BitBtnBuild = nullptr;

signals:
    // A command of this panel rewrote the ticket file: the ticket view starts again at page 1.
    void TicketFileChanged();
    // Generate wrote new tickets: the reduction may run on them again.
    void TicketsGenerated();

private:
    QWidget* BuildPositionPage();
    void BuildPanelMenu();
    void BuildPickMenu();
    void BuildSumMenu();
    QWidget* BuildWheelPage();
    QWidget* BuildSumPage();
    // Marks the picked digit buttons of a position (never unmarks) and sets its picked list.
    void MarkPicks(int position, const PositionPicks& picks);
    platform::TRzButton* DigitButton(int position, int digit) const {
        return DigitButtons[(position - 1) * 10 + digit];
    }
    // The window thread's generator of the random picks, lines and bonus numbers.
    std::mt19937 random_{std::random_device{}()};
    // The line counts per sum, read once per program folder.
    std::optional<SumLineCounts> sumLineCounts_;
    std::string sumLineCountsFolder_;
};
