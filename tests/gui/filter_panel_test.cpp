/*
 * Tests the filter panel's two grids on a Pick 4 history: the Base page, which shows rows whose
 * Condition_Type is '1', and the Advanced page, which shows the rest. Each test starts the program
 * through StartGame, which writes the Match count to Lottery_Set.ini first. Tests then often
 * change the Filters table directly with ExecMain and drive the grids with simulated clicks, menu
 * actions and scripted dialog answers. Results are checked against StoredFilterRows, or against
 * core's BuildDefaultFilterConditions for the default-condition commands. Helpers find rows and
 * cells by field name in the grid's QSqlQueryModel, so no test depends on column order. Looping
 * tests call Stop at the end of each case before the next StartGame.
 */
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "base_editor_input.h"
#include "core/drawings/drawing_file.h"
#include "core/filter_editing/default_conditions.h"
#include "filter_editing/U_basefilters.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "platform/dialogs.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "stored_filters.h"

namespace fs = std::filesystem;

namespace {

// The path is relative to the program folder. It is read through AppDir() for core and through
// folder_ when the file is changed, and it is restored from TICKETS_DIST_DIR.
const char* const kDrawingFile = "Drawings/Delaware_Midday_Pick-4.dat";
// The Condition_Tag of the thousands filter, which the tests expect to stay unticked when Match is
// 3.
const QString kThousandsTag = QStringLiteral("41");

// Rows whose Condition_Type is '1' belong to the Base page, and every other row belongs to the
// Advanced page.
bool IsBaseRow(const std::map<QString, QString>& row) {
    return row.at(QStringLiteral("Condition_Type")) == QLatin1String("1");
}

// Counts rows whose Checked is exactly '1'; the grids' hint shows the same number, so five ticked
// rows give "Total Selected: 5 Filters".
int CheckedCount(const StoredRows& rows) {
    int count = 0;
    for (const auto& [id, row] : rows) count += row.at(QStringLiteral("Checked")) == QLatin1String("1");
    return count;
}

// The row of the grid's model whose field `field` holds `value`, or -1.
int RowWhere(const QAbstractItemModel* model, const char* field, const QString& value) {
    // The column is found by field name in the model's record, so hidden columns and column order
    // don't matter.
    const int column = qobject_cast<const QSqlQueryModel*>(model)->record().indexOf(QLatin1String(field));
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, column).data().toString() == value) return row;
    return -1;
}

QModelIndex CellOf(const QTableView* grid, int row, const char* field) {
    const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
    return model->index(row, model->record().indexOf(QLatin1String(field)));
}

void ClickCell(QTableView* grid, int row, const char* field) {
    const QModelIndex cell = CellOf(grid, row, field);
    // Scrolling first puts the cell inside the viewport, so the centre of its visual rect is a
    // point a real click could reach.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

// Matches the caption exactly. When no action matches, it records a non-fatal failure that names
// the caption and returns nullptr.
QAction* MenuItem(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
        if (action->text() == caption) return action;
    ADD_FAILURE() << "no menu item " << caption.toStdString();
    return nullptr;
}

// What core gives the base rows of the table for the drawing window.
std::vector<DefaultConditionChange> CoreDefaults(const std::string& drawingFile, int selected, int n,
                                                 int match, bool allRows) {
    // Reads IDs and tags straight from Filters. When allRows is false, only base rows
    // (Condition_Type '1') are kept, which is the set the page commands are expected to write.
    std::vector<FilterRow> rows;
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    EXPECT_TRUE(query.exec(QStringLiteral("select ID, Condition_Tag, Condition_Type from Filters")));
    while (query.next())
        if (allRows || query.value(2).toString() == QLatin1String("1")) {
            FilterRow row;
            row.ID = query.value(0).toString().toStdString();
            row.Condition_Tag = query.value(1).toString().toStdString();
            rows.push_back(row);
        }
    // Passes the drawing index, n and the match count through to core unchanged, together with the
    // loaded drawing texts.
    return BuildDefaultFilterConditions(*LoadDrawingTexts(drawingFile), selected, n, match, rows);
}

// Checks the stored rows of `tags` against core's changes.
void ExpectStoredDefaults(const std::vector<DefaultConditionChange>& changes, const std::vector<int>& tags) {
    // Reads the stored rows once. Each change's ID must exist among them, since at() throws
    // otherwise.
    const StoredRows stored = StoredFilterRows();
    for (const int tag : tags) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        bool found = false;
        for (const auto& change : changes) {
            const auto& row = stored.at(QString::fromStdString(change.ID));
            // Only changes whose stored row carries this tag are checked. Several rows may share a
            // tag, and each of them is compared.
            if (row.at(QStringLiteral("Condition_Tag")).toInt() != tag) continue;
            found = true;
            // A failing ASSERT here leaves only this helper, and the SCOPED_TRACE names the tag.
            ASSERT_TRUE(change.Condition.has_value());
            EXPECT_FALSE(change.Condition->empty());
            EXPECT_EQ(row.at(QStringLiteral("Condition")).toStdString(), *change.Condition);
            EXPECT_EQ(row.at(QStringLiteral("IncludePos")).toStdString(), change.IncludePos);
        }
        // Fails when core produced no change for any row with this tag.
        EXPECT_TRUE(found);
    }
}

