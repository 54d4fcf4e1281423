/*
 * Builds the number panel's widgets: a drawing combo with "Edit", a lottery-name row with a "Menu"
 * button, a three-page tab control ("Position", "Wheel", "SUM"), the game combo, and the structure
 * combo and Generate button, which are given this panel as parent but left out of its layout. The
 * constructor builds the pages before the three popup menus, because the pick and sum menus attach
 * to buttons that only exist once the Position and SUM pages are built. Most widgets are kept in
 * members so the command handlers can reach them. Digit buttons and sum boxes are given numeric
 * tags at creation: 1 to 40 by position, 51 to 60 on the wheel, and the sum plus one on the SUM
 * page.
 */
#include "generation/U_numberpanel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/qt_text.h"

using platform::Named;
using platform::SetHint;

namespace {
// The look shared by the pages' info memos.
QPlainTextEdit* InfoMemo(QWidget* page, const char* name) {
    // Read-only memo with a fixed height of 86 pixels. It uses the grid background and the
    // picked-digit colour for its text, and both colours are read once, when the memo is created.
    auto* memo = Named(new QPlainTextEdit(page), name);
    memo->setReadOnly(true);
    memo->setFixedHeight(86);
    memo->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                            .arg(platform::BgrToQColor(platform::kGridBackground).name(),
                                 platform::BgrToQColor(kPickedColor).name()));
    return memo;
}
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

    auto* nameRow = new QHBoxLayout;
    LabelLotteryName = Named(new QLabel(QStringLiteral("Lottery  Name: "), this), "LabelLotteryName");
    MenuButtonOne = Named(new QPushButton(QStringLiteral("Menu"), this), "MenuButtonOne");
    platform::FitToCaption(MenuButtonOne);
    nameRow->addWidget(LabelLotteryName, 1);
    nameRow->addWidget(MenuButtonOne);
    layout->addLayout(nameRow);

    // The tabs are added in the order of the GenerationPage values, because the handlers compare
    // currentIndex() against kPositionPage, kWheelPage and kSumPage.
    GenRzPageControl = Named(new QTabWidget(this), "GenRzPageControl");
    GenRzPageControl->addTab(BuildPositionPage(), QStringLiteral("Position"));
    GenRzPageControl->addTab(BuildWheelPage(), QStringLiteral("Wheel"));
    GenRzPageControl->addTab(BuildSumPage(), QStringLiteral("SUM"));
    layout->addWidget(GenRzPageControl, 1);

    ballsRzComboBox = Named(new QComboBox(this), "ballsRzComboBox");
    // Filling the combo makes item 0 current, which emits currentIndexChanged. The handler is only
    // connected further down, so this does not run the game switch during construction.
    ballsRzComboBox->addItems({QStringLiteral("Pick 3 Games"), QStringLiteral("Pick 4 Games")});
    layout->addWidget(ballsRzComboBox);

    sdtRzComboBox = Named(new QComboBox(this), "sdtRzComboBox");
    BitBtnBuild = Named(new QPushButton(QStringLiteral("Generate Tickets >>"), this), "BitBtnBuild");
    // These connections are made after the tabs and game items exist, so the first addTab and
    // addItems do not call GenRzPageControlChange or ballsRzComboBoxChange.
    connect(BitBtnBuild, &QPushButton::clicked, this, &TNumberPanel::BitBtnBuildClick);
    connect(ballsRzComboBox, &QComboBox::currentIndexChanged, this, &TNumberPanel::ballsRzComboBoxChange);
    connect(GenRzPageControl, &QTabWidget::currentChanged, this, &TNumberPanel::GenRzPageControlChange);
    // The menus must come after the pages: BuildPickMenu uses pickRzMenuButton from the Position
    // page and BuildSumMenu uses RzMenuButton1 from the SUM page. Reversing the order would
    // dereference null members.
    BuildPanelMenu();
    BuildPickMenu();
    BuildSumMenu();
}

