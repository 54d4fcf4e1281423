#include "generation/U_numberpanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/common/text_routines.h"
#include "core/generation/generators.h"
#include "platform/components.h"
#include "platform/qt_text.h"
#include "shared/generation_globals.h"

using platform::Named;
using platform::SetHint;

namespace {
bool IsPicked(const TRzButton* button) { return button->FontColor() == kPickedColor; }
}  // namespace

TNumberPanel::TNumberPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RzPanel4"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* drawRow = new QHBoxLayout;
    ComboDrawndata = Named(new QComboBox(this), "ComboDrawndata");
    ComboDrawndata->setMaxVisibleItems(15);
    SetHint(ComboDrawndata, QStringLiteral("Last Drawn Index"));
    RzButton50 = Named(new QPushButton(QStringLiteral("Edit"), this), "RzButton50");
    drawRow->addWidget(ComboDrawndata, 1);
    drawRow->addWidget(RzButton50);
    layout->addLayout(drawRow);

    LabelLotteryName = Named(new QLabel(QStringLiteral("Lottery  Name: "), this), "LabelLotteryName");
    layout->addWidget(LabelLotteryName);

    GenRzPageControl = Named(new QTabWidget(this), "GenRzPageControl");
    GenRzPageControl->addTab(BuildPositionPage(), QStringLiteral("Position"));
    GenRzPageControl->addTab(BuildWheelPage(), QStringLiteral("Wheel"));
    GenRzPageControl->addTab(BuildSumPage(), QStringLiteral("SUM"));
    layout->addWidget(GenRzPageControl, 1);

    ballsRzComboBox = Named(new QComboBox(this), "ballsRzComboBox");
    ballsRzComboBox->addItems({QStringLiteral("Pick 3 Games"), QStringLiteral("Pick 4 Games")});
    layout->addWidget(ballsRzComboBox);

    sdtRzComboBox = Named(new QComboBox(this), "sdtRzComboBox");
    BitBtnBuild = Named(new QPushButton(QStringLiteral("Generate Tickets >>"), this), "BitBtnBuild");
}

QWidget* TNumberPanel::BuildPositionPage() {
    static const char* const kClearNames[] = {"RzButton83", "RzButton43", "RzButton46", "RzButton49"};
    static const char* const kAllNames[] = {"charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"};
    static const char* const kInputNames[] = {"RzButton82", "RzButton42", "RzButton45", "RzButton48"};
    static const char* const kPresetNames[] = {"RzComboBox1", "RzComboBox2", "RzComboBox3", "RzComboBox4"};
    static const char* const kAssistantNames[] = {"gensteRzBitBtn", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17"};

    auto* page = Named(new QWidget, "TabSheet8");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addStretch();
    RzButton41 = Named(new QPushButton(QStringLiteral("Clear All"), page), "RzButton41");
    RzButton51 = Named(new QPushButton(QStringLiteral("Select All"), page), "RzButton51");
    connect(RzButton41, &QPushButton::clicked, this, &TNumberPanel::RzButton41Click);
    connect(RzButton51, &QPushButton::clicked, this, &TNumberPanel::SelectAllNumbers1Click);
    platform::FitToCaption(RzButton41);
    platform::FitToCaption(RzButton51);
    top->addWidget(RzButton41);
    top->addWidget(RzButton51);
    layout->addLayout(top);

    for (int position = 1; position <= 4; ++position) {
        const int i = position - 1;
        auto* row = new QWidget(page);
        if (position == 4) Panel13 = Named(row, "Panel13");
        auto* rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        // Label and digits on one line keep the four rows within the window's height.
        auto* digits = new QHBoxLayout;
        digits->setSpacing(1);
        PositionLabels[i] = new QLabel(QStringLiteral("Position %1:").arg(position), row);
        PositionLabels[i]->setObjectName(QStringLiteral("Label%1").arg(position));
        digits->addWidget(PositionLabels[i]);
        digits->addSpacing(4);
        for (int digit = 0; digit < 10; ++digit) {
            const int tag = i * 10 + digit + 1;
            auto* button = new TRzButton(QString::number(digit), tag, row);
            button->setObjectName(QStringLiteral("RzButton%1").arg(tag));
            button->setFixedSize(23, 21);
            connect(button, &QPushButton::clicked, this,
                    [this, position, button] { DigitClick(position, button); });
            DigitButtons[tag - 1] = button;
            digits->addWidget(button);
        }
        digits->addStretch();
        rowLayout->addLayout(digits);
        auto* commands = new QHBoxLayout;
        PresetCombos[i] = Named(new QComboBox(row), kPresetNames[i]);
        InputButtons[i] = Named(new QPushButton(QStringLiteral("Input"), row), kInputNames[i]);
        ClearButtons[i] = Named(new QPushButton(QStringLiteral("Clear"), row), kClearNames[i]);
        AllButtons[i] = Named(new QPushButton(QStringLiteral("All"), row), kAllNames[i]);
        connect(ClearButtons[i], &QPushButton::clicked, this, [this, position] { ClearPosition(position); });
        connect(AllButtons[i], &QPushButton::clicked, this,
                [this, position] { SelectAllOfPosition(position); });
        for (QPushButton* button : {InputButtons[i], ClearButtons[i], AllButtons[i]})
            platform::FitToCaption(button);
        commands->addWidget(PresetCombos[i], 1);
        commands->addWidget(InputButtons[i]);
        commands->addWidget(ClearButtons[i]);
        commands->addWidget(AllButtons[i]);
        AssistantButtons[i] = Named(new QPushButton(QStringLiteral("?"), row), kAssistantNames[i]);
        AssistantButtons[i]->setFixedWidth(23);
        commands->addWidget(AssistantButtons[i]);
        rowLayout->addLayout(commands);
        layout->addWidget(row);
    }
    layout->addStretch();
    MemInfo = Named(new QPlainTextEdit(page), "MemInfo");
    MemInfo->setReadOnly(true);
    MemInfo->setFixedHeight(86);
    MemInfo->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                               .arg(platform::BgrToQColor(platform::kGridBackground).name(),
                                    platform::BgrToQColor(kPickedColor).name()));
    SetHint(MemInfo, QStringLiteral("Selected Numbers Information"));
    layout->addWidget(MemInfo);
    return page;
}

