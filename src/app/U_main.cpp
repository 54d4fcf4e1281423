#include "app/U_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/U_datamod.h"
#include "app/U_globals.h"
#include "assistant/assistant_globals.h"
#include "core/conditions/conditions.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"

using platform::Named;
using platform::SetHint;

TfrmMaim* frmMaim = nullptr;

namespace {
constexpr int kGridBackground = 14286847;  // $D9FFFF
}

TfrmMaim::TfrmMaim(QWidget* owner) : QMainWindow(owner) {
    frmMaim = this;
    setObjectName(QStringLiteral("frmMaim"));
    setWindowTitle(QStringLiteral("Tandrel Generator"));
    resize(798, 568);

    BuildMenus();
    BuildToolBar();

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildNumberPanel());
    RzSplitter = Named(new QSplitter(Qt::Horizontal, central), "RzSplitter");
    RzSplitter->addWidget(BuildFilterPanel());
    RzSplitter->addWidget(BuildTicketPanel());
    RzSplitter->setStretchFactor(1, 1);
    middle->addWidget(RzSplitter, 1);
    outer->addLayout(middle, 1);
    outer->addWidget(BuildBottomBar());
    setCentralWidget(central);
    BuildStatusBar();

    g_iCurrentPage = 1;
    g_bStatisticFormOpen = false;
}

TfrmMaim::~TfrmMaim() {
    if (frmMaim == this) frmMaim = nullptr;
}

void TfrmMaim::BuildMenus() {
    MnuFile = menuBar()->addMenu(QStringLiteral("File"));
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuExit = Named(new QAction(QStringLiteral("E&xit"), this), "MnuExit");
    MnuExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(MnuExit, &QAction::triggered, this, &TfrmMaim::BtnExitClick);
    MnuFile->addAction(MnuExit);
    menuBar()->addMenu(QStringLiteral("Statistics"));
    menuBar()->addMenu(QStringLiteral("&Filters(&F)"));
    MnuView = menuBar()->addMenu(QStringLiteral("&Tickets(&T)"));
    MnuView->setObjectName(QStringLiteral("MnuView"));
    menuBar()->addMenu(QStringLiteral("&System(S)"));
    menuBar()->addMenu(QStringLiteral("&Help(H)"));
}

void TfrmMaim::BuildToolBar() {
    TbrMain = Named(new QToolBar(this), "TbrMain");
    TbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TbrMain->setMovable(false);
    addToolBar(TbrMain);
    BtnExit = Named(new QToolButton(TbrMain), "BtnExit");
    BtnExit->setText(QStringLiteral("Exit"));
    SetHint(BtnExit, QStringLiteral("Exit Program"));
    connect(BtnExit, &QToolButton::clicked, this, &TfrmMaim::BtnExitClick);
    TbrMain->addWidget(BtnExit);
}

QWidget* TfrmMaim::BuildNumberPanel() {
    RzPanel4 = Named(new QWidget(this), "RzPanel4");
    auto* layout = new QVBoxLayout(RzPanel4);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* drawRow = new QHBoxLayout;
    ComboDrawndata = Named(new QComboBox(RzPanel4), "ComboDrawndata");
    ComboDrawndata->setMaxVisibleItems(15);
    SetHint(ComboDrawndata, QStringLiteral("Last Drawn Index"));
    connect(ComboDrawndata, &QComboBox::activated, this, [this] { ComboDrawndataChange(); });
    RzButton50 = Named(new QPushButton(QStringLiteral("Edit"), RzPanel4), "RzButton50");
    drawRow->addWidget(ComboDrawndata, 1);
    drawRow->addWidget(RzButton50);
    layout->addLayout(drawRow);

    LabelLotteryName = Named(new QLabel(QStringLiteral("Lottery  Name: "), RzPanel4), "LabelLotteryName");
    layout->addWidget(LabelLotteryName);

    GenRzPageControl = Named(new QTabWidget(RzPanel4), "GenRzPageControl");
    GenRzPageControl->addTab(BuildPositionPage(), QStringLiteral("Position"));
    GenRzPageControl->addTab(BuildWheelPage(), QStringLiteral("Wheel"));
    GenRzPageControl->addTab(BuildSumPage(), QStringLiteral("SUM"));
    layout->addWidget(GenRzPageControl, 1);

    ballsRzComboBox = Named(new QComboBox(RzPanel4), "ballsRzComboBox");
    ballsRzComboBox->addItems({QStringLiteral("Pick 3 Games"), QStringLiteral("Pick 4 Games")});
    layout->addWidget(ballsRzComboBox);
    return RzPanel4;
}

