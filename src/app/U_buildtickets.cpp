// The ticket file's page view and the ticket commands of the main window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <filesystem>

#include "app/U_datamod.h"
#include "app/U_globals.h"
#include "app/U_gotopage.h"
#include "app/U_main.h"
#include "app/U_numbersfrequency.h"
#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/tickets/ticket_commands.h"
#include "core/tickets/ticket_file.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"

namespace fs = std::filesystem;
using platform::Named;
using platform::ToQString;
using platform::ToStdString;

namespace {

const QString kTicketsFilter = QStringLiteral("Tickets file(*.Tck)");
const QString kTextFilter = QStringLiteral("Txt file(*.Txt)");

// Opens the save dialog in g_sAppDir and converts the chosen name for the core routines; it
// returns nullopt when the platform dialog yields no name, and callers then do nothing.
std::optional<std::string> ChooseSaveName(QWidget* owner, const QString& filter) {
    const auto name =
        platform::GetSaveFileName(owner, QStringLiteral("Save As"), ToQString(g_sAppDir), filter);
    if (!name) return std::nullopt;
    return ToStdString(*name);
}

std::optional<std::string> ChooseOpenName(QWidget* owner, const QString& filter) {
    const auto name = platform::GetOpenFileName(owner, QStringLiteral("Open"), ToQString(g_sAppDir), filter);
    if (!name) return std::nullopt;
    return ToStdString(*name);
}

// Inserts every row in one transaction on the daConnect connection. If any insert fails, the
// transaction is rolled back and an Exception carrying the driver's text is thrown, so this call
// adds either all of the page's rows or none of them. An empty vector commits an empty
// transaction.
void WriteRowsToTicketsTable(const std::vector<TicketRow>& rows) {
    // Passing false fetches the named connection without opening it, so the connection must
    // already be open.
    QSqlDatabase db = QSqlDatabase::database(TDataMod::daConnect, false);
    if (!db.transaction()) throw Exception(db.lastError().text().toStdString());
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)"));
    for (const TicketRow& row : rows) {
        insert.bindValue(0, QString::number(row.ID));
        insert.bindValue(1, ToQString(row.Tickets));
        insert.bindValue(2, ToQString(row.Tag));
        if (!insert.exec()) {
            const QString error = insert.lastError().text();
            db.rollback();
            throw Exception(error.toStdString());
        }
    }
    if (!db.commit()) throw Exception(db.lastError().text().toStdString());
}

}  // namespace

