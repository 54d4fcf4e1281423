#include "app/U_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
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

#include "app/U_ticketpanel.h"
#include "core/common/file_util.h"
#include "core/conditions/conditions.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/assistant_globals.h"

using platform::Named;
using platform::SetHint;

TfrmMaim* frmMaim = nullptr;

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
    RzPanel4 = new TNumberPanel(central);
    middle->addWidget(RzPanel4);
    RzSplitter = Named(new QSplitter(Qt::Horizontal, central), "RzSplitter");
    RzPanel2 = new TFilterPanel(Filters1, RzPanel4->ComboDrawndata, RzSplitter);
    RzPanel3 = new TTicketPanel(MnuView, RzSplitter);
    RzSplitter->addWidget(RzPanel2);
    RzSplitter->addWidget(RzPanel3);
    RzSplitter->setStretchFactor(1, 1);
    // The ticket panel starts as narrow as its grid allows; the filter names get the rest.
    RzSplitter->setSizes({4 * RzPanel3->minimumSizeHint().width(), RzPanel3->minimumSizeHint().width()});
    middle->addWidget(RzSplitter, 1);
    outer->addLayout(middle, 1);
    outer->addWidget(BuildBottomBar());
    setCentralWidget(central);
    BuildStatusBar();

    connect(RzPanel4->ComboDrawndata, &QComboBox::activated, this, [this] { ComboDrawndataChange(); });
    connect(RzPanel4, &TNumberPanel::TicketFileChanged, RzPanel3, &TTicketPanel::RestartTicketPages);
    connect(BtnOK, &QToolButton::clicked, RzPanel3, &TTicketPanel::BtnOKClick);
    connect(BtnPrint, &QToolButton::clicked, RzPanel3, &TTicketPanel::BitBtnPrintClick);
    connect(RzBitBtn1, &QPushButton::clicked, RzPanel3, &TTicketPanel::BitBtnPrintClick);
    // Every control's hint, or its absence, reaches the status bar when the mouse enters it.
    qApp->installEventFilter(this);

    g_iCurrentPage = 1;
    g_bStatisticFormOpen = false;
}

TfrmMaim::~TfrmMaim() {
    qApp->removeEventFilter(this);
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
    Filters1 = menuBar()->addMenu(QStringLiteral("&Filters(&F)"));
    Filters1->setObjectName(QStringLiteral("Filters1"));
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
    BtnOK = Named(new QToolButton(TbrMain), "BtnOK");
    BtnOK->setText(QStringLiteral("Check Win"));
    SetHint(BtnOK, QStringLiteral("Check Winnings"));
    TbrMain->addWidget(BtnOK);
    BtnPrint = Named(new QToolButton(TbrMain), "BtnPrint");
    BtnPrint->setText(QStringLiteral("Print"));
    SetHint(BtnPrint, QStringLiteral("Print Tickets"));
    TbrMain->addWidget(BtnPrint);
    BtnExit = Named(new QToolButton(TbrMain), "BtnExit");
    BtnExit->setText(QStringLiteral("Exit"));
    SetHint(BtnExit, QStringLiteral("Exit Program"));
    connect(BtnExit, &QToolButton::clicked, this, &TfrmMaim::BtnExitClick);
    TbrMain->addWidget(BtnExit);
}

QWidget* TfrmMaim::BuildBottomBar() {
    auto* bar = Named(new QWidget(this), "RzPanel1");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    ComboRight = Named(new QComboBox(bar), "ComboRight");
    ComboRight->setEditable(true);
    ComboRight->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    BitBtnFiltering = Named(new QPushButton(QStringLiteral("Start Filtering  >>"), bar), "BitBtnFiltering");
    layout->addWidget(RzPanel4->sdtRzComboBox);
    layout->addWidget(RzPanel4->BitBtnBuild);
    // The counters take the free width and never ask for more: a grown count must not widen the window.
    for (QLabel* counter : {RzPanel3->LabelTotal, RzPanel3->LabelPage}) {
        counter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        counter->setMinimumWidth(counter->sizeHint().width());
        layout->addWidget(counter, 1);
    }
    layout->addWidget(new QLabel(QStringLiteral("Logical Condition:"), bar));
    layout->addWidget(ComboRight);
    layout->addWidget(BitBtnFiltering);
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Check Winning"), bar), "RzBitBtn1");
    SetHint(RzBitBtn1, QStringLiteral("Click Here Print Tickets Now"));
    layout->addWidget(RzBitBtn1);
    for (QPushButton* button : {RzPanel4->BitBtnBuild, BitBtnFiltering, RzBitBtn1})
        platform::FitToCaption(button);
    ComboRight->setFixedWidth(56);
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

namespace {
// The hint that applies to `widget`: its own, or that of the nearest control around it.
QString HintOf(const QWidget* widget, const QWidget* window) {
    for (; widget && widget != window; widget = widget->parentWidget())
        if (!widget->statusTip().isEmpty()) return widget->statusTip();
    return QString();
}
}  // namespace

bool TfrmMaim::eventFilter(QObject* watched, QEvent* e) {
    // Qt reports only hints that exist; a control without one must empty the pane too.
    if (e->type() == QEvent::Enter && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this) ShowApplicationHint(HintOf(widget, this));
    }
    return QMainWindow::eventFilter(watched, e);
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
    RzPanel3->BindTicketRows();
    RzPanel2->BindFilterRows(*DataMod);
    RzPanel2->VideoTutorialAddress = [this] { return WatchVideoTutorialurl; };
    DataMod->QueTickets.Open();
    DataMod->QueFilters.Open();
    LoadLotterySettings();
    // Work files of rewrites that a crash or kill interrupted; nothing runs yet.
    for (const auto& folder : {g_sAppDir, g_sAppDir + "Data/", g_sLotteryDir}) RemoveStaleWorkFiles(folder);
    LoadCurrentSettings();
    RzPanel2->RzPageControl2Change();
    const int labels = RzPanel4->IsPick4GameShown() ? 4 : 3;
    for (int i = 0; i < labels; ++i)
        RzPanel4->PositionLabels[i]->setText(QStringLiteral("Positon %1:").arg(i + 1));
    RzPanel4->ShowSelectedNumbersInfo();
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
