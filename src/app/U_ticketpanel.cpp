/*
 * Shows the ticket file one page at a time in a grid and runs the commands that read or rewrite
 * that file. The constructor lays out the grid, the pager and the reduction combo box.
 * BuildTicketCommands then wires the popup menu, the given main menu and the button column to the
 * handlers. Pages pass through DataMod->QueTickets, which LoadTicketPage refills from the file,
 * while the globals g_iCurrentPage, i_TotalPage and iz_Count hold the position and the counts.
 * Commands that change the file finish by reloading through RestartTicketPages, ReloadTicketPages
 * or ShowTicketPage.
 */
#include "app/U_ticketpanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <limits>

#include "app/U_gotopage.h"
#include "app/U_numbersfrequency.h"
#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/tickets/ticket_commands.h"
#include "core/tickets/ticket_file.h"
#include "filtering/U_filterrepform.h"
#include "output/U_checkwinningform.h"
#include "output/U_formateexp.h"
#include "output/U_printform.h"
#include "output/U_uumberstat.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/protected_files.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

namespace fs = std::filesystem;
using platform::Named;
using platform::SetHint;
using platform::ToQString;
using platform::ToStdString;

namespace {

// Given in BGR form, which BgrToQColor converts for the grid's style sheet.
const int kTicketFontColor = platform::kOrangeRed;
constexpr int kIdColumnWidth = 45;  // unless a long ID needs more
// Used only while the grid has no rows; ApplyColumnWidths later measures column 1 from its cells.
constexpr int kTicketsColumnWidth = 96;  // until the rows are bound
constexpr int kTagColumnWidth = 26;
const QString kTicketsFilter = QStringLiteral("Tickets file(*.Tck)");
const QString kTextFilter = QStringLiteral("Txt file(*.Txt)");

// The chosen name, or nothing when the user cancelled or chose one of the program's own
// files, which an export would destroy.
std::optional<std::string> ChooseSaveName(QWidget* owner, const QString& filter, std::string_view extension) {
    const auto name =
        platform::GetSaveFileName(owner, QStringLiteral("Save As"), ToQString(g_sAppDir), filter);
    if (!name) return std::nullopt;
    const std::string chosen = ToStdString(*name);
    // The protected-file check is made on the name with `extension` applied, while the caller
    // receives the name as chosen.
    if (platform::RefuseProtectedTarget(owner, ToQString(WithExtension(chosen, extension).string())))
        return std::nullopt;
    return chosen;
}

// An opened file goes through no protected-file check; nullopt here means only that the user
// cancelled.
std::optional<std::string> ChooseOpenName(QWidget* owner, const QString& filter) {
    const auto name = platform::GetOpenFileName(owner, QStringLiteral("Open"), ToQString(g_sAppDir), filter);
    if (!name) return std::nullopt;
    return ToStdString(*name);
}

}  // namespace