QWidget* TNumberPanel::BuildWheelPage() {
    auto* page = Named(new QWidget, "TabSheet9");
    SetHint(page, QStringLiteral("Generate by one line"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Named(new QLabel(QStringLiteral("Generate by Wheel:"), page), "Label7"));
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    for (int digit = 9; digit >= 0; --digit) {
        auto* button = new TRzButton(QString::number(digit), 51 + digit, page);
        button->setObjectName(QStringLiteral("RzButtonOL_%1").arg(digit));
        button->setFixedSize(23, 21);
        WheelButtons[digit] = button;
    }
    for (int digit = 0; digit < 10; ++digit) row->addWidget(WheelButtons[digit]);
    layout->addLayout(row);
    layout->addWidget(Named(new QLabel(QStringLiteral("Random Count:"), page), "Label8"));
    randomRzComboBox = Named(new QComboBox(page), "randomRzComboBox");
    for (const char* count : {"1", "5", "10", "20", "50", "100", "200"})
        randomRzComboBox->addItem(QString::fromLatin1(count));
    randomRzComboBox->setCurrentIndex(1);
    layout->addWidget(randomRzComboBox);
    randomRzListBox = Named(new QListWidget(page), "randomRzListBox");
    layout->addWidget(randomRzListBox, 1);
    MemInfoBOX = Named(new QPlainTextEdit(page), "MemInfoBOX");
    MemInfoBOX->setReadOnly(true);
    MemInfoBOX->setFixedHeight(86);
    layout->addWidget(MemInfoBOX);
    return page;
}

QWidget* TNumberPanel::BuildSumPage() {
    auto* page = Named(new QWidget, "TabSheet10");
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new TRzCheckBox(QString::number(sum), sum + 1, page);
        box->setObjectName(QStringLiteral("sumRzCheckBox%1").arg(sum));
        SumCheckBoxes[sum] = box;
        grid->addWidget(box, sum / 6, sum % 6);
    }
    layout->addLayout(grid);
    sumclearRzBitBtn = Named(new QPushButton(QStringLiteral("Clear All"), page), "sumclearRzBitBtn");
    connect(sumclearRzBitBtn, &QPushButton::clicked, this, &TNumberPanel::sumclearRzBitBtnClick);
    layout->addWidget(sumclearRzBitBtn);
    layout->addStretch();
    return page;
}

bool TNumberPanel::IsPick4GameShown() const { return ballsRzComboBox->currentIndex() == 1; }

void TNumberPanel::DigitClick(int position, TRzButton* pressed) {
    auto& list = SelectedNumbers(position);
    list.clear();
    pressed->SetFontColor(IsPicked(pressed) ? 0 : kPickedColor);
    for (int digit = 0; digit < 10; ++digit) {
        const TRzButton* button = DigitButton(position, digit);
        if (IsPicked(button) && !button->isHidden()) list.push_back(platform::ToStdString(button->text()));
    }
    ShowSelectedNumbersInfo();
}