// Adds game start and page switching to ProgramTest; `panel` points into the window of the latest
// start.
class FilterPanelTest : public ProgramTest {
protected:
    // Starts a game of `match` positions on the supplied Pick 4 history.
    TfrmMaim* StartGame(int match) {
        // The Match count is written before Start so that the started program runs a game of that
        // many positions.
        WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nMatch=" + std::to_string(match) + "\r\n");
        TfrmMaim* w = Start();
        // Reset after every start so that it points into the newly started window.
        panel = w->RzPanel2;
        return w;
    }
    void ShowPage(QWidget* page) {
        panel->RzPageControl2->setCurrentWidget(page);
        // Calls the page-change handler directly, since it reloads the page's rows.
        panel->RzPageControl2Change();
        QCoreApplication::processEvents();  // the columns take their widths
    }

    TFilterPanel* panel = nullptr;
};

TEST_F(FilterPanelTest, EachPageShowsItsRowsOneLineEachUnlessTheNameWraps) {
    StartGame(4);
    // Read once before the page loop; each grid must show exactly the stored rows of its kind.
    const StoredRows stored = StoredFilterRows();
    struct Page {
        const char* name;
        QWidget* sheet;
        QTableView* grid;
        bool base;
    };
    for (const Page& page : {Page{"Base", panel->TabSheet4, panel->DBGridEhFBase, true},
                             Page{"Advanced", panel->TabSheet5, panel->DBGridEhAdv1, false}}) {
        SCOPED_TRACE(page.name);
        ShowPage(page.sheet);
        const QAbstractItemModel* model = page.grid->model();
        int expected = 0;
        for (const auto& [id, row] : stored) expected += IsBaseRow(row) == page.base;
        ASSERT_EQ(model->rowCount(), expected);
        for (int row = 0; row < model->rowCount(); ++row)
            EXPECT_EQ(IsBaseRow(stored.at(CellOf(page.grid, row, "ID").data().toString())), page.base);

        QStringList titles;
        for (int column = 0; column < model->columnCount(); ++column)
            if (!page.grid->isColumnHidden(column))
                titles << model->headerData(column, Qt::Horizontal).toString();
        // Only columns that aren't hidden make up the titles, in model order.
        EXPECT_EQ(titles.join(QLatin1Char(',')), QStringLiteral("ID,Checked,Filter Name,Condition"));
        // A row is one line tall unless its name needs more lines in its column.
        const int name =
            qobject_cast<const QSqlQueryModel*>(model)->record().indexOf(QStringLiteral("Condition_Caption"));
        // The text room is the column width less one pixel and a margin on each side, the margin
        // being the style's focus-frame margin plus one. With a style margin of 2, the margin is
        // 3, so a 200-pixel column leaves 193 pixels.
        const int margin =
            page.grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, page.grid) + 1;
        const int room = page.grid->columnWidth(name) - 1 - 2 * margin;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, name).data().toString();
            // Text that fits the room must keep the default height, and longer text must make the
            // row taller.
            if (QFontMetricsF(page.grid->font()).horizontalAdvance(text) <= room) {
                EXPECT_EQ(page.grid->rowHeight(row), page.grid->verticalHeader()->defaultSectionSize())
                    << "one line: " << text.toStdString();
            } else {
                EXPECT_GT(page.grid->rowHeight(row), page.grid->verticalHeader()->defaultSectionSize())
                    << "wrapped: " << text.toStdString();
            }
        }
    }
    // The loop ends on the Advanced page, so that page is captured first, then the Base page.
    SaveScreenshot("filter_panel_advanced_page");
    ShowPage(panel->TabSheet4);
    SaveScreenshot("filter_panel_base_page");
}