namespace {
// A push button that drops its menu down below itself.
void DropDown(QPushButton* button, QMenu* menu) {
    // On each click the menu pops up at the button's bottom-left corner, mapped to screen
    // coordinates. The menu is the connection's context, so the connection ends when the menu is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, menu,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
}

// Creates a named action owned by the menu and connects triggered to the handler, with the panel
// as context. This works both for member-function pointers and for lambdas that capture the panel.
template <class Handler>
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, TNumberPanel* receiver,
                 Handler handler) {
    QAction* action = Named(new QAction(caption, menu), name);
    QObject::connect(action, &QAction::triggered, receiver, handler);
    menu->addAction(action);
    return action;
}

// The separator gets an object name so it can be found by name like the other menu entries.
QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}
}  // namespace

void TNumberPanel::BuildPanelMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* m = PopupMenu1;
    AddItem(m, "SelectAllNumbers1", QStringLiteral("Select All"), this,
            &TNumberPanel::SelectAllNumbers1Click);
    // Goes through the first position's Clear button, so the item runs whatever that button is
    // connected to, which is ClearPosition(1).
    AddItem(m, "ClearNumbers1", QStringLiteral("Clear All..."), this, [this] { ClearButtons[0]->click(); });
    // Always opens the input of position 1.
    AddItem(m, "InputNumbers1", QStringLiteral("Input ..."), this, [this] { InputNumbers(1); });
    m->addSeparator();
    AddItem(m, "SaveSelectedNumbers1", QStringLiteral("Save Selected"), this,
            &TNumberPanel::SaveSelectedNumbers1Click);
    AddItem(m, "LoadSelectedNumbers1", QStringLiteral("Load Selected"), this,
            &TNumberPanel::LoadSelectedNumbers1Click);
    AddItem(m, "CopySelected2", QStringLiteral("Copy Selected"), this, &TNumberPanel::CopySelected2Click);
    m->addSeparator();
    // Runs the same handler as the "Generate Tickets >>" button.
    AddItem(m, "BuildeTickets1", QStringLiteral("Tickets Generate "), this, &TNumberPanel::BitBtnBuildClick);
    DropDown(MenuButtonOne, PopupMenu1);
}