void TNumberPanel::ClearPosition(int position) {
    SelectedNumbers(position).clear();
    for (int digit = 0; digit < 10; ++digit)
        if (IsPicked(DigitButton(position, digit))) DigitButton(position, digit)->SetFontColor(0);
}

void TNumberPanel::SelectAllOfPosition(int position) {
    for (int digit = 0; digit < 10; ++digit) {
        TRzButton* button = DigitButton(position, digit);
        if (!button->isHidden() && !IsPicked(button)) button->click();
    }
}

void TNumberPanel::SelectAllNumbers1Click() {
    for (int position = 1; position <= 4; ++position) SelectAllOfPosition(position);
}

void TNumberPanel::RzButton41Click() {
    for (int position = 1; position <= 4; ++position) SelectedNumbers(position).clear();
    for (TRzButton* button : DigitButtons)
        if (IsPicked(button) && !button->isHidden()) button->SetFontColor(0);
    sumclearRzBitBtn->click();
    ShowSelectedNumbersInfo();
}

void TNumberPanel::sumclearRzBitBtnClick() {
    for (TRzCheckBox* box : SumCheckBoxes) box->setChecked(false);
}

void TNumberPanel::ApplySelectedNumbers(std::string text1, std::string text2, std::string text3,
                                        std::string text4) {
    const std::string* texts[] = {&text1, &text2, &text3, &text4};
    std::vector<int> parsed[4];
    // One guard for all four: a bad text empties its position and every later one.
    try {
        for (int i = 0; i < 4; ++i) parsed[i] = ParseNumberList(Trim(*texts[i]));
    } catch (const std::exception&) {
    }
    RzButton41->click();
    for (int position = 1; position <= 4; ++position) {
        auto& list = SelectedNumbers(position);
        list.clear();
        for (int n : parsed[position - 1]) {
            for (int digit = 0; digit < 10; ++digit)
                if (digit == n) DigitButton(position, digit)->SetFontColor(kPickedColor);
            list.push_back(std::to_string(n));
        }
    }
    ShowSelectedNumbersInfo();
}

void TNumberPanel::ShowSelectedNumbersInfo() {
    const int positions = IsPick4GameShown() ? 4 : 3;
    QStringList lines;
    for (int position = 1; position <= positions; ++position) {
        QString line = QStringLiteral("Position %1: ").arg(position);
        for (const auto& entry : SelectedNumbers(position))
            line += QLatin1Char(' ') + platform::ToQString(entry);
        lines << line;
    }
    const long long count = CountPositionProduct(positions, g_vSelectedNumbers1, g_vSelectedNumbers2,
                                                 g_vSelectedNumbers3, g_vSelectedNumbers4);
    lines << QStringLiteral("Total: %1 Combinations.").arg(count);
    MemInfo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TNumberPanel::ShowWheelDigitsInfo() {
    QString line = QStringLiteral("Selected Digits: ");
    for (const auto& entry : g_vOneLineNumbers) line += QLatin1Char(' ') + platform::ToQString(entry);
    MemInfoBOX->setPlainText(line);
}

void TNumberPanel::ApplyFourthPositionLayout() {
    const bool pick4 = IsPick4GameShown();
    Panel13->setVisible(pick4);
    PositionLabels[3]->setVisible(pick4);
    for (int digit = 0; digit < 10; ++digit) DigitButton(4, digit)->setVisible(pick4);
    for (QWidget* w : {static_cast<QWidget*>(PresetCombos[3]), static_cast<QWidget*>(AssistantButtons[3]),
                       static_cast<QWidget*>(InputButtons[3]), static_cast<QWidget*>(ClearButtons[3]),
                       static_cast<QWidget*>(AllButtons[3])})
        w->setVisible(pick4);
}

void TNumberPanel::ApplyStructureClassLayout() {
    sdtRzComboBox->clear();
    sdtRzComboBox->addItems({QStringLiteral("All"), QStringLiteral("Single"), QStringLiteral("Double"),
                             QStringLiteral("Triple")});
    if (IsPick4GameShown()) sdtRzComboBox->addItem(QStringLiteral("Quadruple"));
    sdtRzComboBox->setCurrentIndex(0);
}

void TNumberPanel::ApplySumBoxesLayout() {
    const int lastShownTag = IsPick4GameShown() ? 37 : 28;
    for (TRzCheckBox* box : SumCheckBoxes) box->setVisible(box->Tag() <= lastShownTag);
}