QWidget* TfrmMaim::BuildPositionPage() {
    static const char* const kClearNames[] = {"RzButton83", "RzButton43", "RzButton46", "RzButton49"};
    static const char* const kAllNames[] = {"charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"};
    static const char* const kInputNames[] = {"RzButton82", "RzButton42", "RzButton45", "RzButton48"};
    static const char* const kPresetNames[] = {"RzComboBox1", "RzComboBox2", "RzComboBox3", "RzComboBox4"};
    static const char* const kAssistantNames[] = {"gensteRzBitBtn", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17"};

    auto* page = Named(new QWidget, "TabSheet8");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addStretch();
    RzButton41 = Named(new QPushButton(QStringLiteral("Clear All"), page), "RzButton41");
    RzButton51 = Named(new QPushButton(QStringLiteral("Select All"), page), "RzButton51");
    connect(RzButton41, &QPushButton::clicked, this, &TfrmMaim::RzButton41Click);
    connect(RzButton51, &QPushButton::clicked, this, &TfrmMaim::SelectAllNumbers1Click);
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
        auto* heading = new QHBoxLayout;
        PositionLabels[i] = new QLabel(QStringLiteral("Position %1:").arg(position), row);
        PositionLabels[i]->setObjectName(QStringLiteral("Label%1").arg(position));
        heading->addWidget(PositionLabels[i], 1);
        AssistantButtons[i] = Named(new QPushButton(QStringLiteral("?"), row), kAssistantNames[i]);
        AssistantButtons[i]->setFixedWidth(28);
        heading->addWidget(AssistantButtons[i]);
        rowLayout->addLayout(heading);
        auto* digits = new QHBoxLayout;
        digits->setSpacing(1);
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
        commands->addWidget(PresetCombos[i], 1);
        commands->addWidget(InputButtons[i]);
        commands->addWidget(ClearButtons[i]);
        commands->addWidget(AllButtons[i]);
        rowLayout->addLayout(commands);
        layout->addWidget(row);
    }
    layout->addStretch();
    MemInfo = Named(new QPlainTextEdit(page), "MemInfo");
    MemInfo->setReadOnly(true);
    MemInfo->setFixedHeight(86);
    MemInfo->setStyleSheet(
        QStringLiteral("background: %1; color: %2;")
            .arg(platform::BgrToQColor(kGridBackground).name(), platform::BgrToQColor(kPickedColor).name()));
    SetHint(MemInfo, QStringLiteral("Selected Numbers Information"));
    layout->addWidget(MemInfo);
    return page;
}

QWidget* TfrmMaim::BuildWheelPage() {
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

QWidget* TfrmMaim::BuildSumPage() {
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
    connect(sumclearRzBitBtn, &QPushButton::clicked, this, &TfrmMaim::sumclearRzBitBtnClick);
    layout->addWidget(sumclearRzBitBtn);
    layout->addStretch();
    return page;
}

QWidget* TfrmMaim::BuildFilterPanel() {
    RzPanel2 = Named(new QWidget(this), "RzPanel2");
    auto* layout = new QVBoxLayout(RzPanel2);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* title = Named(new QLabel(QStringLiteral("  Setup 2: Filter."), RzPanel2), "RzPanel5");
    title->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    header->addWidget(title, 1);
    header->addWidget(Named(new QPushButton(QStringLiteral("Menu"), RzPanel2), "MenuButtonTwo"));
    layout->addLayout(header);

    RzPageControl2 = Named(new QTabWidget(RzPanel2), "RzPageControl2");
    auto makeGrid = [this](QWidget*& sheet, QTableView*& grid, const char* sheetName, const char* gridName,
                           const QString& caption) {
        sheet = Named(new QWidget, sheetName);
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(0, 0, 0, 0);
        grid = Named(new QTableView(sheet), gridName);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        sheetLayout->addWidget(grid);
        RzPageControl2->addTab(sheet, caption);
    };
    makeGrid(TabSheet4, DBGridEhFBase, "TabSheet4", "DBGridEhFBase", QStringLiteral("Base Filters"));
    makeGrid(TabSheet5, DBGridEhAdv1, "TabSheet5", "DBGridEhAdv1", QStringLiteral("Advanced Filters"));
    makeGrid(TabSheet6, DBGridEhAdv2, "TabSheet6", "DBGridEhAdv2", QStringLiteral("Advanced 2"));
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1})
        grid->setStyleSheet(
            QStringLiteral("background: %1;").arg(platform::BgrToQColor(kGridBackground).name()));
    connect(RzPageControl2, &QTabWidget::currentChanged, this, [this] { RzPageControl2Change(); });
    layout->addWidget(RzPageControl2, 1);
    return RzPanel2;
}