// Builds the ticket-grid context menu PopupMenu3 and the ticket items of MnuView, which share the
// same handlers, then adds four buttons to Panel14's column. MnuView, DBGridEhTickets and Panel14
// must already exist.
void TfrmMaim::BuildTicketCommands(QWidget* sheet) {
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Each action gets an object name so that PopupMenu3Popup can later find it with findChild.
    auto add = [this](QMenu* menu, const char* name, const char* caption, void (TfrmMaim::*handler)()) {
        QAction* action = Named(new QAction(QString::fromLatin1(caption), menu), name);
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        return action;
    };
    // The suffix keeps object names distinct between the two menus: "Last 10 Drawings" with suffix
    // "1" becomes "Last10Drawings1", and with suffix "2" it becomes "Last10Drawings2".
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
            const int n = count;
            connect(action, &QAction::triggered, this, [this, n] { LoadDrawingsAsTickets(n); });
        }
    };

    QMenu* p = PopupMenu3;
    add(p, "SaveToTxtFile1", "Save To Txt File", &TfrmMaim::SaveToTxtFile1Click);
    add(p, "LoadFromTxtFile1", "Load From Txt File", &TfrmMaim::LoadFromTxtFile1Click);
    p->addSeparator();
    add(p, "Goto1", "Goto Specify Page", &TfrmMaim::Goto1Click);
    p->addSeparator();
    add(p, "SavetoTicketsFile1", "Save Tickets File", &TfrmMaim::SavetoTicketsFile1Click);
    add(p, "LoadTicketsFile1", "Load Tickets File", &TfrmMaim::LoadTicketsFile1Click);
    addDrawingItems(p, "1");
    p->addSeparator();
    add(p, "ArraySmallBig1", "Array: Low->High", &TfrmMaim::ArraySmallBig1Click);
    add(p, "RemoveDuplicates1", "Remove Duplicates", &TfrmMaim::RemoveDuplicates1Click);
    add(p, "CopySelected1", "Copy Selected...", &TfrmMaim::CopySelected1Click);
    add(p, "StatNumbersCont1", "Numbers Hits", &TfrmMaim::StatNumbersCont1Click);
    p->addSeparator();
    add(p, "DeleteTagX1", "Delete 'x' Tag Tickets", &TfrmMaim::DeleteTagX1Click);
    add(p, "DeleteTag1", "Delete  ' ' Tag Tickets", &TfrmMaim::DeleteTag1Click);
    add(p, "ClearTickets1", "Clear All Tickets...", &TfrmMaim::ClearTickets1Click);
    connect(PopupMenu3, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu3Popup);

    QMenu* m = MnuView;
    add(m, "SaveTicketsFile1", "Save Tickets File", &TfrmMaim::SavetoTicketsFile1Click);
    add(m, "LoadTicketsFile2", "Load Tickets File", &TfrmMaim::LoadTicketsFile1Click);
    addDrawingItems(m, "2");
    m->addSeparator();
    add(m, "LoadFromTxtFile2", "Save To Txt File", &TfrmMaim::SaveToTxtFile1Click);
    add(m, "LoadFromTxtFile3", "Load From Txt File", &TfrmMaim::LoadFromTxtFile1Click);
    m->addSeparator();
    add(m, "NumbersFrequency1", "Numbers Frequency", &TfrmMaim::StatNumbersCont1Click);
    add(m, "ArraySmallBig2", "Array: Low->High", &TfrmMaim::ArraySmallBig1Click);
    m->addSeparator();
    add(m, "DeleteTag2", "Delete 'x' Tag Tickets", &TfrmMaim::DeleteTagX1Click);
    add(m, "DeleteTag3", "Delete  ' ' Tag Tickets", &TfrmMaim::DeleteTag1Click);
    add(m, "ClearTickets2", "Clear All Tickets...", &TfrmMaim::ClearTickets1Click);

    // The request position is in viewport coordinates, so it is mapped to global coordinates
    // before the popup is shown.
    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEhTickets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at)); });

    // Panel14 must already carry a QVBoxLayout; the static_cast does not check this.
    auto* column = static_cast<QVBoxLayout*>(Panel14->layout());
    auto addButton = [&](const char* name, const char* hint, QStyle::StandardPixmap icon,
                         void (TfrmMaim::*handler)()) {
        auto* button = Named(new QPushButton(sheet), name);
        button->setIcon(style()->standardIcon(icon));
        platform::SetHint(button, QString::fromLatin1(hint));
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(button);
    };
    addButton("RzBitBtn6", "Save Tickets to Txt File", QStyle::SP_DialogSaveButton,
              &TfrmMaim::SaveToTxtFile1Click);
    addButton("RzBitBtn8", "Load Tickets From Txt File", QStyle::SP_DialogOpenButton,
              &TfrmMaim::LoadFromTxtFile1Click);
    addButton("RzBitBtn14", "Delete 'x' Tag Tickets", QStyle::SP_DialogDiscardButton,
              &TfrmMaim::DeleteTagX1Click);
    addButton("RzBitBtn10", "Clear All Tickets", QStyle::SP_TrashIcon, &TfrmMaim::ClearTickets1Click);
    column->addStretch();
}

// ---- page view ----

void TfrmMaim::EmptyTicketsTable() {
    // The query is closed before its SQL is replaced and is left closed afterwards; callers reopen
    // it through LoadTicketPage.
    DataMod->QueTickets.Close();
    DataMod->QueTickets.SetSql(QStringLiteral("delete from Tickets"));
    DataMod->QueTickets.ExecSQL();
}

// Resets the query to select everything, reads one page of rows from the ticket file, writes them
// into the Tickets table, and reopens the query so the grid shows them. The leading :: calls the
// free core function rather than this member. This method does not clear the table, so callers run
// EmptyTicketsTable first. If the read throws, the query is reopened and the exception is
// rethrown.
void TfrmMaim::LoadTicketPage(int page) {
    DataMod->QueTickets.Close();
    DataMod->QueTickets.SetSql(QStringLiteral("Select * from Tickets"));
    std::vector<TicketRow> rows;
    try {
        rows = ::LoadTicketPage(g_sTicketsFile, page);
    } catch (...) {
        DataMod->QueTickets.Open();
        throw;
    }
    WriteRowsToTicketsTable(rows);
    DataMod->QueTickets.Open();
    // The widths are set after Open, once the grid has its columns.
    DBGridEhTickets->setColumnWidth(0, 45);
    DBGridEhTickets->setColumnWidth(1, 96);
    DBGridEhTickets->setColumnWidth(2, 26);
}

// The first row is selected only when the page has rows.
void TfrmMaim::ShowCurrentPageHint() {
    platform::SetHint(DBGridEhTickets, QStringLiteral("Current Page: %1").arg(g_iCurrentPage));
    DataMod->QueTickets.First();
    if (DataMod->QueTickets.RecordCount() > 0) DBGridEhTickets->selectRow(0);
}