TTicketPanel::TTicketPanel(QMenu* ticketsMenu, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RzPanel3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    // Placed later as the tab widget's corner. Its click handler is connected at the end of the
    // constructor, after BuildTicketCommands has created the PopupMenu3 that it opens.
    auto* menuButton = Named(new QPushButton(QStringLiteral("Menu"), this), "MenuButtonThree");
    auto* playButton = Named(new QPushButton(QStringLiteral("Play Online"), this), "playRzBitBtn");
    auto* printButton = Named(new QPushButton(QStringLiteral("Print Tickets >>"), this), "BitBtnPrint");
    for (QPushButton* button : {menuButton, playButton, printButton}) platform::FitToCaption(button);
    connect(printButton, &QPushButton::clicked, this, &TTicketPanel::BitBtnPrintClick);
    header->addStretch();
    header->addWidget(playButton);
    header->addWidget(printButton);
    layout->addLayout(header);

    RzPageControl3 = Named(new QTabWidget(this), "RzPageControl3");
    // Beside the grid's tab rather than in the header, so that the header is no wider than the grid
    // and the filter names get the room.
    RzPageControl3->setCornerWidget(menuButton, Qt::TopRightCorner);
    auto* sheet = Named(new QWidget, "TabSheet7");
    auto* sheetLayout = new QGridLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    DBGridEhTickets = Named(new QTableView(sheet), "DBGridEhTickets");
    DBGridEhTickets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhTickets->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhTickets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGridEhTickets->verticalHeader()->setVisible(false);
    // A selected row would draw every title bold, and "Tag" has no room for that.
    DBGridEhTickets->horizontalHeader()->setHighlightSections(false);
    DBGridEhTickets->setStyleSheet(
        QStringLiteral("QTableView { background: %1; color: %2; font-weight: bold; }"
                       "QHeaderView::section { color: navy; }")
            .arg(platform::BgrToQColor(platform::kGridBackground).name(),
                 platform::BgrToQColor(kTicketFontColor).name()));
    SetHint(DBGridEhTickets, QStringLiteral("Tickets"));
    DBGridEhTickets->ensurePolished();  // measured in its bold font
    // Until BindTicketRows lets ApplyColumnWidths measure real cells, the least width comes from
    // the constants: 45 + 96 + 26, plus the scroll bar and two frame widths.
    FitGridToColumns(kIdColumnWidth, kTicketsColumnWidth);
    sheetLayout->addWidget(DBGridEhTickets, 0, 0);
    // Panel14 gets its QVBoxLayout here because BuildTicketCommands casts Panel14->layout() to
    // that type to add the command buttons.
    Panel14 = Named(new QWidget(sheet), "Panel14");
    auto* buttons = new QVBoxLayout(Panel14);
    buttons->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(Panel14, 0, 1);

    auto* pager = new QHBoxLayout;
    BitBtnPrior = Named(new QPushButton(sheet), "BitBtnPrior");
    BitBtnNext = Named(new QPushButton(sheet), "BitBtnNext");
    BitBtnPrior->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtnNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(BitBtnPrior, &QPushButton::clicked, this, &TTicketPanel::BitBtnPriorClick);
    connect(BitBtnNext, &QPushButton::clicked, this, &TTicketPanel::BitBtnNextClick);
    // The row is as narrow as the grid above it: square page buttons, small gaps.
    pager->setSpacing(3);
    for (QPushButton* button : {BitBtnPrior, BitBtnNext}) {
        // A width equal to the button's hinted height makes each arrow button square.
        button->setFixedWidth(button->sizeHint().height());
        pager->addWidget(button);
    }
    wrgLabel = Named(new QLabel(QStringLiteral("WRG (ver. 1.0) :"), sheet), "wrgLabel");
    wrgRzComboBox = Named(new QComboBox(sheet), "wrgRzComboBox");
    // wrgRzComboBoxChange passes the chosen text, percent sign included, to ReduceTickets.
    for (const char* item : {"100%", "80%", "50%", "30%", "20%", "10%", "5%"})
        wrgRzComboBox->addItem(QString::fromLatin1(item));
    for (QWidget* w : {static_cast<QWidget*>(wrgLabel), static_cast<QWidget*>(wrgRzComboBox)})
        SetHint(w, QStringLiteral("Wheel Reduction Guarantee"));
    // activated is emitted on every user choice, even of the item already shown, and not on
    // programmatic changes, so each pick runs a reduction.
    connect(wrgRzComboBox, &QComboBox::activated, this, &TTicketPanel::wrgRzComboBoxChange);
    pager->addWidget(wrgLabel);
    pager->addWidget(wrgRzComboBox);
    pager->addStretch();
    sheetLayout->addLayout(pager, 1, 0, 1, 2);
    RzPageControl3->addTab(sheet, QStringLiteral("Tickets   "));
    layout->addWidget(RzPageControl3, 1);

    // Not in any of this panel's layouts. ShowTicketCounts rewrites both texts each time the file
    // is counted.
    LabelTotal = Named(new QLabel(QStringLiteral("Total: 0 Tickets."), this), "LabelTotal");
    LabelPage = Named(new QLabel(QStringLiteral("Total: 0 Page."), this), "LabelPage");

    // Must come after Panel14 and its layout exist, since the button column is added to them.
    BuildTicketCommands(sheet, ticketsMenu);
    connect(menuButton, &QPushButton::clicked, this, [this, menuButton] {
        PopupMenu3->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    });
}