TEST_F(FilterPanelTest, ConditionFieldFloatsOverTheSelectedConditionCellAndNameClicksSetTheHint) {
    StartGame(4);
    QTableView* grid = panel->DBGridEhFBase;
    // The change goes straight to the database, so the handler below has to re-read the rows
    // before the grid shows it.
    ExecMain(QStringLiteral("update Filters set Condition = '1-2 5' where Condition_Tag = '6'"));
    panel->RzPageControl2Change();
    const int row = RowWhere(grid->model(), "Condition_Tag", QStringLiteral("6"));
    ClickCell(grid, row, "Condition");
    // Clicking a Condition cell shows the floating field with the cell's text, read-only; editing
    // goes through the field's button dialog.
    ASSERT_TRUE(panel->condDBEditEh->isVisible());
    EXPECT_EQ(panel->condDBEditEh->text(), QStringLiteral("1-2 5"));
    EXPECT_TRUE(panel->condDBEditEh->isReadOnly());
    const QRect cell = grid->visualRect(CellOf(grid, row, "Condition"));
    // The field must lie exactly over the cell: the cell's rect moves from viewport coordinates to
    // TabSheet4's, and its size is kept.
    EXPECT_EQ(panel->condDBEditEh->geometry(),
              QRect(grid->viewport()->mapTo(panel->TabSheet4, cell.topLeft()), cell.size()));

    ClickCell(grid, row, "Condition_Caption");
    EXPECT_FALSE(panel->condDBEditEh->isVisible());
    // A click on the name hides the field and sets the same hint on both grids.
    EXPECT_EQ(grid->statusTip(), QStringLiteral("Filter Name: Number Sum"));
    EXPECT_EQ(panel->DBGridEhAdv1->statusTip(), QStringLiteral("Filter Name: Number Sum"));
    ClickCell(grid, row, "ID");
    EXPECT_EQ(grid->statusTip(), QStringLiteral("Filter Name: Number Sum")) << "other columns keep the hint";
}

TEST_F(FilterPanelTest, EnteringATicketColumnMovesTheFilterGridOffItsConditionField) {
    TfrmMaim* w = StartGame(4);
    WriteFile("Data/Tickets.Txt", "1k2k3k4ktwp");
    // Reloads the ticket pages so the tickets grid has a row 0 to move onto.
    w->RzPanel3->RestartTicketPages();
    QTableView* grid = panel->DBGridEhFBase;
    // Puts the filter grid on its Condition cell, which shows the floating field.
    ClickCell(grid, 5, "Condition");
    QTableView* tickets = w->RzPanel3->DBGridEhTickets;
    tickets->setCurrentIndex(tickets->model()->index(0, 1));
    // Moving the current cell of the tickets grid moves the filter grid to the name cell of the
    // same row and hides the field.
    EXPECT_EQ(grid->currentIndex(), CellOf(grid, 5, "Condition_Caption"));
    EXPECT_FALSE(panel->condDBEditEh->isVisible());
}

