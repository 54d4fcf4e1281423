/*
 * Builds the main window: menus, a two-row tool bar, the number panel beside a splitter holding
 * the filter and ticket panels, a bottom bar and a status bar. The panels only reach each other
 * through the connections made here. Menu and tool-bar entries come from tables that name member
 * handlers, and an entry without a name or button stands for a separator. Start-up loading runs on
 * the first show, and messages raised during it are queued and shown once the window is up. A
 * failed start closes the program with exit code 1 and saves no settings. Hints from every control
 * reach the status bar through an application-wide event filter and the StatusTip event.
 */
#include "app/U_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/U_ticketpanel.h"
#include "app/tool_bar_icons.h"
#include "app/tool_bar_rows.h"
#include "core/conditions/conditions.h"
#include "filter_editing/U_filterpanel.h"
#include "filtering/U_filterrepform.h"
#include "filtering/U_startfiltering.h"
#include "generation/U_numberpanel.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/current_history.h"
#include "statistics/U_predictionform.h"
#include "statistics/U_statisticform.h"

using platform::Named;
using platform::SetHint;

// Points at the one main window; the constructor sets it, and the destructor clears it only while
// it still points at that window.
TfrmMaim* frmMaim = nullptr;

TfrmMaim::TfrmMaim(QWidget* owner) : QMainWindow(owner) {
    // Set before the panels are built, so anything they run through frmMaim during construction
    // already sees this window.
    frmMaim = this;
    setObjectName(QStringLiteral("frmMaim"));
    setWindowTitle(QStringLiteral("Tandrel Generator"));
    resize(798, 568);

    // Menus come first because the filter panel is handed Filters1 and the ticket panel MnuView,
    // and both must already exist.
    BuildMenus();
    BuildToolBar();

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* middle = new QHBoxLayout;
    // The number panel is created before the filter panel because the filter panel takes its
    // ComboDrawndata.
    RzPanel4 = new TNumberPanel(central);
    middle->addWidget(RzPanel4);
    RzSplitter = Named(new QSplitter(Qt::Horizontal, central), "RzSplitter");
    RzPanel2 = new TFilterPanel(Filters1, RzPanel4->ComboDrawndata, RzSplitter);
    RzPanel3 = new TTicketPanel(MnuView, RzSplitter);
    RzSplitter->addWidget(RzPanel2);
    RzSplitter->addWidget(RzPanel3);
    // Index 1 is the ticket panel, so width gained on resize goes to it and the filter panel keeps
    // its width.
    RzSplitter->setStretchFactor(1, 1);
    // First split, before any data is loaded; showEvent repeats it once the ticket grid's columns
    // are known.
    NarrowTicketPanel();
    middle->addWidget(RzSplitter, 1);
    outer->addLayout(middle, 1);
    outer->addWidget(BuildBottomBar());
    setCentralWidget(central);
    BuildStatusBar();

    // activated fires only on a user's choice and not on setCurrentIndex, so filling the combo in
    // code does not run ComboDrawndataChange.
    connect(RzPanel4->ComboDrawndata, &QComboBox::activated, this, [this] { ComboDrawndataChange(); });
    connect(RzPanel4->RzButton50, &QPushButton::clicked, this, &TfrmMaim::EditDraingsClick);
    // A new ticket file restarts the ticket panel's paging.
    connect(RzPanel4, &TNumberPanel::TicketFileChanged, RzPanel3, &TTicketPanel::RestartTicketPages);
    connect(RzPanel3, &TTicketPanel::TicketColumnEntered, RzPanel2, &TFilterPanel::DBGridEhTicketsColEnter);
    // Given as a function rather than a string, so the panel reads the link current at each call,
    // including one loaded from the settings later.
    RzPanel2->VideoTutorialAddress = [this] { return WatchVideoTutorialurl; };
    connect(RzBitBtn1, &QPushButton::clicked, this, &TfrmMaim::BitBtnPrintClick);
    // The play button belongs to the ticket panel and is found by its object name.
    connect(RzPanel3->findChild<QPushButton*>(QStringLiteral("playRzBitBtn")), &QPushButton::clicked, this,
            &TfrmMaim::playRzBitBtnClick);
    // These look up actions that the panels added to MnuView and to their pop-ups, so they run
    // only after both panels exist.
    WireGenerationCommands();
    WireFilteringCommands();
    // Every control's hint, or its absence, reaches the status bar when the mouse enters it.
    qApp->installEventFilter(this);

    // Start on page 1 with no statistics window marked open.
    g_iCurrentPage = 1;
    g_bStatisticFormOpen = false;
}