void TTicketPanel::BuildTicketCommands(QWidget* sheet, QMenu* ticketsMenu) {
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Returns the action so that a caller can change it further, as the F12 shortcut of Check
    // Winning does.
    auto add = [this](QMenu* menu, const char* name, const char* caption, void (TTicketPanel::*handler)()) {
        QAction* action = Named(new QAction(QString::fromLatin1(caption), menu), name);
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        return action;
    };
    // Called once for each menu. `suffix` keeps the object names of the two copies apart: for
    // example, "Last 10 Drawings" with suffix "1" is named Last10Drawings1.
    auto addDrawingItems = [this](QMenu* parent, const char* suffix) {
        QMenu* sub = parent->addMenu(QStringLiteral("Load Drawings..."));
        sub->menuAction()->setObjectName(QStringLiteral("LoadDrawings") + QString::fromLatin1(suffix));
        static const std::pair<const char*, int> kItems[] = {
            {"Last 10 Drawings", 10},   {"Last 20 Drawings", 20},   {"Last 30 Drawings", 30},
            {"Last 50 Drawings", 50},   {"Last 100 Drawings", 100}, {"Last 200 Drawings", 200},
            {"Last 500 Drawings", 500}, {"All Drawings", 9999}};
        for (const auto& [caption, count] : kItems) {
            QAction* action = sub->addAction(QString::fromLatin1(caption));
            QString name =
                QString::fromLatin1(caption).remove(QLatin1Char(' ')) + QString::fromLatin1(suffix);
            action->setObjectName(name);
            // Captured by value, so each action keeps its own count.
            const int n = count;
            connect(action, &QAction::triggered, this, [this, n] { LoadDrawingsAsTickets(n); });
        }
    };

    QMenu* p = PopupMenu3;
    add(p, "SaveToTxtFile1", "Save To Txt File", &TTicketPanel::SaveToTxtFile1Click);
    add(p, "LoadFromTxtFile1", "Load From Txt File", &TTicketPanel::LoadFromTxtFile1Click);
    p->addSeparator();
    add(p, "Goto1", "Goto Specify Page", &TTicketPanel::Goto1Click);
    p->addSeparator();
    add(p, "SavetoTicketsFile1", "Save Tickets File", &TTicketPanel::SavetoTicketsFile1Click);
    add(p, "LoadTicketsFile1", "Load Tickets File", &TTicketPanel::LoadTicketsFile1Click);
    addDrawingItems(p, "1");
    add(p, "FormateExport1", "Formate Export...", &TTicketPanel::BitBtnPrintClick);
    p->addSeparator();
    add(p, "ArraySmallBig1", "Array: Low->High", &TTicketPanel::ArraySmallBig1Click);
    add(p, "RemoveDuplicates1", "Remove Duplicates", &TTicketPanel::RemoveDuplicates1Click);
    add(p, "CopySelected1", "Copy Selected...", &TTicketPanel::CopySelected1Click);
    add(p, "StatNumbersCont1", "Numbers Hits", &TTicketPanel::StatNumbersCont1Click);
    p->addSeparator();
    add(p, "DeleteTagX1", "Delete 'x' Tag Tickets", &TTicketPanel::DeleteTagX1Click);
    add(p, "DeleteTag1", "Delete  ' ' Tag Tickets", &TTicketPanel::DeleteTag1Click);
    add(p, "ClearTickets1", "Clear All Tickets...", &TTicketPanel::ClearTickets1Click);
    p->addSeparator();
    add(p, "PrintTickets1", "Print Tickets", &TTicketPanel::BitBtnPrintClick);
    QAction* report = Named(new QAction(QStringLiteral("Filters Report"), p), "ShowLastFilteringReport1");
    // Connected to a function that is not a member of the panel. The panel is the context, so the
    // connection ends when the panel is destroyed.
    connect(report, &QAction::triggered, this, &ShowLastFilteringReport1Click);
    p->addAction(report);
    // Enabling is recomputed every time the popup opens, from the rows of the current page.
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TTicketPanel::PopupMenu3Popup);

    // The main menu gets its own actions, wired to the same handlers. PopupMenu3Popup looks only
    // inside PopupMenu3, so it does not enable or disable these.
    QMenu* m = ticketsMenu;
    add(m, "CheckWinning1", "Check Winning", &TTicketPanel::BtnOKClick)
        ->setShortcut(QKeySequence(Qt::Key_F12));
    m->addSeparator();
    add(m, "SaveTicketsFile1", "Save Tickets File", &TTicketPanel::SavetoTicketsFile1Click);
    add(m, "LoadTicketsFile2", "Load Tickets File", &TTicketPanel::LoadTicketsFile1Click);
    addDrawingItems(m, "2");
    m->addSeparator();
    add(m, "LoadFromTxtFile2", "Save To Txt File", &TTicketPanel::SaveToTxtFile1Click);
    add(m, "LoadFromTxtFile3", "Load From Txt File", &TTicketPanel::LoadFromTxtFile1Click);
    m->addSeparator();
    add(m, "NumbersFrequency1", "Numbers Frequency", &TTicketPanel::StatNumbersCont1Click);
    add(m, "ArraySmallBig2", "Array: Low->High", &TTicketPanel::ArraySmallBig1Click);
    m->addSeparator();
    add(m, "DeleteTag2", "Delete 'x' Tag Tickets", &TTicketPanel::DeleteTagX1Click);
    add(m, "DeleteTag3", "Delete  ' ' Tag Tickets", &TTicketPanel::DeleteTag1Click);
    add(m, "ClearTickets2", "Clear All Tickets...", &TTicketPanel::ClearTickets1Click);
    m->addSeparator();
    add(m, "PrintTickets2", "Print Tickets", &TTicketPanel::BitBtnPrintClick);

    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position arrives in viewport coordinates, so it is mapped from the viewport to the
    // screen.
    connect(DBGridEhTickets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at)); });

    // The static_cast relies on the QVBoxLayout that the constructor gave Panel14.
    auto* column = static_cast<QVBoxLayout*>(Panel14->layout());
    auto addButton = [&](const char* name, const char* hint, QStyle::StandardPixmap icon,
                         void (TTicketPanel::*handler)()) {
        auto* button = Named(new QPushButton(sheet), name);
        button->setIcon(style()->standardIcon(icon));
        platform::SetHint(button, QString::fromLatin1(hint));
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(button);
    };
    addButton("RzBitBtn6", "Save Tickets to Txt File", QStyle::SP_DialogSaveButton,
              &TTicketPanel::SaveToTxtFile1Click);
    addButton("RzBitBtn8", "Load Tickets From Txt File", QStyle::SP_DialogOpenButton,
              &TTicketPanel::LoadFromTxtFile1Click);
    addButton("RzBitBtn14", "Delete 'x' Tag Tickets", QStyle::SP_DialogDiscardButton,
              &TTicketPanel::DeleteTagX1Click);
    addButton("RzBitBtn10", "Clear All Tickets", QStyle::SP_TrashIcon, &TTicketPanel::ClearTickets1Click);
    addButton("RzBitBtn5", "Check Win", QStyle::SP_DialogApplyButton, &TTicketPanel::BtnOKClick);
    addButton("RzBitBtn7", "Print to paper", QStyle::SP_FileDialogDetailedView,
              &TTicketPanel::BitBtnPrintClick);
    addButton("RzBitBtn11", "Tickets Numbers Statistics", QStyle::SP_FileDialogInfoView,
              &TTicketPanel::RzBitBtn11Click);
    addButton("RzBitBtn13", "Formate Export", QStyle::SP_FileDialogContentsView,
              &TTicketPanel::RzBitBtn13Click);
    column->addStretch();
}