TEST_F(FilterPanelTest, TickIsStoredAtOnceWithTheThousandsRuleAndTheCountInTheHint) {
    struct Case {
        const char* name;
        int match;
        QString tag;
        QString stored;
    };
    // Under Match 3 the thousands filter refuses the tick and stays '0', while the hundreds filter
    // (tag 42) still ticks.
    const Case cases[] = {
        {"FourDigitSum", 4, QStringLiteral("6"), QStringLiteral("1")},
        {"FourDigitThousands", 4, kThousandsTag, QStringLiteral("1")},
        {"ThreeDigitThousandsStaysUnticked", 3, kThousandsTag, QStringLiteral("0")},
        {"ThreeDigitHundreds", 3, QStringLiteral("42"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(c.match);
        ExecMain(QStringLiteral("update Filters set Checked = '0'"));
        // Five rows are known to be ticked, so the hint's total comes from the stored rows rather
        // than from a constant.
        ExecMain(QStringLiteral("update Filters set Checked = '1' where ID in ('1', '2', '3', '22', '25')"));
        // Re-reads the rows after the direct database change.
        panel->RzPageControl2Change();
        QTableView* grid = panel->DBGridEhFBase;
        const int row = RowWhere(grid->model(), "Condition_Tag", c.tag);
        // The ID is taken before the click so the same stored row is looked up after the grid
        // reloads.
        const QString id = CellOf(grid, row, "ID").data().toString();
        ClickCell(grid, row, "Checked");
        const StoredRows stored = StoredFilterRows();
        EXPECT_EQ(stored.at(id).at(QStringLiteral("Checked")), c.stored);
        EXPECT_EQ(CellOf(grid, row, "Checked").data().toString(), c.stored) << "the grid shows the tick";
        EXPECT_EQ(grid->statusTip(), QStringLiteral("Total Selected: %1 Filters").arg(CheckedCount(stored)));
        // A second click must untick, and in the refused case the value simply stays '0'.
        ClickCell(grid, row, "Checked");
        EXPECT_EQ(StoredFilterRows().at(id).at(QStringLiteral("Checked")), QStringLiteral("0")) << "untick";
        // Stops the program so the next case starts from a fresh game.
        Stop();
    }
}

// A tick changes its box and nothing else in view, so the next click at the same place lands on
// the same row.
TEST_F(FilterPanelTest, TickKeepsTheRowsInViewWhereTheyWere) {
    StartGame(4);
    ExecMain(QStringLiteral("update Filters set Checked = '0'"));
    panel->RzPageControl2Change();
    QTableView* grid = panel->DBGridEhFBase;
    QCoreApplication::processEvents();
    grid->verticalScrollBar()->setValue(9);
    QCoreApplication::processEvents();
    // Reads the value back, since the scroll bar may clamp the requested 9.
    const int scrolled = grid->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const int row = grid->rowAt(grid->viewport()->height() / 2);
    // With per-row scrolling the bar's value is the top row's index, so the row under the middle
    // of the viewport lies beyond it.
    ASSERT_GT(row, scrolled);
    // The point is fixed in viewport coordinates, and both clicks land there.
    const QPoint box = grid->visualRect(CellOf(grid, row, "Checked")).center();
    // The first click ticks and the second unticks. After each one the scroll position and the row
    // under the point must be unchanged.
    for (const char* expected : {"1", "0"}) {
        SCOPED_TRACE(expected);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(grid->indexAt(box), CellOf(grid, row, "Checked"));
        EXPECT_EQ(CellOf(grid, row, "Checked").data().toString(), QLatin1String(expected));
    }
}

// An editor's OK changes its cell and nothing else in view, so the next editor opens on the row the
// user points at.
TEST_F(FilterPanelTest, EditorOkKeepsTheRowsInViewWhereTheyWere) {
    StartGame(4);
    QTableView* grid = panel->DBGridEhFBase;
    QCoreApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const int scrolled = bar->value();
    // More than 20 confirms the list really scrolled, so a reset to the top would show.
    ASSERT_GT(scrolled, 20);
    // Two rows in view: the first edited, the second pointed at next.
    const int first = grid->rowAt(grid->viewport()->height() / 2);
    const int second = first + 1;
    ASSERT_GT(first, scrolled);
    const QPoint firstCell = grid->visualRect(CellOf(grid, first, "Condition")).center();
    const QPoint secondCell = grid->visualRect(CellOf(grid, second, "Condition")).center();
    // The second row must still be on screen, or clicking its centre would not reach it.
    ASSERT_TRUE(grid->viewport()->rect().contains(secondCell));

    QString caption;
    // Each modal dialog records its title and is accepted with the condition "5-9".
    dialogs_.onModal = [&](QDialog* dialog) {
        caption = dialog->windowTitle();
        return base_editor_input::OkWithCondition(dialog, QStringLiteral("5-9"));
    };
    for (const auto& [row, at] : {std::pair{first, firstCell}, std::pair{second, secondCell}}) {
        SCOPED_TRACE(row);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        // The floating field's button opens the editor dialog for the current row.
        user_input::Click(panel, "condDBEditEhButton");
        QCoreApplication::processEvents();
        EXPECT_EQ(caption,
                  QStringLiteral("Base Filters: ") + CellOf(grid, row, "Condition_Name").data().toString());
        EXPECT_EQ(
            StoredFilterRows().at(CellOf(grid, row, "ID").data().toString()).at(QStringLiteral("Condition")),
            QStringLiteral("5-9"));
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(grid->indexAt(at), CellOf(grid, row, "Condition"));
        // After OK the floating field shows again over the edited cell.
        EXPECT_TRUE(panel->condDBEditEh->isVisible());
    }
}

// The page commands re-read the rows too, and keep them in view as the user left them.
TEST_F(FilterPanelTest, PageCommandsKeepTheRowsInView) {
    StartGame(4);
    QTableView* grid = panel->DBGridEhFBase;
    QScrollBar* bar = grid->verticalScrollBar();
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"Select All", [this] { panel->SelectAllFilters1->trigger(); }},
        {"Unselect All", [this] { panel->UnselectAllFilters1->trigger(); }},
        {"Clear",
         [this] {
             dialogs_.answers.push_back(platform::Answer::Yes);
             panel->ClearFiltersValue1->trigger();
         }},
        {"Default conditions", [this] { panel->Default1->trigger(); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        QCoreApplication::processEvents();
        // Scrolls to the bottom before each command, since the previous command ran at that same
        // position.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        const int scrolled = bar->value();
        ASSERT_GT(scrolled, 20);
        command.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), scrolled);
    }
}