TfrmMaim::~TfrmMaim() {
    // Without this, the application would keep calling eventFilter on a destroyed window.
    qApp->removeEventFilter(this);
    if (frmMaim == this) frmMaim = nullptr;
}

namespace {
using Handler = TfrmMaim::Handler;
// A null name is what AddMenu tests to add a separator.
const TfrmMaim::MenuItem kSeparator{nullptr, nullptr, QKeySequence(), nullptr};
}  // namespace

// Adds a menu to the menu bar and creates each item with the menu as parent and an object name, so
// callers can fetch items back with findChild.
QMenu* TfrmMaim::AddMenu(const char* name, const char* caption, std::initializer_list<MenuItem> items) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItem& item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction* action = Named(new QAction(QString::fromLatin1(item.caption), menu), item.name);
        action->setShortcut(item.shortcut);
        // A null handler leaves the item shown but inert, as with "System Set".
        if (item.handler) connect(action, &QAction::triggered, this, item.handler);
        menu->addAction(action);
    }
    return menu;
}

// AddMenu returns only the menu, so the action members are fetched back by object name after each
// call.
void TfrmMaim::BuildMenus() {
    // Combines both modifiers with the key; Qt::Key_S gives Ctrl+Alt+S for "Select Lottery".
    const auto ctrlAlt = [](Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::ALT | key); };
    MnuDemo = AddMenu("MnuDemo", "File",
                      {
                          {"MnuWelcome", "Select Lottery", ctrlAlt(Qt::Key_S), &TfrmMaim::MnuWelcomeClick},
                          {"EditDraings", "Edit Drawings", ctrlAlt(Qt::Key_E), &TfrmMaim::EditDraingsClick},
                          {"DrawingsUpdate2", "Drawings Update", QKeySequence(Qt::CTRL | Qt::Key_U),
                           &TfrmMaim::DrawingsUpdate2Click},
                          kSeparator,
                          // Runs the load like its namesake on the tool bar.
                          {"MnuCustomFraming", "Load Project", {}, &TfrmMaim::BtnOpenClick},
                          {"MnuWidgets", "Save Project", {}, &TfrmMaim::BtnSaveClick},
                          kSeparator,
                          {"MnuExit", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4), &TfrmMaim::BtnExitClick},
                      });
    // findChild finds the action because AddMenu created it with the menu as parent.
    MnuWelcome = MnuDemo->findChild<QAction*>(QStringLiteral("MnuWelcome"));
    EditDraings = MnuDemo->findChild<QAction*>(QStringLiteral("EditDraings"));
    DrawingsUpdate2 = MnuDemo->findChild<QAction*>(QStringLiteral("DrawingsUpdate2"));
    MnuExit = MnuDemo->findChild<QAction*>(QStringLiteral("MnuExit"));
    StatCharts1 = AddMenu(
        "StatCharts1", "Statistics",
        {
            {"ComprehensiveAnalyze1", "Base", QKeySequence(Qt::CTRL | Qt::Key_A),
             &TfrmMaim::ComprehensiveAnalyze1Click},
            {"DrawingsDistributing1", "Drawings Distributing", {}, &TfrmMaim::DrawingsDistributing1Click},
            {"DrawingsNumber1", "Drawings", {}, &TfrmMaim::DrawingsNumber1Click},
            kSeparator,
            {"HotColdAnalyze1", "Hot-Cold", {}, &TfrmMaim::HotColdAnalyze1Click},
            {"OddEvenAnalyze1", "Odd-Even", {}, &TfrmMaim::OddEvenAnalyze1Click},
            {"BigSmallAnalyze1", "Low-High", {}, &TfrmMaim::BigSmallAnalyze1Click},
            {"BeJoinedAnalyze1", "Successive", {}, &TfrmMaim::BeJoinedAnalyze1Click},
            {"SumAnalyze1", "Sum", {}, &TfrmMaim::SumAnalyze1Click},
            {"ApartAnalyze1", "Distance", {}, &TfrmMaim::ApartAnalyze1Click},
            {"IntervalAnalyze1", "Range", {}, &TfrmMaim::IntervalAnalyze1Click},
            {"ACAnalyze1", "AC", {}, &TfrmMaim::ACAnalyze1Click},
            {"ResidueAnalyze1", "Divided", {}, &TfrmMaim::ResidueAnalyze1Click},
            {"MultipleAnalyze1", "Multiple", {}, &TfrmMaim::MultipleAnalyze1Click},
            kSeparator,
            {"SameTheTimeAppearCountAnalyze1",
             "Locked Number",
             {},
             &TfrmMaim::SameTheTimeAppearCountAnalyze1Click},
            {"DraingsAnalyze1", "Prior Drawing", {}, &TfrmMaim::DraingsAnalyze1Click},
            kSeparator,
            {"ChartGraph1", "Chart/Graph", {}, &TfrmMaim::ChartGraph1Click},
            {"HitsSkip1", "Hits && Skip", {}, &TfrmMaim::HitsSkip1Click},
        });
    // The filter panel fills the filter menu and the ticket panel the ticket commands.
    Filters1 = AddMenu("Filters1", "&Filters(&F)", {});
    // The ticket menu starts with "Prediction" and a separator; the ticket panel adds its own
    // commands after them.
    MnuView = AddMenu("MnuView", "&Tickets(&T)",
                      {{"Prediction1", "Prediction", {}, &TfrmMaim::BttPredictionClick}, kSeparator});
    Prediction1 = MnuView->findChild<QAction*>(QStringLiteral("Prediction1"));
    // "System Set" has no handler.
    System1 = AddMenu("System1", "&System(S)",
                      {
                          {"DisplaySet1", "System Set", {}, nullptr},
                          kSeparator,
                          {"Notepad1", "Notepad...", {}, &TfrmMaim::Notepad1Click},
                          {"calculatorcounter1", "Counter...", {}, &TfrmMaim::calculatorcounter1Click},
                      });
    Help1 =
        AddMenu("Help1", "&Help(H)",
                {
                    {"Manual1", "Watch Video Tutorial", QKeySequence(Qt::Key_F1), &TfrmMaim::Manual1Click},
                    {"DrawingsUpdate1", "Subscribe to my Youtube Channel", QKeySequence(Qt::Key_F4),
                     &TfrmMaim::DrawingsUpdate1Click},
                    kSeparator,
                    {"Share1", "Share", {}, &TfrmMaim::Share1Click},
                    {"VisitUsBlog1", "Visit Us Blog", {}, &TfrmMaim::VisitUsBlog1Click},
                    {"VisitUsOnFacebook1", "Visit Us On Facebook", {}, &TfrmMaim::VisitUsOnFacebook1Click},
                    {"VisitUsOnTwitter1", "Visit Us On Twitter", {}, &TfrmMaim::VisitUsOnTwitter1Click},
                    {"CheckUpdate1", "Check Update", {}, &TfrmMaim::CheckUpdate1Click},
                    kSeparator,
                    {"VisitHomepage1", "Visit Homepage", {}, &TfrmMaim::VisitHomepage1Click},
                    kSeparator,
                    {"ContactUs1", "Contact Us", {}, &TfrmMaim::ContactUs1Click},
                    {"SubmitBug1", "Submit Bug...", {}, &TfrmMaim::SubmitBug1Click},
                    {"About1", "About...", {}, &TfrmMaim::About1Click},
                });
}