// ---- page view ----

void TTicketPanel::LoadTicketPage(int page) {
    // The query stays closed while its table is rewritten. If reading the page throws, the query
    // is reopened before the exception goes on, so the grid is not left on a closed query.
    DataMod->QueTickets.Close();
    std::vector<TicketRow> rows;
    try {
        rows = ::LoadTicketPage(g_sTicketsFile, page);
    } catch (...) {
        DataMod->QueTickets.Open();
        throw;
    }
    DataMod->WriteTicketRows(rows);
    DataMod->QueTickets.Open();
}

void TTicketPanel::BindTicketRows() {
    // The selection model exists only once a model is set, so it is connected after setModel. The
    // column change is forwarded as the TicketColumnEntered signal.
    DBGridEhTickets->setModel(DataMod->QueTickets.Model());
    connect(DBGridEhTickets->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &TTicketPanel::TicketColumnEntered);
    // Every reopen of the rows resets the model, and with it the columns' widths.
    connect(DataMod->QueTickets.Model(), &QAbstractItemModel::modelReset, this,
            &TTicketPanel::ApplyColumnWidths);
}

void TTicketPanel::ApplyColumnWidths() {
    const int id = IdColumnWidth();
    // Tickets as wide as their title and the lines shown: the room a long ID takes comes from
    // there, not from the filter grid beside.
    const int tickets = WidestCell(1);
    // Column 0 holds the ID, 1 the tickets and 2 the Tag, and the grid's least width is then
    // rebuilt from the same widths.
    DBGridEhTickets->setColumnWidth(0, id);
    DBGridEhTickets->setColumnWidth(1, tickets);
    DBGridEhTickets->setColumnWidth(2, kTagColumnWidth);
    FitGridToColumns(id, tickets);
}