void TNumberPanel::BuildPickMenu() {
    // One hot or cold item: its object name, its caption, the heat and the number of past drawings
    // passed to PickHotColdNumbers.
    struct HeatItem {
        const char* name;
        const char* caption;
        DigitHeat heat;
        int drawings;
    };
    static const HeatItem kHeatItems[] = {
        {"PickHotNumbersLast10Drawings1", "Pick Hot Numbers (Previous 10 Drawings)", DigitHeat::Hot, 10},
        {"PickHotNumbersLast20Drawings1", "Pick Hot Numbers (Previous 20 Drawings)", DigitHeat::Hot, 20},
        {"PickHotNumbersLast30Drawings1", "Pick Hot Numbers (Previous 30 Drawings)", DigitHeat::Hot, 30},
        {"PickHotNumbersLast50Drawings1", "Pick Hot Numbers (Previous 50 Drawings)", DigitHeat::Hot, 50},
        {"PickColdNumbersLast10Drawings1", "Pick Cold Numbers (Previous 10 Drawings)", DigitHeat::Cold, 10},
        {"PickColdNumbersLast20Drawings1", "Pick Cold Numbers (Previous 20 Drawings)", DigitHeat::Cold, 20},
        {"PickColdNumbersLast30Drawings1", "Pick Cold Numbers (Previous 30 Drawings)", DigitHeat::Cold, 30},
        {"PickColdNumbersLast50Drawings1", "Pick Cold Numbers (Previous 50 Drawings)", DigitHeat::Cold, 50}};
    static const char* const kRecentNames[] = {
        "Before1Numbers1",           "Before3Numbers1",           "Before5Numbers1",
        "Before10Numbers1",          "Before20Numbers1",          "Before30Numbers1",
        "Before6Numbers1",           "Before6Numbers2",           "Before6Numbers3",
        "Before10Numbers2",          "Before1DrawingsNumbers1",   "UnBefore2DrawingsNumbers1",
        "UnBefore3DrawingsNumbers1", "UnBefore4DrawingsNumbers1", "UnBefore5DrawingsNumbers1",
        "UnBefore6DrawingsNumbers1", "UnBefore7DrawingsNumbers1", "UnBefore8DrawingsNumbers1",
        "UnBefore9DrawingsNumbers1", "UnBefore10DrawingsNumbers1"};

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    // Hot items come first in the table, so a separator is put in just before the first cold item
    // (Cold, 10). This splits the menu into a hot group and a cold group.
    for (const HeatItem& item : kHeatItems) {
        if (item.heat == DigitHeat::Cold && item.drawings == 10) AddSeparator(PopupMenu4, "N41");
        // heat and drawings are copied into locals so that the lambda captures plain values.
        const DigitHeat heat = item.heat;
        const int drawings = item.drawings;
        AddItem(PopupMenu4, item.name, QString::fromLatin1(item.caption), this,
                [this, heat, drawings] { PickHotColdNumbers(heat, drawings); });
    }
    // Separates the hot and cold group from the recent-drawings group.
    AddSeparator(PopupMenu4, "N42");
    // Tags 1 to 10 become "Previous N Drawings Numbers" items and tags 11 to 20 become "Un-Before
    // (tag-10) Drawings Numbers" items. The raw tag is passed to Before1Numbers1Click. For
    // example, tag 13 gets the caption "Un-Before 3 Drawings Numbers" and the name
    // kRecentNames[12], and its handler receives 13.
    for (int tag = 1; tag <= 20; ++tag) {
        // The separator goes between the tenth and eleventh items, that is, between the two groups
        // of captions.
        if (tag == 11) AddSeparator(PopupMenu4, "N39");
        const QString caption =
            tag <= 10 ? QStringLiteral("Previous %1 %2 Numbers")
                            .arg(tag)
                            .arg(tag == 1 ? QStringLiteral("Drawing") : QStringLiteral("Drawings"))
                      : QStringLiteral("Un-Before %1 Drawings Numbers").arg(tag - 10);
        // The object name is taken from kRecentNames by position in the table, tag 1 at index 0.
        AddItem(PopupMenu4, kRecentNames[tag - 1], caption, this, [this, tag] { Before1Numbers1Click(tag); });
    }
    // The menu opens in two ways: a left click drops it below the button, and a right click opens
    // it at the cursor point, mapped to screen coordinates.
    DropDown(pickRzMenuButton, PopupMenu4);
    pickRzMenuButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pickRzMenuButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu4->popup(pickRzMenuButton->mapToGlobal(at)); });
}

void TNumberPanel::BuildSumMenu() {
    // One sum item: its object name, its caption and the number of past drawings whose sums are
    // selected.
    struct SumItem {
        const char* name;
        const char* caption;
        int drawings;
    };
    static const SumItem kSumItems[] = {{"Least1DrawingsSUMValue1", "Current Drawing SUM ", 1},
                                        {"Least2DrawingsSUMValue1", "Previous 2 Drawings SUM", 2},
                                        {"Least3DrawingsSUMValue1", "Previous 3 Drawings SUM", 3},
                                        {"Least5DrawingsSUMValue1", "Previous 5 Drawings SUM", 5},
                                        {"Least10DrawingsSUMValue1", "Previous 10 Drawings SUM", 10},
                                        {"Least15DrawingsSUMValue1", "Previous 15 Drawings SUM", 15},
                                        {"Least20DrawingsSUMValue1", "Previous 20 Drawings SUM", 20},
                                        {"Least30DrawingsSUMValue1", "Previous 30 Drawings SUM", 30}};
    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    // These two items have no command.
    PopupMenu5->addAction(QStringLiteral("Pick Hot Numbers"))
        ->setObjectName(QStringLiteral("PickHotNumbers1"));
    PopupMenu5->addAction(QStringLiteral("Pick Cold Numbers"))
        ->setObjectName(QStringLiteral("PickColdNumbers1"));
    PopupMenu5->addSeparator();
    // Each item calls SelectPreviousDrawingsSums with its drawing count, from 1 to 30.
    for (const SumItem& item : kSumItems) {
        const int drawings = item.drawings;
        AddItem(PopupMenu5, item.name, QString::fromLatin1(item.caption), this,
                [this, drawings] { SelectPreviousDrawingsSums(drawings); });
    }
    // The "Default" button of the SUM page opens this menu.
    DropDown(RzMenuButton1, PopupMenu5);
}