// Reads the file twice, once for pages and once for lines. i_TotalPage is the upper bound used by
// BitBtnNextClick and Goto1Click.
void TfrmMaim::ShowTicketCounts() {
    i_TotalPage = CountTicketPages(g_sTicketsFile);
    LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(i_TotalPage));
    iz_Count = CountTicketLines(g_sTicketsFile);
    LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(iz_Count));
}

void TfrmMaim::ShowTicketPage() {
    EmptyTicketsTable();
    LoadTicketPage(g_iCurrentPage);
    ShowCurrentPageHint();
}

// After any change to the file, the counts are refreshed and the view returns to page 1, because
// the old page number may no longer match the new content.
void TfrmMaim::RestartTicketPages() {
    EmptyTicketsTable();
    ShowTicketCounts();
    g_iCurrentPage = 1;
    try {
        LoadTicketPage(1);
    } catch (const std::exception&) {
        // The counts are shown; an unreadable page just leaves the grid empty.
    }
    ShowCurrentPageHint();
}

// If the rewrite throws, the exception propagates and the page view is not refreshed.
void TfrmMaim::RunTicketRewrite(const std::function<void()>& rewrite) {
    rewrite();
    RestartTicketPages();
}

// On page 1 the page stays put; only the hint is refreshed and the first row reselected.
void TfrmMaim::BitBtnPriorClick() {
    if (g_iCurrentPage > 1) {
        --g_iCurrentPage;
        ShowTicketPage();
    } else {
        ShowCurrentPageHint();
    }
}

// For example, on page 3 of 3, Next changes nothing and only the hint is refreshed.
void TfrmMaim::BitBtnNextClick() {
    if (g_iCurrentPage < i_TotalPage) {
        ++g_iCurrentPage;
        ShowTicketPage();
    } else {
        ShowCurrentPageHint();
    }
}

// Fills the combo with entries 1 through i_TotalPage and preselects the current page; page 3
// selects index 2, whose text is "3". The result and the chosen text are read before the form is
// deleted.
void TfrmMaim::Goto1Click() {
    gotoForm = new TgotoForm(this);
    for (int page = 1; page <= i_TotalPage; ++page) gotoForm->ComboPage->addItem(QString::number(page));
    gotoForm->ComboPage->setCurrentIndex(g_iCurrentPage - 1);
    platform::ShowModal(gotoForm);
    const bool ok = gotoForm->OkClicked;
    const std::string chosen = ToStdString(gotoForm->ComboPage->currentText());
    delete gotoForm;
    gotoForm = nullptr;
    if (!ok) return;
    g_iCurrentPage = StrToInt(chosen);
    ShowTicketPage();
}

// ---- ticket commands ----

void TfrmMaim::PopupMenu3Popup() {
    // Enabling follows whether the grid's current page has rows, not whether the file holds
    // tickets. A name with no matching action is skipped, because findChild then returns null.
    const bool hasRows = DataMod->QueTickets.RecordCount() > 0;
    for (const char* name :
         {"Goto1", "SavetoTicketsFile1", "SaveToTxtFile1", "ArraySmallBig1", "CopySelected1",
          "AddBonusNumber1", "StatNumbersCont1", "DeleteTagX1", "DeleteTag1", "ClearTickets1"})
        if (auto* action = PopupMenu3->findChild<QAction*>(QString::fromLatin1(name)))
            action->setEnabled(hasRows);
    // Without a bonus number, AddBonusNumber1 stays disabled even when rows exist.
    if (g_iBouns <= 0)
        if (auto* action = PopupMenu3->findChild<QAction*>(QStringLiteral("AddBonusNumber1")))
            action->setEnabled(false);
}

// Does not reload the page or the counts.
void TfrmMaim::SavetoTicketsFile1Click() {
    if (const auto name = ChooseSaveName(this, kTicketsFilter)) SaveTicketsFile(g_sTicketsFile, *name);
}

// Runs through RunTicketRewrite so the counts and page 1 are refreshed. The reference capture is
// safe because the lambda runs before this method returns.
void TfrmMaim::LoadTicketsFile1Click() {
    const auto name = ChooseOpenName(this, kTicketsFilter);
    if (!name) return;
    RunTicketRewrite([&] { LoadTicketsFile(*name, g_sTicketsFile); });
}