void TTicketPanel::FitGridToColumns(int idWidth, int ticketsWidth) {
    // A long ID widens the grid, and with it the panel, so that the Tag stays in view.
    DBGridEhTickets->setMinimumWidth(
        idWidth + ticketsWidth + kTagColumnWidth +
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGridEhTickets) +
        2 * DBGridEhTickets->frameWidth());
}

int TTicketPanel::WidestCell(int column) const {
    // Starts from the header's own size hint, so an empty page still yields the title's width.
    // Each row's text can then only widen it.
    int widest = DBGridEhTickets->horizontalHeader()->sectionSizeHint(column);
    const QAbstractItemModel* rows = DBGridEhTickets->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        widest = std::max(
            widest, platform::CellTextWidth(DBGridEhTickets, rows->index(row, column).data().toString()));
    return widest;
}

// The largest of three values: the 45-pixel floor, the widest ID on the page, and the ticket count
// as text. For example, a file of 12345 tickets measures "12345".
int TTicketPanel::IdColumnWidth() const {
    // The file's last ticket has its widest ID, so paging keeps the width; the page shown may
    // have been read before the file was counted.
    return std::max({kIdColumnWidth, WidestCell(0),
                     platform::CellTextWidth(DBGridEhTickets, QString::number(ticketCount_))});
}

void TTicketPanel::ShowCurrentPageHint() {
    platform::SetHint(DBGridEhTickets, QStringLiteral("Current Page: %1").arg(g_iCurrentPage));
    // Moves the query to its first record and selects the top row only when the page has rows, so
    // an empty page selects nothing.
    DataMod->QueTickets.First();
    if (DataMod->QueTickets.RecordCount() > 0) DBGridEhTickets->selectRow(0);
}

void TTicketPanel::ShowTicketCounts() {
    // Pages and tickets in one pass over the file.
    const TicketFileCounts counts = CountTicketFile(g_sTicketsFile);
    // The shared counters are ints; the labels show the whole count.
    const auto clampToInt = [](std::int64_t count) {
        // For example, 3,000,000,000 lines give 2147483647 in iz_Count on a 32-bit int, while
        // LabelTotal still shows 3000000000.
        return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    };
    i_TotalPage = clampToInt(counts.pages);
    iz_Count = clampToInt(counts.lines);
    // Kept whole for IdColumnWidth, which measures it as text.
    ticketCount_ = counts.lines;
    LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(counts.pages));
    LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(counts.lines));
}

void TTicketPanel::ShowTicketPage() {
    // Unlike ReloadTicketPages, there is no recount and no catch here: an error while reading the
    // page propagates to the caller.
    DataMod->EmptyTicketsTable();
    LoadTicketPage(g_iCurrentPage);
    ShowCurrentPageHint();
}

void TTicketPanel::RestartTicketPages() { ReloadTicketPages(1); }

void TTicketPanel::ReloadTicketPages(int page) {
    DataMod->EmptyTicketsTable();
    ShowTicketCounts();
    // Clamped into 1..i_TotalPage. Page 7 of a file now holding 5 pages shows page 5. An empty
    // file (0 pages) gives page 1, because the upper bound is never below 1.
    g_iCurrentPage = std::clamp(page, 1, std::max(i_TotalPage, 1));
    try {
        LoadTicketPage(g_iCurrentPage);
    } catch (const std::exception&) {
        // The counts are shown; an unreadable page just leaves the grid empty.
    }
    ShowCurrentPageHint();
}

void TTicketPanel::RunTicketRewrite(const std::function<void(const WorkProgress&)>& rewrite) {
    RunWithProgress(this, rewrite);
    // Always returns to page 1 after the rewrite, whatever page was shown before.
    RestartTicketPages();
}

void TTicketPanel::BitBtnPriorClick() {
    // On the first page nothing is reloaded; the hint and the top-row selection are simply shown
    // again.
    if (g_iCurrentPage > 1) {
        --g_iCurrentPage;
        ShowTicketPage();
    } else {
        ShowCurrentPageHint();
    }
}