// Runs after the filter panel has filled Filters1, so the separator and the command end up last.
void TfrmMaim::WireFilteringCommands() {
    // "Started Filtering..." closes the filter menu that the filter panel filled.
    Filters1->addSeparator();
    FilteringNow2 = Named(new QAction(QStringLiteral("Started Filtering..."), this), "FilteringNow2");
    connect(FilteringNow2, &QAction::triggered, this, &TfrmMaim::BitBtnFilteringClick);
    Filters1->addAction(FilteringNow2);
    // The filter grids' pop-up ends with the run and its report.
    QMenu* popup = RzPanel2->PopupMenu2;
    popup->addSeparator();
    // addAction returns an action owned by the pop-up; Named sets its object name and returns it,
    // so connect can take it directly.
    connect(Named(popup->addAction(QStringLiteral("Start Filtering...")), "StartFiltering1"),
            &QAction::triggered, this, &TfrmMaim::BitBtnFilteringClick);
    popup->addSeparator();
    connect(Named(popup->addAction(QStringLiteral("Filters Report")), "FiltersReport1"), &QAction::triggered,
            this, &TfrmMaim::ShowLastFilteringReport1Click);
}

// Anchors on actions the ticket panel created: CheckWinning1 and DeleteTag2 in MnuView and
// StatNumbersCont1 in its pop-up. In Qt, insertAction with a null anchor appends at the end.
void TfrmMaim::WireGenerationCommands() {
    // "Tickets Generate " stands between "Prediction" and the ticket panel's "Check Winning".
    QAction* firstTicketCommand = MnuView->findChild<QAction*>(QStringLiteral("CheckWinning1"));
    auto* buildTickets1 = Named(new QAction(QStringLiteral("Tickets Generate "), MnuView), "buildTickets1");
    buildTickets1->setShortcut(QKeySequence(Qt::Key_F9));
    connect(buildTickets1, &QAction::triggered, RzPanel4, &TNumberPanel::BitBtnBuildClick);
    // The action goes in first and the separator after it, both before the anchor, which gives
    // "Tickets Generate ", separator, "Check Winning".
    MnuView->insertAction(firstTicketCommand, buildTickets1);
    MnuView->insertSeparator(firstTicketCommand);
    // "Add Bouns Number" stands before the delete commands, between separators.
    QAction* deleteCommand = MnuView->findChild<QAction*>(QStringLiteral("DeleteTag2"));
    auto* addBouns = Named(new QAction(QStringLiteral("Add Bouns Number"), MnuView), "AddBounsNumber1");
    connect(addBouns, &QAction::triggered, RzPanel4, &TNumberPanel::AddBonusNumber1Click);
    MnuView->insertAction(deleteCommand, addBouns);
    MnuView->insertSeparator(deleteCommand);
    // "Add Bonus Number" follows "Copy Selected..." in the ticket grid's pop-up.
    QMenu* popup = RzPanel3->PopupMenu3;
    auto* addBonus = Named(new QAction(QStringLiteral("Add Bonus Number"), popup), "AddBonusNumber1");
    connect(addBonus, &QAction::triggered, RzPanel4, &TNumberPanel::AddBonusNumber1Click);
    popup->insertAction(popup->findChild<QAction*>(QStringLiteral("StatNumbersCont1")), addBonus);
    // After each generation the reduction combo and its label are enabled and the combo resets to
    // its first entry.
    connect(RzPanel4, &TNumberPanel::TicketsGenerated, this, [this] {
        RzPanel3->wrgRzComboBox->setEnabled(true);
        RzPanel3->wrgLabel->setEnabled(true);
        RzPanel3->wrgRzComboBox->setCurrentIndex(0);
    });
}