QWidget* TfrmMaim::BuildTicketPanel() {
    RzPanel3 = Named(new QWidget(this), "RzPanel3");
    auto* layout = new QVBoxLayout(RzPanel3);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* menuButton = Named(new QPushButton(QStringLiteral("Menu"), RzPanel3), "MenuButtonThree");
    header->addWidget(menuButton);
    header->addStretch();
    header->addWidget(Named(new QPushButton(QStringLiteral("Play Online"), RzPanel3), "playRzBitBtn"));
    header->addWidget(Named(new QPushButton(QStringLiteral("Print Tickets >>"), RzPanel3), "BitBtnPrint"));
    layout->addLayout(header);

    RzPageControl3 = Named(new QTabWidget(RzPanel3), "RzPageControl3");
    auto* sheet = Named(new QWidget, "TabSheet7");
    auto* sheetLayout = new QGridLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    DBGridEhTickets = Named(new QTableView(sheet), "DBGridEhTickets");
    DBGridEhTickets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhTickets->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhTickets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGridEhTickets->verticalHeader()->setVisible(false);
    DBGridEhTickets->setStyleSheet(
        QStringLiteral("QTableView { background: %1; color: %2; font-weight: bold; }"
                       "QHeaderView::section { color: navy; }")
            .arg(platform::BgrToQColor(kGridBackground).name(), platform::BgrToQColor(kPickedColor).name()));
    SetHint(DBGridEhTickets, QStringLiteral("Tickets"));
    sheetLayout->addWidget(DBGridEhTickets, 0, 0);
    Panel14 = Named(new QWidget(sheet), "Panel14");
    auto* buttons = new QVBoxLayout(Panel14);
    buttons->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(Panel14, 0, 1);

    auto* pager = new QHBoxLayout;
    BitBtnPrior = Named(new QPushButton(sheet), "BitBtnPrior");
    BitBtnNext = Named(new QPushButton(sheet), "BitBtnNext");
    BitBtnPrior->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtnNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(BitBtnPrior, &QPushButton::clicked, this, &TfrmMaim::BitBtnPriorClick);
    connect(BitBtnNext, &QPushButton::clicked, this, &TfrmMaim::BitBtnNextClick);
    pager->addWidget(BitBtnPrior);
    pager->addWidget(BitBtnNext);
    wrgLabel = Named(new QLabel(QStringLiteral("WRG (ver. 1.0) :"), sheet), "wrgLabel");
    wrgRzComboBox = Named(new QComboBox(sheet), "wrgRzComboBox");
    for (const char* item : {"100%", "80%", "50%", "30%", "20%", "10%", "5%"})
        wrgRzComboBox->addItem(QString::fromLatin1(item));
    for (QWidget* w : {static_cast<QWidget*>(wrgLabel), static_cast<QWidget*>(wrgRzComboBox)})
        SetHint(w, QStringLiteral("Wheel Reduction Guarantee"));
    connect(wrgRzComboBox, &QComboBox::activated, this, &TfrmMaim::wrgRzComboBoxChange);
    pager->addSpacing(12);
    pager->addWidget(wrgLabel);
    pager->addWidget(wrgRzComboBox);
    pager->addStretch();
    sheetLayout->addLayout(pager, 1, 0, 1, 2);
    RzPageControl3->addTab(sheet, QStringLiteral("Tickets   "));
    layout->addWidget(RzPageControl3, 1);

    BuildTicketCommands(sheet);
    connect(menuButton, &QPushButton::clicked, this, [this, menuButton] {
        PopupMenu3->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    });
    return RzPanel3;
}