void TTicketPanel::BitBtnNextClick() {
    // On the last counted page, only the hint is refreshed. With 0 pages this branch is always
    // taken.
    if (g_iCurrentPage < i_TotalPage) {
        ++g_iCurrentPage;
        ShowTicketPage();
    } else {
        ShowCurrentPageHint();
    }
}

void TTicketPanel::Goto1Click() {
    {
        platform::OwnedWindow<TgotoForm> form(gotoForm, this);
        // The items are the page numbers 1 to i_TotalPage, so page n sits at index n - 1.
        for (int page = 1; page <= i_TotalPage; ++page) form->ComboPage->addItem(QString::number(page));
        form->ComboPage->setCurrentIndex(g_iCurrentPage - 1);
        form.ShowModal();
        if (!form->OkClicked) return;
        // The new page is read back from the text of the chosen item.
        g_iCurrentPage = StrToInt(ToStdString(form->ComboPage->currentText()));
    }
    ShowTicketPage();
}

// ---- ticket commands ----

void TTicketPanel::PopupMenu3Popup() {
    // Each listed action is enabled only when the current page has rows. A name with no matching
    // child is skipped by the null check.
    const bool hasRows = DataMod->QueTickets.RecordCount() > 0;
    for (const char* name :
         {"Goto1", "SavetoTicketsFile1", "SaveToTxtFile1", "ArraySmallBig1", "CopySelected1",
          "AddBonusNumber1", "StatNumbersCont1", "DeleteTagX1", "DeleteTag1", "ClearTickets1"})
        if (auto* action = PopupMenu3->findChild<QAction*>(QString::fromLatin1(name)))
            action->setEnabled(hasRows);
    // Runs after the loop, so when g_iBouns is 0 or below, the bonus action stays disabled even on
    // a page with rows.
    if (g_iBouns <= 0)
        if (auto* action = PopupMenu3->findChild<QAction*>(QStringLiteral("AddBonusNumber1")))
            action->setEnabled(false);
}

void TTicketPanel::SavetoTicketsFile1Click() {
    if (const auto name = ChooseSaveName(this, kTicketsFilter, ".Tck"))
        SaveTicketsFile(g_sTicketsFile, *name);
}

void TTicketPanel::LoadTicketsFile1Click() {
    const auto name = ChooseOpenName(this, kTicketsFilter);
    if (!name) return;
    // The loaded file is then counted afresh and shown from page 1.
    LoadTicketsFile(*name, g_sTicketsFile);
    RestartTicketPages();
}

void TTicketPanel::SaveToTxtFile1Click() {
    std::error_code ec;
    // With the error_code form, a failing check returns quietly, as an absent file does, instead
    // of throwing.
    if (!fs::exists(g_sTicketsFile, ec)) return;
    if (const auto name = ChooseSaveName(this, kTextFilter, ".Txt")) SaveTicketsToText(g_sTicketsFile, *name);
}

void TTicketPanel::LoadFromTxtFile1Click() {
    const auto name = ChooseOpenName(this, kTextFilter);
    if (!name) return;
    RunTicketRewrite(
        [&](const WorkProgress& progress) { ImportTextTickets(*name, g_sTicketsFile, progress); });
}

void TTicketPanel::ArraySmallBig1Click() {
    // Reloads only the current page and does not recount, unlike the commands run through
    // RunTicketRewrite.
    RunWithProgress(this, [](const WorkProgress& progress) { SortNumbersInLines(g_sTicketsFile, progress); });
    ShowTicketPage();
}

void TTicketPanel::CopySelected1Click() {
    // selectedRows is not ordered by row, so the rows are sorted to copy them from top to bottom.
    QModelIndexList rows = DBGridEhTickets->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QAbstractItemModel* model = DBGridEhTickets->model();
    QStringList lines;
    for (const QModelIndex& row : rows) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row.row(), column).data().toString();
        // Cells are joined by tabs and rows by CRLF; for example, two rows give
        // "a\tb\tc\r\nd\te\tf".
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void TTicketPanel::DeleteTagX1Click() {
    // Nothing is deleted while the current page is empty; the same guard applies to the
    // unmarked-line command below.
    if (DataMod->QueTickets.RecordCount() == 0) return;
    RunTicketRewrite([](const WorkProgress& progress) { DeleteMarkedLines(g_sTicketsFile, progress); });
}