// Passes -1 instead of a page index. The menu handlers below pass 0 to 15 in Statistics-menu
// order, except "Chart/Graph", which runs the chart instead, so "Hits & Skip" gets 15.
void TfrmMaim::BtnInsertImageClick() { ShowStatisticsPage(this, -1); }
void TfrmMaim::ComprehensiveAnalyze1Click() { ShowStatisticsPage(this, 0); }
void TfrmMaim::DrawingsDistributing1Click() { ShowStatisticsPage(this, 1); }
void TfrmMaim::DrawingsNumber1Click() { ShowStatisticsPage(this, 2); }
void TfrmMaim::HotColdAnalyze1Click() { ShowStatisticsPage(this, 3); }
void TfrmMaim::OddEvenAnalyze1Click() { ShowStatisticsPage(this, 4); }
void TfrmMaim::BigSmallAnalyze1Click() { ShowStatisticsPage(this, 5); }
void TfrmMaim::BeJoinedAnalyze1Click() { ShowStatisticsPage(this, 6); }
void TfrmMaim::SumAnalyze1Click() { ShowStatisticsPage(this, 7); }
void TfrmMaim::ApartAnalyze1Click() { ShowStatisticsPage(this, 8); }
void TfrmMaim::IntervalAnalyze1Click() { ShowStatisticsPage(this, 9); }
void TfrmMaim::ACAnalyze1Click() { ShowStatisticsPage(this, 10); }
void TfrmMaim::ResidueAnalyze1Click() { ShowStatisticsPage(this, 11); }
void TfrmMaim::MultipleAnalyze1Click() { ShowStatisticsPage(this, 12); }
void TfrmMaim::SameTheTimeAppearCountAnalyze1Click() { ShowStatisticsPage(this, 13); }
void TfrmMaim::DraingsAnalyze1Click() { ShowStatisticsPage(this, 14); }
void TfrmMaim::HitsSkip1Click() { ShowStatisticsPage(this, 15); }
void TfrmMaim::ChartGraph1Click() { RunStatisticsChart(this); }