QWidget* TfrmMaim::BuildBottomBar() {
    auto* bar = Named(new QWidget(this), "RzPanel1");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    sdtRzComboBox = Named(new QComboBox(bar), "sdtRzComboBox");
    BitBtnBuild = Named(new QPushButton(QStringLiteral("Generate Tickets >>"), bar), "BitBtnBuild");
    LabelTotal = Named(new QLabel(QStringLiteral("Total: 0 Tickets."), bar), "LabelTotal");
    LabelPage = Named(new QLabel(QStringLiteral("Total: 0 Page."), bar), "LabelPage");
    ComboRight = Named(new QComboBox(bar), "ComboRight");
    ComboRight->setEditable(true);
    ComboRight->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    BitBtnFiltering = Named(new QPushButton(QStringLiteral("Start Filtering  >>"), bar), "BitBtnFiltering");
    layout->addWidget(sdtRzComboBox);
    layout->addWidget(BitBtnBuild);
    layout->addWidget(LabelTotal);
    layout->addWidget(LabelPage);
    layout->addStretch();
    layout->addWidget(new QLabel(QStringLiteral("Logical Condition:"), bar));
    layout->addWidget(ComboRight);
    layout->addWidget(BitBtnFiltering);
    layout->addWidget(Named(new QPushButton(QStringLiteral("Check Winning"), bar), "RzBitBtn1"));
    return bar;
}

void TfrmMaim::BuildStatusBar() {
    auto* bar = Named(new QStatusBar(this), "RzStatusBar1");
    setStatusBar(bar);
    RzFieldStatus = Named(new QLabel(bar), "RzFieldStatus");
    RzGlyphStatus1 = Named(new QLabel(bar), "RzGlyphStatus1");
    RzGlyphStatus1->setFixedWidth(297);
    RzClockStatus1 = Named(new QLabel(bar), "RzClockStatus1");
    RzClockStatus1->setFixedWidth(122);
    bar->addWidget(RzFieldStatus, 1);
    bar->addPermanentWidget(RzGlyphStatus1);
    bar->addPermanentWidget(RzClockStatus1);
    auto* clock = new QTimer(this);
    auto tick = [this] {
        RzClockStatus1->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    };
    connect(clock, &QTimer::timeout, this, tick);
    tick();
    clock->start(1000);
}

bool TfrmMaim::event(QEvent* e) {
    // Qt reports the hint of the control under the mouse as a status tip.
    if (e->type() == QEvent::StatusTip) {
        ShowApplicationHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TfrmMaim::ShowApplicationHint(const QString& hint) { RzFieldStatus->setText(hint); }

void TfrmMaim::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shown_) return;
    shown_ = true;
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    try {
        FormShow();
    } catch (...) {
        platform::ShowCurrentException();
    }
}

void TfrmMaim::FormShow() {
    // The data module is created after this window, so the grids are bound here.
    DBGridEhTickets->setModel(DataMod->QueTickets.Model());
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2})
        grid->setModel(DataMod->QueFilters.Model());
    DataMod->QueTickets.Open();
    DataMod->QueFilters.Open();
    LoadLotterySettings();
    LoadCurrentSettings();
    RzPageControl2Change();
    const int labels = IsPick4GameShown() ? 4 : 3;
    for (int i = 0; i < labels; ++i) PositionLabels[i]->setText(QStringLiteral("Positon %1:").arg(i + 1));
    ShowSelectedNumbersInfo();
    g_sDefaultConditionValue.clear();
}

void TfrmMaim::closeEvent(QCloseEvent* e) {
    try {
        FormClose();
    } catch (...) {
        platform::ShowCurrentException();
    }
    QMainWindow::closeEvent(e);
}

void TfrmMaim::FormClose() { SaveCurrentSettings(); }

void TfrmMaim::BtnExitClick() { close(); }