QWidget* TNumberPanel::BuildPositionPage() {
    // Each name table is indexed by position minus one, so entry 0 names the widget of position 1.
    static const char* const kClearNames[] = {"RzButton83", "RzButton43", "RzButton46", "RzButton49"};
    static const char* const kAllNames[] = {"charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"};
    static const char* const kInputNames[] = {"RzButton82", "RzButton42", "RzButton45", "RzButton48"};
    static const char* const kPresetNames[] = {"RzComboBox1", "RzComboBox2", "RzComboBox3", "RzComboBox4"};
    static const char* const kAssistantNames[] = {"gensteRzBitBtn", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17"};

    // The page is created without a parent. addTab in the constructor reparents it to the tab
    // widget, which then owns it.
    auto* page = Named(new QWidget, "TabSheet8");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    // This button is kept in a member because BuildPickMenu attaches PopupMenu4 to it later.
    pickRzMenuButton = Named(new QPushButton(QStringLiteral("Pick"), page), "pickRzMenuButton");
    platform::FitToCaption(pickRzMenuButton);
    top->addWidget(pickRzMenuButton);
    top->addStretch();
    RzButton41 = Named(new QPushButton(QStringLiteral("Clear All"), page), "RzButton41");
    RzButton51 = Named(new QPushButton(QStringLiteral("Select All"), page), "RzButton51");
    connect(RzButton41, &QPushButton::clicked, this, &TNumberPanel::RzButton41Click);
    // "Select All" runs the same handler as the panel menu's "Select All" item.
    connect(RzButton51, &QPushButton::clicked, this, &TNumberPanel::SelectAllNumbers1Click);
    platform::FitToCaption(RzButton41);
    platform::FitToCaption(RzButton51);
    top->addWidget(RzButton41);
    top->addWidget(RzButton51);
    layout->addLayout(top);

    for (int position = 1; position <= 4; ++position) {
        const int i = position - 1;
        auto* row = new QWidget(page);
        // Only the fourth row is kept, as Panel13. The rows of positions 1 to 3 are reachable only
        // through their children.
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
            // Tags run from 1 to 40, in blocks of ten per position. For example, position 3 and
            // digit 7 give tag 28, stored in DigitButtons[27], which is the same index that
            // DigitButton(3, 7) computes as (3-1)*10+7.
            const int tag = i * 10 + digit + 1;
            auto* button = new platform::TRzButton(QString::number(digit), tag, row);
            button->setObjectName(QStringLiteral("RzButton%1").arg(tag));
            button->setFixedSize(23, 21);
            // The lambda captures the position and the button, so DigitClick knows which row was
            // pressed and which digit.
            connect(button, &QPushButton::clicked, this,
                    [this, position, button] { DigitClick(position, button); });
            DigitButtons[tag - 1] = button;
            digits->addWidget(button);
        }
        digits->addStretch();
        rowLayout->addLayout(digits);
        auto* commands = new QHBoxLayout;
        PresetCombos[i] = Named(new QComboBox(row), kPresetNames[i]);
        // The preset order is Random, Odd, Even, High, Low.
        PresetCombos[i]->addItems({QStringLiteral("Random"), QStringLiteral("Odd"), QStringLiteral("Even"),
                                   QStringLiteral("High"), QStringLiteral("Low")});
        PresetCombos[i]->setStyleSheet(QStringLiteral("background: %1; color: black; font-weight: bold;")
                                           .arg(platform::BgrToQColor(platform::kGridBackground).name()));
        SetHint(PresetCombos[i], QStringLiteral("Select Last Drawn"));
        // activated is only emitted when the user chooses an item. Setting the index from code
        // does not run PresetChange.
        connect(PresetCombos[i], &QComboBox::activated, this, [this, position] { PresetChange(position); });
        InputButtons[i] = Named(new QPushButton(QStringLiteral("Input"), row), kInputNames[i]);
        InputButtons[i]->setStyleSheet(QStringLiteral("color: navy;"));
        SetHint(InputButtons[i], QStringLiteral("Input Numbers"));
        connect(InputButtons[i], &QPushButton::clicked, this, [this, position] { InputNumbers(position); });
        ClearButtons[i] = Named(new QPushButton(QStringLiteral("Clear"), row), kClearNames[i]);
        AllButtons[i] = Named(new QPushButton(QStringLiteral("All"), row), kAllNames[i]);
        // Each Clear and All button acts only on its own position.
        connect(ClearButtons[i], &QPushButton::clicked, this, [this, position] { ClearPosition(position); });
        connect(AllButtons[i], &QPushButton::clicked, this,
                [this, position] { SelectAllOfPosition(position); });
        for (QPushButton* button : {InputButtons[i], ClearButtons[i], AllButtons[i]})
            platform::FitToCaption(button);
        commands->addWidget(PresetCombos[i], 1);
        commands->addWidget(InputButtons[i]);
        commands->addWidget(ClearButtons[i]);
        commands->addWidget(AllButtons[i]);
        // Assistant buttons pass positions 1 to 4. The SUM page's "Assistant" passes 0.
        AssistantButtons[i] = Named(new QPushButton(QStringLiteral("?"), row), kAssistantNames[i]);
        AssistantButtons[i]->setFixedWidth(23);
        connect(AssistantButtons[i], &QPushButton::clicked, this,
                [this, position] { OpenFilterAssistant(position); });
        commands->addWidget(AssistantButtons[i]);
        rowLayout->addLayout(commands);
        layout->addWidget(row);
    }
    // The stretch pushes the info memo to the bottom of the page.
    layout->addStretch();
    MemInfo = InfoMemo(page, "MemInfo");
    SetHint(MemInfo, QStringLiteral("Selected Numbers Information"));
    layout->addWidget(MemInfo);
    return page;
}