// A table drives the tool bar. Each entry's button field points at a member, which receives the
// created button.
void TfrmMaim::BuildToolBar() {
    TbrMain = Named(new QToolBar(this), "TbrMain");
    TbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TbrMain->setMovable(false);
    addToolBar(TbrMain);
    const struct {
        QToolButton** button;  // nullptr: a separator between groups
        const char* name;
        const char* caption;
        const char* hint;
        Handler handler;
    } buttons[] = {
        {&BtnNew, "BtnNew", "Visit Zelquor Home Page", nullptr, &TfrmMaim::BtnNewClick},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {&BtnJumptoLine, "BtnJumptoLine", "Drawings", "Edit Drawings", &TfrmMaim::EditDraingsClick},
        {&BttPrediction, "BttPrediction", "Prediction", nullptr, &TfrmMaim::BttPredictionClick},
        {&BtnInsertImage, "BtnInsertImage", "Statistics", "Statistic Drawings",
         &TfrmMaim::BtnInsertImageClick},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {&BtnOpen, "BtnOpen", "Load Project", nullptr, &TfrmMaim::BtnOpenClick},
        {&BtnSave, "BtnSave", "Save Project", "Save Project As", &TfrmMaim::BtnSaveClick},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {&BtnOK, "BtnOK", "Check Win", "Check Winnings", &TfrmMaim::BtnOKClick},
        {&BtnVideo, "BtnVideo", "Video", nullptr, &TfrmMaim::BtnVideoClick},
        {&BtnPrint, "BtnPrint", "Print", "Print Tickets", &TfrmMaim::BitBtnPrintClick},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {&onlineToolButton, "onlineToolButton", "Online", "Onlline Help", &TfrmMaim::onlineToolButtonClick},
        {&BtnInternet, "BtnInternet", "Home", "Home Page", &TfrmMaim::BtnInternetClick},
        // Runs the command of its namesake in the Help menu.
        {&RzToolButton3, "RzToolButton3", "Video Tutorial", nullptr, &TfrmMaim::Manual1Click},
        {&RzToolButton1, "RzToolButton1", "Subscribe Youtube Channel", nullptr,
         &TfrmMaim::RzToolButton1Click},
        {&RzToolButton2, "RzToolButton2", "Morvane", "Morvane", &TfrmMaim::RzToolButton2Click},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {&BtnExit, "BtnExit", "Exit", "Exit Program", &TfrmMaim::BtnExitClick},
    };
    // In one row, the window at its first size would hide half the buttons; in the form's small
    // size two rows hold them all.
    auto* rows = Named(new ToolBarRows(TbrMain), "TbrMainRows");
    QFont small = rows->font();
    // Caps the font at 8 points and keeps smaller ones: a 9-point default becomes 8, while 7.5
    // stays 7.5.
    small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
    rows->setFont(small);
    for (const auto& b : buttons) {
        if (!b.button) {
            rows->AddSeparator();
            continue;
        }
        auto* button = Named(new QToolButton(rows), b.name);
        button->setText(QString::fromLatin1(b.caption));
        button->setAutoRaise(true);
        // A button without a hint gets none, so the event filter empties the status pane when the
        // mouse enters it.
        if (b.hint) SetHint(button, QString::fromLatin1(b.hint));
        connect(button, &QToolButton::clicked, this, b.handler);
        rows->AddButton(button);
        *b.button = button;
    }
    TbrMain->addWidget(rows);
    // Runs after every button is in place on the tool bar.
    ApplyToolBarIcons(TbrMain);
}