void TfrmMaim::SaveToTxtFile1Click() {
    std::error_code ec;
    // If the file is missing, or the existence check itself fails and sets ec, the method returns
    // without asking for a name.
    if (!fs::exists(g_sTicketsFile, ec)) return;
    if (const auto name = ChooseSaveName(this, kTextFilter)) SaveTicketsToText(g_sTicketsFile, *name);
}

void TfrmMaim::LoadFromTxtFile1Click() {
    const auto name = ChooseOpenName(this, kTextFilter);
    if (!name) return;
    RunTicketRewrite([&] { ImportTextTickets(*name, g_sTicketsFile); });
}

// Reloads only the current page; the page number and the counts shown are kept.
void TfrmMaim::ArraySmallBig1Click() {
    SortNumbersInLines(g_sTicketsFile);
    ShowTicketPage();
}

// selectedRows follows the order in which rows were selected, so the rows are sorted to match grid
// order. Cells are joined with tabs and lines with CRLF, with no trailing line break; an empty
// selection puts an empty string on the clipboard.
void TfrmMaim::CopySelected1Click() {
    QModelIndexList rows = DBGridEhTickets->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QAbstractItemModel* model = DBGridEhTickets->model();
    QStringList lines;
    for (const QModelIndex& row : rows) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row.row(), column).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void TfrmMaim::DeleteTagX1Click() {
    // The guard looks at the rows of the page shown, not at the file.
    if (DataMod->QueTickets.RecordCount() == 0) return;
    RunTicketRewrite([] { DeleteMarkedLines(g_sTicketsFile); });
}

void TfrmMaim::DeleteTag1Click() {
    if (DataMod->QueTickets.RecordCount() == 0) return;
    RunTicketRewrite([] { DeleteUnmarkedLines(g_sTicketsFile); });
}

void TfrmMaim::ClearTickets1Click() {
    // Any answer other than Yes leaves the file unchanged.
    if (platform::MessageBox(this, QStringLiteral("Clear All Tickets? "), QStringLiteral("Information"),
                             platform::Buttons::YesNo, platform::Icon::Information) != platform::Answer::Yes)
        return;
    RunTicketRewrite([] { ClearTicketFile(g_sTicketsFile); });
}

void TfrmMaim::StatNumbersCont1Click() {
    frequencyForm = new TfrequencyForm(this);
    // The ranking starts as one zero-count entry per digit, so if counting throws, all ten digits
    // are still listed.
    std::array<CountPair, 10> ranking{};
    for (int digit = 0; digit < 10; ++digit) ranking[digit] = CountPair{0, digit};
    try {
        ranking = CountDigitHits(g_sTicketsFile);
    } catch (const std::exception&) {
        // No counts to show: every digit stays at 0.
    }
    for (const auto& line : FormatDigitHits(ranking)) frequencyForm->Memo->appendPlainText(ToQString(line));
    frequencyForm->Memo->moveCursor(QTextCursor::Start);
    platform::ShowModal(frequencyForm);
    delete frequencyForm;
    frequencyForm = nullptr;
}

void TfrmMaim::wrgRzComboBoxChange() {
    // The combo's text, such as "50%", is passed unchanged as the reduction setting.
    const auto result = ReduceTickets(g_sTicketsFile, ToStdString(wrgRzComboBox->currentText()));
    // A reduction that stops early still knows the count (fewer than 10 tickets).
    if (result.ticketCount) iz_Count = static_cast<int>(*result.ticketCount);
    if (!result.reduced) return;
    EmptyTicketsTable();
    LoadTicketPage(g_iCurrentPage);
    ShowCurrentPageHint();
    // ShowTicketCounts recounts from the file, so the message reports the line count read after
    // the reduction.
    ShowTicketCounts();
    // Both controls are disabled after a reduction, so this window cannot start a second one from
    // them.
    wrgRzComboBox->setEnabled(false);
    wrgLabel->setEnabled(false);
    platform::MessageBox(this, QStringLiteral("After optimization, %1 lines are left!").arg(iz_Count),
                         QStringLiteral("Tip"));
}

// Restarts at page 1 because removing lines shifts the later tickets onto earlier pages. The
// message is shown even when 0 lines were removed.
void TfrmMaim::RemoveDuplicates1Click() {
    const int removed = RemoveDuplicateLines(g_sTicketsFile);
    RestartTicketPages();
    platform::MessageBox(this, QStringLiteral("Total Remove Duplicates: %1 lines!").arg(removed),
                         QStringLiteral("Tip"));
}

void TfrmMaim::LoadDrawingsAsTickets(int count) {
    // When the write reports false, the page view and counts are left as they were.
    if (!WriteDrawingsAsTickets(g_sDrawingsFile, g_sTicketsFile, count)) return;
    RestartTicketPages();
}