TEST_F(FilterPanelTest, TickOnTheAdvancedPageCountsTheWholeTable) {
    StartGame(4);
    ExecMain(QStringLiteral("update Filters set Checked = '0'"));
    ExecMain(QStringLiteral("update Filters set Checked = '1' where ID in ('1', '2', '3', '22', '25')"));
    ShowPage(panel->TabSheet5);
    // Remembered so as to prove that a tick on the Advanced page leaves the Base grid's hint
    // alone.
    const QString baseHint = panel->DBGridEhFBase->statusTip();
    ClickCell(panel->DBGridEhAdv1, RowWhere(panel->DBGridEhAdv1->model(), "ID", QStringLiteral("30")),
              "Checked");
    // Five rows were ticked beforehand, so 6 means the count covers them as well as the new tick,
    // whatever page they are on.
    EXPECT_EQ(panel->DBGridEhAdv1->statusTip(), QStringLiteral("Total Selected: 6 Filters"));
    EXPECT_EQ(panel->DBGridEhFBase->statusTip(), baseHint);
}

TEST_F(FilterPanelTest, SelectionCommandsActOnTheActivePageOnly) {
    struct Case {
        const char* name;
        int match;
        bool advancedPage;
        bool select;
        bool fromMainMenu;
    };
    // The cases mix the page's popup commands with the main Filters menu, and both Match values.
    const Case cases[] = {
        {"SelectBaseFourDigits", 4, false, true, false},
        {"SelectBaseThreeDigitsSkipsThousands", 3, false, true, false},
        {"SelectAdvanced", 3, true, true, true},
        {"UnselectBase", 4, false, false, true},
        {"UnselectAdvanced", 4, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(c.match);
        // Every other row ticked, so that both commands change something on both pages.
        ExecMain(
            QStringLiteral("update Filters set Checked = case when cast(ID as integer) % 2 = 0 then '1' "
                           "else '0' end"));
        ShowPage(c.advancedPage ? panel->TabSheet5 : panel->TabSheet4);
        const StoredRows before = StoredFilterRows();
        if (c.fromMainMenu)
            MenuItem(frmMaim->Filters1,
                     QLatin1String(c.select ? "Select All Filters" : "Unselect All Filters"))
                ->trigger();
        else
            (c.select ? panel->SelectAllFilters1 : panel->UnselectAllFilters1)->trigger();

        const StoredRows after = StoredFilterRows();
        for (const auto& [id, row] : after) {
            SCOPED_TRACE("ID " + id.toStdString());
            // A row is on the page when its kind matches the page shown; rows off the page must
            // keep their old value.
            const bool onPage = IsBaseRow(row) != c.advancedPage;
            QString expected = before.at(id).at(QStringLiteral("Checked"));
            if (onPage) {
                const bool thousandsInThreeDigits =
                    c.match == 3 && row.at(QStringLiteral("Condition_Tag")) == kThousandsTag;
                // Select ticks every row on the page except the thousands filter under Match 3,
                // which becomes '0' even if it was ticked.
                expected = QLatin1String(c.select && !thousandsInThreeDigits ? "1" : "0");
            }
            EXPECT_EQ(row.at(QStringLiteral("Checked")), expected);
        }
        QTableView* grid = c.advancedPage ? panel->DBGridEhAdv1 : panel->DBGridEhFBase;
        EXPECT_EQ(grid->statusTip(), QStringLiteral("Total Selected: %1 Filters").arg(CheckedCount(after)));
        // After the command the grid's current row is back at the top.
        EXPECT_EQ(grid->currentIndex().row(), 0);
        Stop();
    }
}

TEST_F(FilterPanelTest, ClearEmptiesTheActivePageAfterYes) {
    struct Case {
        const char* name;
        bool advancedPage;
        platform::Answer answer;
    };
    const Case cases[] = {
        {"BaseKeepsMemos", false, platform::Answer::Yes},
        {"AdvancedEmptiesMemos", true, platform::Answer::Yes},
        {"NoChangesNothing", false, platform::Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(4);
        ExecMain(
            QStringLiteral("update Filters set Condition = 'c', Condition_Memo = 'm', IncludePos = '1 2', "
                           "Checked = '1'"));
        ShowPage(c.advancedPage ? panel->TabSheet5 : panel->TabSheet4);
        const StoredRows before = StoredFilterRows();
        // Emptied so that only this command's question is counted, and this case's answer is
        // queued.
        dialogs_.messages.clear();
        dialogs_.answers.push_back(c.answer);
        MenuItem(frmMaim->Filters1, QStringLiteral("Clear All Filter Condition"))->trigger();

        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Really clear filters value ?"));
        EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Clear ?"));
        EXPECT_EQ(dialogs_.messages[0].buttons, platform::Buttons::YesNo);
        const bool cleared = c.answer == platform::Answer::Yes;
        for (const auto& [id, row] : StoredFilterRows()) {
            SCOPED_TRACE("ID " + id.toStdString());
            // With No, every row keeps its old values.
            const bool onPage = cleared && IsBaseRow(row) != c.advancedPage;
            auto expected = before.at(id);
            if (onPage) {
                expected[QStringLiteral("Condition")] = QString();
                expected[QStringLiteral("IncludePos")] = QStringLiteral(" ");
                // A cleared row gets an empty Condition and an IncludePos of one space.
                // Condition_Memo is emptied only on the Advanced page, and Checked is left as it
                // was.
                if (c.advancedPage) expected[QStringLiteral("Condition_Memo")] = QString();
            }
            // The whole row is compared, so a change to any other field fails.
            EXPECT_EQ(row, expected);
        }
        Stop();
    }
}

TEST_F(FilterPanelTest, NewLotteryGetsDefaultConditionsAtItsFirstStartOnly) {
    // With no lottery folder yet, this start counts as the lottery's first.
    ASSERT_FALSE(fs::exists(folder_ / "Delaware Midday Pick-4"));
    TfrmMaim* w = StartGame(4);
    // The last entry of the combo is the newest drawing.
    const int newest = w->RzPanel4->ComboDrawndata->count() - 1;
    // At start every row is walked: the advanced rows get their positions as well.
    const auto changes = CoreDefaults(AppDir() + kDrawingFile, newest, 20, 4, true);
    ExpectStoredDefaults(changes, {1, 6, 21, 41, 44, 56});
    for (const auto& [id, row] : StoredFilterRows())
        EXPECT_EQ(row.at(QStringLiteral("IncludePos")), QStringLiteral("1 2 3 4"));
    EXPECT_EQ(panel->RzPageControl2->currentWidget(), panel->TabSheet4);
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(progresForm, nullptr) << "the progress dialog is gone";

    ExecMain(QStringLiteral("update Filters set Condition = 'mine' where Condition_Tag = '6'"));
    Restart();
    // A second start builds no defaults, so the user's edit survives.
    EXPECT_EQ(frmMaim->RzPanel2->DefaultConditionBuilds(), 0);
    for (const auto& [id, row] : StoredFilterRows())
        if (row.at(QStringLiteral("Condition_Tag")) == QLatin1String("6")) {
            EXPECT_EQ(row.at(QStringLiteral("Condition")), QStringLiteral("mine"));
        }
}

TEST_F(FilterPanelTest, DefaultCommandWritesCoresConditionsToTheBaseRows) {
    TfrmMaim* w = StartGame(4);
    ExecMain(QStringLiteral("update Filters set Condition = 'old', IncludePos = 'old'"));
    ShowPage(panel->TabSheet5);
    w->RzPanel4->ComboDrawndata->setCurrentIndex(50);
    // Opening the popup sets the command's caption from the drawing chosen in the combo.
    panel->PopupMenu2Popup();
    EXPECT_EQ(panel->GenerateCurrentDrawingsCondition1->text(),
              QStringLiteral("Generate Current Drawings Conditions(") +
                  w->RzPanel4->ComboDrawndata->currentText() + QStringLiteral(")"));

    // The action is found by object name.
    panel->findChild<QAction*>(QStringLiteral("GenerateDefaultConditionLeast5Drawings1"))->trigger();
    // The command switches to the Base page.
    EXPECT_EQ(panel->RzPageControl2->currentWidget(), panel->TabSheet4);
    // Core is called with window 5 and base rows only, and these tags must get its conditions.
    ExpectStoredDefaults(CoreDefaults(AppDir() + kDrawingFile, 50, 5, 4, false), {1, 6, 21, 42, 47});
    for (const auto& [id, row] : StoredFilterRows())
        if (!IsBaseRow(row)) {
            EXPECT_EQ(row.at(QStringLiteral("IncludePos")), QStringLiteral("old")) << "advanced rows stay";
        }

    // The current-drawing command uses a window of 1 at the same drawing index.
    panel->GenerateCurrentDrawingsCondition1->trigger();
    ExpectStoredDefaults(CoreDefaults(AppDir() + kDrawingFile, 50, 1, 4, false), {6, 21});
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(FilterPanelTest, MissingOrEmptyDrawingFileChangesNoRow) {
    for (const std::optional<std::string>& content :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        SCOPED_TRACE(content ? "empty file" : "missing file");
        StartGame(4);
        ExecMain(QStringLiteral("update Filters set Condition = 'kept', IncludePos = '9'"));
        ShowPage(panel->TabSheet5);
        // One pass writes an empty drawing file and the other deletes it.
        if (content)
            WriteFile(kDrawingFile, *content);
        else
            fs::remove(folder_ / kDrawingFile);
        const StoredRows before = StoredFilterRows();
        // With no usable history, the command changes no row, keeps the Advanced page and shows no
        // message.
        panel->BuildDefaultValue1->trigger();
        EXPECT_EQ(StoredFilterRows(), before);
        EXPECT_EQ(panel->RzPageControl2->currentWidget(), panel->TabSheet5) << "the page stays";
        EXPECT_TRUE(dialogs_.messages.empty());
        Stop();
        // Restores the drawing file from the distribution so the next start has its history again.
        fs::copy_file(fs::path(TICKETS_DIST_DIR) / kDrawingFile, folder_ / kDrawingFile,
                      fs::copy_options::overwrite_existing);
    }
}

}  // namespace