// Stops without opening the window when CurrentHistoryReads returns false; otherwise the window's
// four texts go to the number panel when it closes.
void TfrmMaim::BttPredictionClick() {
    if (!CurrentHistoryReads(this)) return;
    // The four texts are handed to the number panel in their array order.
    platform::ShowModalWindow(PredictionForm, this, [this](const std::array<std::string, 4>& texts) {
        RzPanel4->ApplySelectedNumbers(texts[0], texts[1], texts[2], texts[3]);
    });
}

// Moves widgets owned by the number and ticket panels into this bar; adding them to its layout
// reparents them to the bar.
QWidget* TfrmMaim::BuildBottomBar() {
    auto* bar = Named(new QWidget(this), "RzPanel1");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    ComboRight = Named(new QComboBox(bar), "ComboRight");
    ComboRight->setEditable(true);
    // Editable, so the user can type text other than AND or OR.
    ComboRight->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    BitBtnFiltering = Named(new QPushButton(QStringLiteral("Start Filtering  >>"), bar), "BitBtnFiltering");
    connect(BitBtnFiltering, &QPushButton::clicked, this, &TfrmMaim::BitBtnFilteringClick);
    layout->addWidget(RzPanel4->sdtRzComboBox);
    layout->addWidget(RzPanel4->BitBtnBuild);
    // The counters, one above the other, take the free width and never ask for more: a grown
    // count must not widen the window, and side by side they would not fit the bar.
    auto* counters = new QVBoxLayout;
    counters->setSpacing(0);
    for (QLabel* counter : {RzPanel3->LabelTotal, RzPanel3->LabelPage}) {
        counter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The minimum width is fixed at the label's width with its first text; the Ignored policy
        // stops it from asking for more as counts grow.
        counter->setMinimumWidth(counter->sizeHint().width());
        counters->addWidget(counter);
    }
    layout->addLayout(counters, 1);
    layout->addWidget(new QLabel(QStringLiteral("Logical Condition:"), bar));
    layout->addWidget(ComboRight);
    layout->addWidget(BitBtnFiltering);
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Check Winning"), bar), "RzBitBtn1");
    SetHint(RzBitBtn1, QStringLiteral("Click Here Print Tickets Now"));
    layout->addWidget(RzBitBtn1);
    // Sized once their captions are set.
    for (QPushButton* button : {RzPanel4->BitBtnBuild, BitBtnFiltering, RzBitBtn1})
        platform::FitToCaption(button);
    ComboRight->setFixedWidth(56);
    return bar;
}

// The field pane takes the free width, with a 297-pixel pane and a 122-pixel clock at the right.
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
    // Called once now, so the clock shows the time before the first timeout a second later.
    tick();
    clock->start(1000);
}

namespace {
// The hint that applies to `widget`: its own, or that of the nearest control around it.
QString HintOf(const QWidget* widget, const QWidget* window) {
    // Stops at the window, so the window's own tip is never used. A label without a tip inside a
    // box that has one shows the box's tip.
    for (; widget && widget != window; widget = widget->parentWidget())
        if (!widget->statusTip().isEmpty()) return widget->statusTip();
    return QString();
}
}  // namespace

bool TfrmMaim::eventFilter(QObject* watched, QEvent* e) {
    // Qt reports only hints that exist; a control without one must empty the pane too.
    if (e->type() == QEvent::Enter && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Widgets of dialogs and other windows have their own window(), so they leave this status
        // bar alone.
        if (widget->window() == this) ShowApplicationHint(HintOf(widget, this));
    }
    return QMainWindow::eventFilter(watched, e);
}