QWidget* TNumberPanel::BuildWheelPage() {
    auto* page = Named(new QWidget, "TabSheet9");
    SetHint(page, QStringLiteral("Generate by one line"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* head = new QHBoxLayout;
    head->addWidget(Named(new QLabel(QStringLiteral("Generate by Wheel:"), page), "Label7"));
    head->addStretch();
    RzButton44 = Named(new QPushButton(QStringLiteral("Clear"), page), "RzButton44");
    platform::FitToCaption(RzButton44);
    connect(RzButton44, &QPushButton::clicked, this, &TNumberPanel::RzButton44Click);
    head->addWidget(RzButton44);
    layout->addLayout(head);
    auto* rule = Named(new QFrame(page), "Panel4");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    // Created from 9 down to 0, the order "All" walks them in.
    for (int digit = 9; digit >= 0; --digit) {
        // Wheel tags are 51 plus the digit, that is 51 to 60, so they never clash with the
        // position tags 1 to 40.
        auto* button = new platform::TRzButton(QString::number(digit), 51 + digit, page);
        button->setObjectName(QStringLiteral("RzButtonOL_%1").arg(digit));
        button->setFixedSize(23, 21);
        connect(button, &QPushButton::clicked, this, [this, button] { WheelDigitClick(button); });
        // WheelButtons is indexed by digit, whatever the order of creation.
        WheelButtons[digit] = button;
    }
    // The buttons are laid out in ascending order, 0 to 9, although they were created in
    // descending order.
    for (int digit = 0; digit < 10; ++digit) row->addWidget(WheelButtons[digit]);
    row->addStretch();
    RzBitBtn18 = Named(new QPushButton(QStringLiteral("All"), page), "RzBitBtn18");
    platform::FitToCaption(RzBitBtn18);
    connect(RzBitBtn18, &QPushButton::clicked, this, &TNumberPanel::RzBitBtn18Click);
    row->addWidget(RzBitBtn18);
    layout->addLayout(row);
    MemInfoBOX = InfoMemo(page, "MemInfoBOX");
    layout->addWidget(MemInfoBOX);
    auto* randomRow = new QHBoxLayout;
    randomRow->addWidget(Named(new QLabel(QStringLiteral("Random Count:"), page), "Label8"));
    randomRzComboBox = Named(new QComboBox(page), "randomRzComboBox");
    for (const char* count : {"1", "5", "10", "20", "50", "100", "200"})
        randomRzComboBox->addItem(QString::fromLatin1(count));
    // Index 1 makes "5" the default random count.
    randomRzComboBox->setCurrentIndex(1);
    randomRow->addWidget(randomRzComboBox);
    RzButton85 = Named(new QPushButton(QStringLiteral("Generate"), page), "RzButton85");
    platform::FitToCaption(RzButton85);
    connect(RzButton85, &QPushButton::clicked, this, &TNumberPanel::RzButton85Click);
    randomRow->addWidget(RzButton85);
    randomRow->addStretch();
    layout->addLayout(randomRow);
    randomRzListBox = Named(new QListWidget(page), "randomRzListBox");
    layout->addWidget(randomRzListBox, 1);
    return page;
}

QWidget* TNumberPanel::BuildSumPage() {
    auto* page = Named(new QWidget, "TabSheet1");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Named(new QLabel(QStringLiteral("[ Numbers SUM]"), page), "Label9"));
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // There are 37 boxes for the sums 0 to 36, tagged sum plus one. They are laid out seven to a
    // row, so sum 15 lands at row 2, column 1, and the last row holds only 35 and 36.
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new platform::TRzCheckBox(QString::number(sum), sum + 1, page);
        box->setObjectName(QStringLiteral("sumChecked%1").arg(sum));
        // Code that ticks a box runs the click handler as well, as "Cheked All" needs.
        connect(box, &QCheckBox::toggled, this, &TNumberPanel::sumChecked0Click);
        SumCheckBoxes[sum] = box;
        grid->addWidget(box, sum / 7, sum % 7);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    sumchekedRzBitBtn = Named(new QPushButton(QStringLiteral("Cheked All"), page), "sumchekedRzBitBtn");
    sumclearRzBitBtn = Named(new QPushButton(QStringLiteral("Clear All"), page), "sumclearRzBitBtn");
    // Its drop-down menu is attached later, in BuildSumMenu.
    RzMenuButton1 = Named(new QPushButton(QStringLiteral("Default"), page), "RzMenuButton1");
    assistantRzBitBtn2 = Named(new QPushButton(QStringLiteral("Assistant"), page), "assistantRzBitBtn2");
    connect(sumchekedRzBitBtn, &QPushButton::clicked, this, &TNumberPanel::sumchekedRzBitBtnClick);
    connect(sumclearRzBitBtn, &QPushButton::clicked, this, &TNumberPanel::sumclearRzBitBtnClick);
    // Position 0 opens the assistant for the number sum rather than for a digit.
    connect(assistantRzBitBtn2, &QPushButton::clicked, this, [this] { OpenFilterAssistant(0); });
    for (QPushButton* button : {sumchekedRzBitBtn, sumclearRzBitBtn, RzMenuButton1, assistantRzBitBtn2}) {
        platform::FitToCaption(button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    sumRzMemo = InfoMemo(page, "sumRzMemo");
    layout->addWidget(sumRzMemo);
    return page;
}