void TTicketPanel::DeleteTag1Click() {
    if (DataMod->QueTickets.RecordCount() == 0) return;
    RunTicketRewrite([](const WorkProgress& progress) { DeleteUnmarkedLines(g_sTicketsFile, progress); });
}

void TTicketPanel::ClearTickets1Click() {
    if (platform::MessageBox(this, QStringLiteral("Clear All Tickets? "), QStringLiteral("Information"),
                             platform::Buttons::YesNo, platform::Icon::Information) != platform::Answer::Yes)
        return;
    // Reached only after Yes. Page 1 of the emptied file is shown next.
    ClearTicketFile(g_sTicketsFile);
    RestartTicketPages();
}

void TTicketPanel::StatNumbersCont1Click() {
    std::array<CountPair, 10> ranking{};
    // Each digit starts at count 0 with its own value, so a failed count still lists all ten
    // digits.
    for (int digit = 0; digit < 10; ++digit) ranking[digit] = CountPair{0, digit};
    try {
        ranking = CountDigitHits(g_sTicketsFile);
    } catch (const std::exception&) {
        // No counts to show: every digit stays at 0.
    }
    platform::OwnedWindow<TfrequencyForm> form(frequencyForm, this);
    for (const auto& line : FormatDigitHits(ranking)) form->Memo->appendPlainText(ToQString(line));
    form->Memo->moveCursor(QTextCursor::Start);
    form.ShowModal();
}

void TTicketPanel::wrgRzComboBoxChange() {
    // The item text, for example "80%", goes to ReduceTickets as it stands.
    const std::string percent = ToStdString(wrgRzComboBox->currentText());
    const auto result = RunWithProgress(
        this, [&](const WorkProgress& progress) { return ReduceTickets(g_sTicketsFile, percent, progress); });
    // A reduction that stops early still knows the count (fewer than 10 tickets).
    if (result.ticketCount) iz_Count = static_cast<int>(*result.ticketCount);
    // Without a reduction only iz_Count changes; the page, the combo box and the labels stay as
    // they were.
    if (!result.reduced) return;
    // The page that was current, unless the file no longer reaches it.
    ReloadTicketPages(g_iCurrentPage);
    // Both are disabled after a reduction, and nothing in this file enables them again.
    wrgRzComboBox->setEnabled(false);
    wrgLabel->setEnabled(false);
    // iz_Count here is the recount that ReloadTicketPages has just made, clamped to int.
    platform::MessageBox(this, QStringLiteral("After optimization, %1 lines are left!").arg(iz_Count),
                         QStringLiteral("Tip"));
}

void TTicketPanel::RemoveDuplicates1Click() {
    const auto removed = RunWithProgress(
        this, [](const WorkProgress& progress) { return RemoveDuplicateLines(g_sTicketsFile, progress); });
    // Page 1 is reloaded before the message box, so the grid already shows the result when the
    // count appears.
    RestartTicketPages();
    platform::MessageBox(this, QStringLiteral("Total Remove Duplicates: %1 lines!").arg(removed),
                         QStringLiteral("Tip"));
}

void TTicketPanel::LoadDrawingsAsTickets(int count) {
    const bool written = RunWithProgress(this, [count](const WorkProgress& progress) {
        // `count` is the menu item's number, with 9999 for All Drawings. g_iMatch and g_iBouns are
        // passed along with the drawings file.
        return WriteDrawingsAsTickets(g_sDrawingsFile, {g_iMatch, g_iBouns}, g_sTicketsFile, count, progress);
    });
    // When nothing was written, the page and the counts shown are kept.
    if (written) RestartTicketPages();
}

// ---- output windows ----

void TTicketPanel::BtnOKClick() { platform::ShowModalWindow(checkForm, window()); }

void TTicketPanel::BitBtnPrintClick() {
    // The check is on the rows of the current page, not on the file's count.
    if (DataMod->QueTickets.RecordCount() <= 0) {
        platform::MessageBox(this, QStringLiteral("Tickets is emptry!"), QStringLiteral("Information"));
        return;
    }
    platform::ShowModalWindow(printForm, window());
}

// Opens the export window without first checking for rows, unlike printing.
void TTicketPanel::RzBitBtn13Click() { platform::ShowModalWindow(forexpForm, window()); }

// Opens the number statistics window, also without checking for rows.
void TTicketPanel::RzBitBtn11Click() { platform::ShowModalWindow(numstatForm, window()); }