bool TfrmMaim::event(QEvent* e) {
    // Qt reports the hint of the control under the mouse as a status tip.
    if (e->type() == QEvent::StatusTip) {
        // QMainWindow would show the tip as a temporary status-bar message; returning true keeps
        // it in RzFieldStatus only.
        ShowApplicationHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TfrmMaim::ShowApplicationHint(const QString& hint) { RzFieldStatus->setText(hint); }

// Start-up runs on the first show only, guarded by shown_; later shows skip it.
void TfrmMaim::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (shown_) return;
    shown_ = true;
    // Centres the window on its screen. With an available area of 0,0 to 1920×1040 and a 798×568
    // window, (959,519) minus (398,283) moves it to (561,236).
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    try {
        // Only std::exception failures are caught here.
        FormShow();
    } catch (const std::exception& failure) {
        // Closing would save the settings of a start that did not complete over the good ones.
        startFailed_ = true;
        startMessages_.push_back(
            platform::ToQString(std::string(failure.what()) + "\nThe program cannot start."));
    }
    // From here on, TellOfSettings shows its messages at once instead of queuing them.
    starting_ = false;
    // The ticket grid's columns now fit the page shown.
    NarrowTicketPanel();
    // The window is not on the screen before this handler returns, and the loop runs after it.
    if (!startMessages_.empty()) QTimer::singleShot(0, this, &TfrmMaim::ShowStartMessages);
}

// During start-up the message is queued; later it opens a warning box right away.
void TfrmMaim::TellOfSettings(const QString& text) {
    if (starting_)
        startMessages_.push_back(text);
    else
        platform::MessageBox(this, text, platform::ApplicationTitle(), platform::Buttons::Ok,
                             platform::Icon::Warning);
}

void TfrmMaim::ShowStartMessages() {
    // std::exchange takes the queue and leaves it empty, so the loop runs over a vector that
    // nothing called during a message box can change.
    for (const QString& text : std::exchange(startMessages_, {}))
        platform::MessageBox(this, text, platform::ApplicationTitle(), platform::Buttons::Ok,
                             startFailed_ ? platform::Icon::Error : platform::Icon::Warning);
    // After a failed start, the window closes and the event loop ends with code 1; closeEvent
    // skips saving because startFailed_ is set.
    if (!startFailed_) return;
    close();
    QCoreApplication::exit(1);
}

void TfrmMaim::NarrowTicketPanel() {
    // The ticket panel starts as narrow as its grid allows; the filter names get the rest.
    RzSplitter->setSizes({4 * RzPanel3->minimumSizeHint().width(), RzPanel3->minimumSizeHint().width()});
}

// Binds the ticket rows first, then the filter rows, against the data module.
void TfrmMaim::BindDataModule() {
    RzPanel3->BindTicketRows();
    RzPanel2->BindFilterRows(*DataMod);
}

// The ticket and filter queries open before the lottery and current settings load, and the filter
// page and the labels are refreshed only after that.
void TfrmMaim::FormShow() {
    DataMod->QueTickets.Open();
    DataMod->QueFilters.Open();
    LoadLotterySettings();
    LoadCurrentSettings();
    RzPanel2->RzPageControl2Change();
    // A Pick 4 game shows four position labels, otherwise three, each titled by its 1-based
    // number.
    const int labels = RzPanel4->IsPick4GameShown() ? 4 : 3;
    for (int i = 0; i < labels; ++i)
        RzPanel4->PositionLabels[i]->setText(QStringLiteral("Positon %1:").arg(i + 1));
    RzPanel4->ShowSelectedNumbersInfo();
}

void TfrmMaim::closeEvent(QCloseEvent* e) {
    // Saving is skipped after a failed start; RunGuarded wraps FormClose, and the close goes on
    // either way.
    if (!startFailed_) platform::RunGuarded(this, [&] { FormClose(); });
    QMainWindow::closeEvent(e);
}

// Closing only saves the current settings.
void TfrmMaim::FormClose() { SaveCurrentSettings(); }

void TfrmMaim::BtnExitClick() { close(); }

// Gathers the controls and callbacks the run needs into one host, so StartFiltering works without
// knowing the panels. The three filter grids are passed in that fixed order.
void TfrmMaim::BitBtnFilteringClick() {
    FilteringCommandHost host;
    host.owner = this;
    host.ComboRight = ComboRight;
    host.filterGrids = {RzPanel2->DBGridEhFBase, RzPanel2->DBGridEhAdv1, RzPanel2->DBGridEhAdv2};
    host.CheckedFilters = &CheckedFilters;
    host.LabelPage = RzPanel3->LabelPage;
    host.LabelTotal = RzPanel3->LabelTotal;
    host.RestartTicketPages = [this] { RzPanel3->RestartTicketPages(); };
    host.DeleteFilteredOutLines = [this] { RzPanel3->DeleteTagX1Click(); };
    host.EnableReduction = [this] {
        RzPanel3->wrgRzComboBox->setEnabled(true);
        RzPanel3->wrgLabel->setEnabled(true);
    };
    StartFiltering(host);
}

// The leading :: calls the free function of the same name instead of recursing into this member.
void TfrmMaim::ShowLastFilteringReport1Click() { ::ShowLastFilteringReport1Click(); }
