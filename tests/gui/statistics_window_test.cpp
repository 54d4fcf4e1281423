/*
 * Drives the statistics window through the running program: opening it from main-window commands,
 * turning pages by keys, refreshing each page's grid, summary grid and chart, zooming, ticking
 * positions, exporting, previewing a print, keeping key columns frozen, colouring cells and
 * labelling chart axes. A fixture built on ProgramTest starts the program, puts a drawing history
 * in place and opens the window at a page. Its helpers find grids by object name, read cells and
 * header titles, and close the window with its deferred deletion flushed. The tests read globals
 * shared with the program, such as statisticForm, g_sStatisticTable and g_bStatisticFormOpen, and
 * the fixture's dialogs_ record of messages and of file names handed to file dialogs. An
 * application-wide event filter counts progress dialogs to tell how many refreshes a step caused,
 * and screenshots are saved beside the assertions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>
#include <filesystem>
#include <functional>

#include "app/U_main.h"
#include "chart_probe.h"
#include "core/common/file_util.h"
#include "core/drawings/drawing_file.h"
#include "core/statistics/grid_tools.h"
#include "grid_probe.h"
#include "platform/colours.h"
#include "platform/frozen_columns_view.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "statistics/U_statisticform.h"
#include "statistics/statistics_chart.h"
#include "statistics/statistics_grid.h"
#include "text_fit.h"
#include "user_input.h"

namespace fs = std::filesystem;

namespace {

// Fixture over ProgramTest that adds two ways to open the window on a copied drawing history,
// lookups of grids, cells and titles by name, and screenshot saving; lines_ keeps the copied
// file's lines for tests that compare list counts and drawing keys with it.
class StatisticsWindowTest : public ProgramTest {
protected:
    // The program on the real New York history, with the statistics window open at `page`.
    TstatisticForm* OpenOnRealHistory(int page) {
        // The copy comes after Start and goes over the file named by g_sDrawingsFile;
        // overwrite_existing replaces a file already there instead of making copy_file throw.
        TfrmMaim* main = Start();
        fs::copy_file(TestDataFile("NY_Win4_Evening.txt"), g_sDrawingsFile,
                      fs::copy_options::overwrite_existing);
        // The lines are read back from the copied file so tests can check that the From and To
        // lists hold one item per line and can pick the key of a given drawing.
        lines_ = LoadLines(g_sDrawingsFile);
        // The window opens only after the copy, so its first refresh reads the copied history.
        ShowStatisticsPage(main, page);
        return statisticForm;
    }
    // A Pick 3 game on the whole New York history, with the statistics window open at `page` over
    // every drawing.
    TstatisticForm* OpenOnWholeHistory(int page) {
        // These settings are written before Start so the program starts on them; they name the
        // drawing file that the next lines place in the Drawings folder. The keys are spelt as the
        // program reads them.
        WriteFile("Lottery_Set.ini",
                  "[PlayLottery]\r\nLotteryName=NY Numbers\r\nFrom=9\r\nMatch=3\r\nBouns=0\r\n"
                  "LotteryFile=NY_Numbers_Evening.txt\r\n");
        fs::create_directories(folder_ / "Drawings");
        // No copy option is given, so copy_file throws if this file already exists in the Drawings
        // folder.
        fs::copy_file(TestDataFile("NY_Numbers_Evening.txt"), folder_ / "Drawings/NY_Numbers_Evening.txt");
        ShowStatisticsPage(Start(), page);
        // Index 0 of the From list is the first drawing of the file, so the range becomes the
        // whole history. setCurrentIndex does not emit activated, so fromComboBoxChange is called
        // directly to refresh, and processEvents lets queued updates land before the test reads
        // the grids.
        statisticForm->fromComboBox->setCurrentIndex(0);
        statisticForm->fromComboBoxChange();
        QCoreApplication::processEvents();
        return statisticForm;
    }
    // Searches every descendant of the window for a table view with this object name; the result
    // is nullptr when none matches, which the tests assert on before use.
    static QTableView* Grid(const char* name) {
        return statisticForm->findChild<QTableView*>(QString::fromLatin1(name));
    }
    // Reads the model's display text, not what the view paints, so elided or clipped text still
    // compares whole here.
    static QString Cell(const QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    // Reads the horizontal header's display text for the column from the model.
    static QString Title(const QTableView* grid, int column) {
        return grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    // close alone leaves the window waiting for a deferred delete; sending the posted
    // DeferredDelete events destroys it now, so the following checks (statisticForm null,
    // g_bStatisticFormOpen false) see the closed state.
    static void CloseWindow() {
        statisticForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A click on row 0 of a column is how the tests select that column for the page's chart and
    // summary grid.
    static void ClickColumn(QTableView* grid, int column) { user_input::ClickCell(grid, 0, column); }
    // The folder is created on every call so any test can save first; the file is the window's
    // grab saved as "<name>.png".
    void SaveWindowScreenshot(const char* name) const {
        fs::create_directories(TICKETS_SCREENSHOT_DIR);
        statisticForm->grab().save(
            QString::fromStdString(std::string(TICKETS_SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // Empty unless OpenOnRealHistory ran; holds every line of the copied drawing file.
    std::vector<std::string> lines_;
};

// Two commands while the window is open reuse one window and only switch its page; after closing,
// another command builds a new window at its own page.
TEST_F(StatisticsWindowTest, OpenedTwiceIsOneWindowAtThePage) {
    TfrmMaim* main = Start();
    // The default range is thirty drawings, which the total label reports.
    main->findChild<QAction*>(QStringLiteral("ComprehensiveAnalyze1"))->trigger();
    TstatisticForm* first = statisticForm;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(g_bStatisticFormOpen);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(first->totalLabel->text(), QStringLiteral("Total: 30 Drawings"));

    // A second command on the open window moves it to page 7 instead of creating a second
    // TstatisticForm.
    main->findChild<QAction*>(QStringLiteral("SumAnalyze1"))->trigger();
    EXPECT_EQ(statisticForm, first);
    EXPECT_EQ(first->RzPageControl->currentIndex(), 7);
    // A tool-bar button of the main window must not move the open window off its page.
    user_input::Click(main, "BtnInsertImage");  // the tool bar keeps the page
    EXPECT_EQ(first->RzPageControl->currentIndex(), 7);
    // findChildren counts every TstatisticForm under the main window; exactly one proves no
    // duplicate was made.
    EXPECT_EQ(main->findChildren<TstatisticForm*>().size(), 1);

    CloseWindow();
    EXPECT_FALSE(g_bStatisticFormOpen);
    EXPECT_EQ(statisticForm, nullptr);
    // The handler is called directly; with the window closed it must create a fresh one at page
    // 15.
    main->HitsSkip1Click();
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 15);
    EXPECT_EQ(main->findChildren<TstatisticForm*>().size(), 1);
}

// Counts the progress dialogs that come up: one per refresh.
class ProgressCount : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget; each test
    // makes one on the stack per step, so counting starts at zero each time.
    ProgressCount() { QApplication::instance()->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only Show events of a TprogresForm count, one per refresh; returning false lets every
        // event go on to its target unchanged.
        if (event->type() == QEvent::Show && qobject_cast<TprogresForm*>(watched)) ++shown;
        return false;
    }
};

// A new window opened at a page computes that page alone; later each change computes once.
TEST_F(StatisticsWindowTest, ANewWindowComputesOnlyThePageItShows) {
    // Opening at a page must compute that page alone; each later change costs exactly one more
    // refresh, and a tool-bar click costs none.
    TfrmMaim* main = Start();
    ProgressCount refreshes;
    main->findChild<QAction*>(QStringLiteral("SumAnalyze1"))->trigger();
    ASSERT_NE(statisticForm, nullptr);
    // One progress dialog means one refresh: only the Sum page was computed, not all pages.
    EXPECT_EQ(refreshes.shown, 1);
    // g_sStatisticTable names the table the last refresh filled; the Sum page fills "SumA".
    EXPECT_EQ(g_sStatisticTable, "SumA");
    EXPECT_EQ(Grid("sumDBGridEh")->model()->rowCount(), 30);
    EXPECT_EQ(Title(Grid("sumDBGridEh"), 2), QStringLiteral("Number_Sum"));

    // Moving the open window to the AC page refreshes once more, making two in all.
    main->findChild<QAction*>(QStringLiteral("ACAnalyze1"))->trigger();
    EXPECT_EQ(refreshes.shown, 2);
    user_input::Click(main, "BtnInsertImage");  // the open window keeps its page
    EXPECT_EQ(refreshes.shown, 2);
    // Index 10 is the AC page, where the second command left the window.
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 10);
}

// After a click on a tab the focus may sit anywhere in the window; Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp still turn the pages, through the page change, past a tab that
// is hidden and round from the last page to the first.
TEST_F(StatisticsWindowTest, KeysTurnThePagesWhereverTheFocusIs) {
    // Each case starts from the page the previous case left, so the order of the cases below
    // matters.
    TfrmMaim* main = Start();
    user_input::Trigger(main, "ComprehensiveAnalyze1");
    ASSERT_NE(statisticForm, nullptr);
    // Key clicks only reach the focus widget of an active window, so the test waits for activation
    // before sending any.
    statisticForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(statisticForm));
    QTabBar* tabs = statisticForm->RzPageControl->tabBar();
    // A real mouse click on tab 7 opens the Sum page the way a user would, leaving focus wherever
    // the click puts it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(7).center());
    ASSERT_EQ(statisticForm->RzPageControl->currentIndex(), 7);
    // Hiding tab 9 (the Range tab) makes Ctrl+Tab from page 8 land on page 10, which the second
    // case expects.
    tabs->setTabVisible(9, false);

    // One key press: the widget holding focus, the key and modifiers sent to it, the page expected
    // after it and the table name its refresh sets.
    struct Case {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;           // the page the keys show
        const char* table;  // the table its refresh fills
    };
    QWidget* fontBox = statisticForm->RzFontComboBox1;
    QWidget* chartButton = user_input::Find<QToolButton>(statisticForm, "BtnInsertImage");
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Traced from page 7: Ctrl+Tab gives 8, Ctrl+Tab skips hidden 9 to 10, Ctrl+Shift+Tab returns
    // to 8, Ctrl+PageDown gives 10, Ctrl+PageUp gives 8, and Tab with Ctrl and Shift held counts
    // as backwards, giving 7.
    const std::vector<Case> cases = {
        {"Ctrl+Tab on the Font box", fontBox, Qt::Key_Tab, ctrl, 8, "Apart"},
        {"past the hidden Range tab", fontBox, Qt::Key_Tab, ctrl, 10, "ACA"},
        {"Ctrl+Shift+Tab back past it", fontBox, Qt::Key_Backtab, ctrlShift, 8, "Apart"},
        {"Ctrl+PageDown on a tool button", chartButton, Qt::Key_PageDown, ctrl, 10, "ACA"},
        {"Ctrl+PageUp", chartButton, Qt::Key_PageUp, ctrl, 8, "Apart"},
        {"Ctrl+Shift+Tab sent as Tab", chartButton, Qt::Key_Tab, ctrlShift, 7, "SumA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // MouseFocusReason mirrors focus left by a click; the assert makes sure the widget really
        // took it before the key is sent.
        c.focus->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        // A fresh counter and a cleared table name per case, so each case proves its own single
        // refresh and the table that refresh filled.
        ProgressCount refreshes;
        g_sStatisticTable.clear();
        // The key goes to whatever widget holds focus, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), c.page);
        EXPECT_EQ(refreshes.shown, 1);
        EXPECT_EQ(g_sStatisticTable, c.table);
        // pageGrids is indexed by page number; a non-zero row count shows the page's grid was
        // filled on arrival.
        EXPECT_GT(statisticForm->pageGrids[static_cast<std::size_t>(c.page)]->model()->rowCount(), 0);
    }

    // Round the ends: from the first page back to the last, and on to the first again.
    tabs->setTabVisible(9, true);
    // Tab 0 is clicked with the Range tab shown again, so the wrap is tested over every tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    fontBox->setFocus(Qt::MouseFocusReason);
    // Clearing the memo first means the non-empty check below proves the Hits and Skip page was
    // computed when the wrap reached it.
    statisticForm->HitsMemo->clear();
    // Going back from the first page wraps to the last one, kHitsSkipPage.
    QTest::keyClick(fontBox, Qt::Key_Backtab, ctrlShift);
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), kHitsSkipPage);
    EXPECT_FALSE(statisticForm->HitsMemo->toPlainText().isEmpty());
    // Focus may have moved with the page change, so the key goes to the current focus widget;
    // forward from the last page wraps to 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, ctrl);
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 0);
    CloseWindow();
}

// Every drawing of a long real history reads whole in the From and To lists once chosen, beside
// the lists' arrows, at the window's start size and maximised, at the desktop's font sizes.
TEST_F(StatisticsWindowTest, DateListsShowEveryDrawingWhole) {
    // The desktop font is saved and restored by the scope guard even when an assertion stops the
    // test early.
    const QFont desktop = QApplication::font();
    const auto restoreFont = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
    // Two passes: the desktop's own point size and 12 pt; when the desktop already uses 12 pt both
    // passes are alike.
    for (const int points : {desktop.pointSize(), 12}) {
        SCOPED_TRACE(std::to_string(points) + " pt");
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        // On the second pass the program is already running, so only the window is reopened on the
        // same file, and lines_ still holds that file's lines from the first pass.
        if (frmMaim) {
            ShowStatisticsPage(frmMaim, 0);
        } else {
            OpenOnRealHistory(0);
        }
        for (const bool maximised : {false, true}) {
            const std::string picture =
                "statistics_dates_" + std::to_string(points) + "pt" + (maximised ? "_maximised" : "");
            SCOPED_TRACE(picture);
            // The first inner pass checks the window at its start size; the second maximises it
            // before checking again.
            if (maximised) statisticForm->showMaximized();
            QCoreApplication::processEvents();
            for (QComboBox* dates : {statisticForm->fromComboBox, statisticForm->toComboBox}) {
                // One list item per drawing line of the file.
                ASSERT_EQ(static_cast<std::size_t>(dates->count()), lines_.size());
                // CutItems gives back the items whose text does not fit; none may be cut.
                EXPECT_THAT(text_fit::CutItems(dates), ::testing::IsEmpty());
                // The picture shows a date of the longest form, as 12/31/2024.
                dates->setCurrentIndex(
                    dates->findText(QStringLiteral("^\\d\\d/\\d\\d/"), Qt::MatchRegularExpression));
            }
            // The chosen dates are drawn only after events are processed, so the screenshot is
            // taken after that.
            QCoreApplication::processEvents();
            SaveWindowScreenshot(picture.c_str());
        }
        // The window is closed so the next font pass opens a fresh one laid out in the new font.
        CloseWindow();
    }
}

// Every page refreshed on the real history: its rows and the titles its grid shows.
TEST_F(StatisticsWindowTest, EveryPageShowsItsRowsAndTitles) {
    // One page: its index, its grid's object name, the expected row count, header titles expected
    // at given columns, and the first hidden column.
    struct Case {
        int page;
        const char* grid;
        int rows;
        std::vector<std::pair<int, const char*>> titles;
        int firstHidden;  // -1: every column shown
    };
    // Most pages show the thirty drawings of the default range; page 3 shows 31 because a "Next
    // Drawing" row follows them, and page 13 lists 9 rows keyed by number instead of by drawing. A
    // firstHidden of 42 means columns 42 onward are hidden.
    const std::vector<Case> cases = {
        {0, "comDBGridEh", 30, {{0, "Drawing_Date"}, {2, "Units_0"}, {32, "Same_Last_Drawn"}}, -1},
        {1, "distributingDBGridEh", 30, {{2, "0"}, {11, "9"}, {41, "9"}}, 42},
        {2, "drawingsDBGridEh", 30, {{2, "Number_1"}, {5, "Number_4"}}, 6},
        {3, "hotcoldDBGridEh", 31, {{2, "Hot"}, {7, "Warm_Hits"}}, -1},
        {4, "oddevenDBGridEh", 30, {{2, "Odd_Digits"}, {8, "Pattern"}}, -1},
        {5, "bigsmallDBGridEh", 30, {{2, "Low_Digits"}, {8, "Pattern"}}, -1},
        {6, "bejoinedDBGridEh", 30, {{2, "Successive"}}, -1},
        {7, "sumDBGridEh", 30, {{2, "Number_Sum"}, {8, "Root_Sum"}}, -1},
        {8, "apartDBGridEh", 30, {{2, "First_Last_Distance"}}, -1},
        {9, "intervalDBGridEh", 30, {{2, "0-4"}, {3, "5-9"}, {4, "Tmp3"}}, 4},
        {10, "acDBGridEh", 30, {{2, "AC"}}, -1},
        {11, "divDBGridEh", 30, {{2, "Pattern"}, {5, "Residue_2"}}, 6},
        {12, "multipleDBGridEh", 30, {{3, "Multiple_7"}}, -1},
        {13, "appearDBGridEh", 9, {{0, "Number"}, {5, "Together_4_More"}}, 6},
        {14, "beforedrawingsDBGridEh", 30, {{2, "Prior_1"}, {9, "Last_5_Together"}}, -1},
    };
    OpenOnRealHistory(0);
    const QString firstKey =
        QString::fromStdString(lines_[lines_.size() - 30].substr(0, lines_[lines_.size() - 30].find(' ')));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        // Setting the page index alone triggers that page's refresh, which fills the grid read
        // below.
        statisticForm->RzPageControl->setCurrentIndex(c.page);
        // No message may come up during any page's refresh.
        EXPECT_TRUE(dialogs_.messages.empty());
        const QTableView* grid = Grid(c.grid);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->model()->rowCount(), c.rows);
        // Page 13's rows are numbers, not drawings, so its first cell is no drawing key.
        if (c.page != 13) {
            EXPECT_EQ(Cell(grid, 0, 0), firstKey);
        }
        for (const auto& [column, title] : c.titles)
            EXPECT_EQ(Title(grid, column), QString::fromLatin1(title));
        // Every column from firstHidden on must be hidden and every one before it shown; for page
        // 9 the "Tmp3" title at column 4 belongs to a hidden column.
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            EXPECT_EQ(grid->isColumnHidden(column), c.firstHidden >= 0 && column >= c.firstHidden) << column;
        }
        if (c.page != 3) {  // the Hot-Cold page fits its last row
            // Column 1 holds the numbers: 60 pixels on every page checked, 300 on page 13.
            EXPECT_EQ(grid->columnWidth(1), c.page == 13 ? 300 : 60);
        }
        if (c.page == 3) {
            // The extra row after the thirty drawings on the Hot-Cold page.
            EXPECT_EQ(Cell(grid, 30, 0), QStringLiteral("Next Drawing"));
        }
    }

    // The HitsSkip1 action lives on the window itself and opens page 15, whose report is text in
    // HitsMemo instead of a grid.
    statisticForm->findChild<QAction*>(QStringLiteral("HitsSkip1"))->trigger();
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 15);
    const QStringList report = statisticForm->HitsMemo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(report.size(), 20);
    EXPECT_EQ(report[2], QStringLiteral("Numbers Appear Times(Hits): "));
    EXPECT_TRUE(report[4].endsWith(QStringLiteral(" times).")));
    // The Hits and Skip page keeps the same thirty-drawing total as the grid pages.
    EXPECT_EQ(statisticForm->totalLabel->text(), QStringLiteral("Total: 30 Drawings"));
}

// At the window's start size every text on each page opened from the popup menu reads whole, and
// the summary's frozen label and count columns fit the viewport.
TEST_F(StatisticsWindowTest, PagesOpenFilledAndReadWholeAtTheirSize) {
    OpenOnRealHistory(0);
    // The start size the window must open at; the cut checks below hold for this size.
    EXPECT_EQ(statisticForm->size(), QSize(1040, 570));
    // A click on column 17 of the base grid fills its summary grid, DBGridEh1, checked next.
    ClickColumn(Grid("comDBGridEh"), 17);
    {
        // The summary's labels and counts stand in frozen columns, which never scroll.
        QCoreApplication::processEvents();
        QTableView* summary = Grid("DBGridEh1");
        const int skips = 3;  // a list that runs on at any size
        EXPECT_THAT(text_fit::CutCells(summary, {skips}), ::testing::IsEmpty());
        // Columns 0 and 1 are the frozen ones; together they must fit inside the viewport or they
        // could never all be seen.
        EXPECT_LE(summary->columnWidth(0) + summary->columnWidth(1), summary->viewport()->width());
    }
    for (const auto& [page, name] : {std::pair{0, "statistics_base"},
                                     {1, "statistics_distributing"},
                                     {3, "statistics_hotcold"},
                                     {13, "statistics_appear_count"},
                                     {15, "statistics_hits_skip"}}) {
        SCOPED_TRACE(name);
        // The popup menu's actions are taken in page order, so the action at index `page` opens
        // that page.
        statisticForm->PopupMenu->actions().at(page)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), page);
        // Page 15 has no grid (its pageGrids slot is null), so its filled report in HitsMemo is
        // checked instead.
        if (const QTableView* grid = statisticForm->pageGrids[static_cast<std::size_t>(page)])
            EXPECT_GT(grid->model()->rowCount(), 0);
        else
            EXPECT_FALSE(statisticForm->HitsMemo->toPlainText().isEmpty());
        // CutTexts looks at every text of the window, labels and titles included.
        EXPECT_THAT(text_fit::CutTexts(statisticForm), ::testing::IsEmpty());
        SaveWindowScreenshot(name);
    }
}

// The Hot-Cold page's last row, "Next Drawing", reads whole at the window's start size and
// maximised, its Numbers cell too, whose filler is wider than the drawn numbers.
TEST_F(StatisticsWindowTest, HotColdNextDrawingRowReadsWhole) {
    // The Hot-Cold page's last row must be the "Next Drawing" row, with a filler in its Numbers
    // column.
    OpenOnRealHistory(3);
    QTableView* grid = Grid("hotcoldDBGridEh");
    const int last = grid->model()->rowCount() - 1;
    ASSERT_EQ(Cell(grid, last, 0), QStringLiteral("Next Drawing"));
    ASSERT_EQ(Cell(grid, last, 1), QStringLiteral(" ============== "));
    for (const bool maximised : {false, true}) {
        const char* picture =
            maximised ? "statistics_hotcold_next_drawing_maximised" : "statistics_hotcold_next_drawing";
        SCOPED_TRACE(picture);
        if (maximised) statisticForm->showMaximized();
        QCoreApplication::processEvents();
        // Scrolling to the bottom brings the last row into view so the cut check covers it, at
        // both sizes.
        grid->scrollToBottom();
        QCoreApplication::processEvents();
        EXPECT_THAT(text_fit::CutCells(grid), ::testing::IsEmpty());
        SaveWindowScreenshot(picture);
    }
}

// Zooming in, the columns follow the font: over the whole New York history every title and
// every cell in view reads whole, on the page grid and its summary, also on a page refreshed
// after the zoom (its titles come back in the design size, its cells keep the zoomed one).
TEST_F(StatisticsWindowTest, ZoomedColumnsFollowTheFont) {
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to refresh over
    // the whole history.
    OpenOnRealHistory(0);
    statisticForm->fromComboBox->setCurrentIndex(0);
    emit statisticForm->fromComboBox->activated(0);
    // Column 30 is selected so the summary grid is filled and checked at every zoom step.
    ClickColumn(Grid("comDBGridEh"), 30);
    // Checks, for the page in view, the window's texts, the page grid's cells and the summary's
    // cells, leaving out the summary's column 3.
    const auto expectWhole = [](const char* page) {
        SCOPED_TRACE(page);
        QCoreApplication::processEvents();
        EXPECT_THAT(text_fit::CutTexts(statisticForm), ::testing::IsEmpty());
        const auto shown = static_cast<std::size_t>(statisticForm->RzPageControl->currentIndex());
        EXPECT_THAT(text_fit::CutCells(statisticForm->pageGrids[shown]), ::testing::IsEmpty());
        const int skips = 3;  // a list that runs on at any size
        EXPECT_THAT(text_fit::CutCells(statisticForm->summaryGrids[shown], {skips}), ::testing::IsEmpty());
    };
    // Width of the numbers column at design size, before any zoom.
    const int designWidth = Grid("comDBGridEh")->columnWidth(1);
    for (int step = 1; step <= 4; ++step) {
        // Each click on BtnInsertRecord zooms in one step; four steps are checked one after
        // another.
        statisticForm->findChild<QToolButton*>(QStringLiteral("BtnInsertRecord"))->click();
        const std::string name = "statistics_zoom_in_" + std::to_string(step);
        expectWhole(name.c_str());
        SaveWindowScreenshot(name.c_str());
    }
    EXPECT_GT(Grid("comDBGridEh")->columnWidth(1), designWidth);
    // Action 2 opens the Drawings page, refreshed after the zoom; its titles come back at design
    // size while its cells keep the zoom.
    statisticForm->PopupMenu->actions().at(2)->trigger();
    // Column 3 is clicked to fill the Drawings page's summary for the check.
    ClickColumn(Grid("drawingsDBGridEh"), 3);
    expectWhole("Drawings page after the zoom");
    SaveWindowScreenshot("statistics_zoom_in_drawings");

    // BtnUndo returns the zoom; the Drawings grid's numbers column must then match the width
    // measured on the base grid before the zoom.
    statisticForm->findChild<QToolButton*>(QStringLiteral("BtnUndo"))->click();
    EXPECT_EQ(Grid("drawingsDBGridEh")->columnWidth(1), designWidth);
    expectWhole("undone");
}

TEST_F(StatisticsWindowTest, FewerThanTwoPositionsAreRefused) {
    // The real history has four positions and no bonus, so the list holds g_iMatch + g_iBouns = 4
    // items.
    OpenOnRealHistory(4);
    QListWidget* positions = statisticForm->seposCheckList;
    ASSERT_EQ(positions->count(), g_iMatch + g_iBouns);
    ASSERT_EQ(g_iMatch, 4);
    // Unticking positions 4 and 3 leaves two ticked, so the pattern in column 8 has two
    // characters.
    positions->item(3)->setCheckState(Qt::Unchecked);
    positions->item(2)->setCheckState(Qt::Unchecked);
    const QTableView* grid = Grid("oddevenDBGridEh");
    const QString pattern = Cell(grid, 0, 8);
    EXPECT_EQ(pattern.size(), 2);  // two ticked positions
    EXPECT_TRUE(dialogs_.messages.empty());

    // Unticking a third would leave one ticked position: the window shows the Tip message,
    // re-ticks the item, keeps the grid as it was, and g_vContainPositions stays at the 1-based
    // positions {1, 2}.
    positions->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Contain Positions must >=2. "));
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Tip"));
    EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(positions->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Cell(grid, 0, 8), pattern);
    EXPECT_EQ(g_vContainPositions, (std::vector<int>{1, 2}));
}

// A column click charts that column and lists its values with totals in the summary grid; the
// numbers column gives neither.
TEST_F(StatisticsWindowTest, ColumnClickChartsAndSummarisesTheColumn) {
    OpenOnRealHistory(0);
    QTableView* base = Grid("comDBGridEh");
    const QTableView* summary = Grid("DBGridEh1");
    const auto* chart = statisticForm->findChild<TStatisticsChart*>(QStringLiteral("comChart2"));
    ClickColumn(base, 1);  // the numbers column charts nothing
    EXPECT_EQ(summary->model()->rowCount(), 0);
    EXPECT_EQ(chart->PointCount(), 0);

    // Column 12 is the Odd column; the chart title is the page's name with the column title in
    // brackets, with one point per drawing.
    ClickColumn(base, 12);
    EXPECT_EQ(chart->Title(), QStringLiteral("Base (Odd)"));
    EXPECT_EQ(chart->PointCount(), 30);
    // The summary ends in six rows of totals: the Total row, sixth from the end, counts the thirty
    // drawings, and the last row is Average.
    const int rows = summary->model()->rowCount();
    ASSERT_GE(rows, 7);
    EXPECT_EQ(Title(summary, 0), QStringLiteral("Num_Value"));
    EXPECT_EQ(Cell(summary, rows - 6, 0), QStringLiteral("Total"));
    EXPECT_EQ(Cell(summary, rows - 6, 1), QStringLiteral("30"));
    EXPECT_EQ(Cell(summary, rows - 1, 0), QStringLiteral("Average"));
    // Summary column 6 is hidden and column 3 is 70 pixels wide.
    EXPECT_TRUE(summary->isColumnHidden(6));
    EXPECT_EQ(summary->columnWidth(3), 70);

    // The Chart/Graph command on the open window keeps its page.
    frmMaim->ChartGraph1Click();
    // ChartGraph1Click on the main window, with this window already open, leaves it on page 0.
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 0);
}

// After a range change the chart and its summary show the selected column over the new range.
TEST_F(StatisticsWindowTest, RangeChangeChartsTheSelectedColumnOverTheNewRange) {
    // A Pick 3 game over the whole history, on the Sum page.
    OpenOnWholeHistory(7);
    QComboBox* from = statisticForm->fromComboBox;
    const int drawings = from->count();
    QTableView* grid = Grid("sumDBGridEh");
    const QTableView* summary = Grid("DBGridEh6");
    const TStatisticsChart* chart = statisticForm->charts[7];
    // The Total row is sixth from the end of the summary; with fewer than six rows there is none,
    // and an empty string is returned.
    const auto total = [summary] {
        const int rows = summary->model()->rowCount();
        return rows >= 6 ? Cell(summary, rows - 6, 1) : QString();
    };
    // The last thirty drawings are chosen first, so the first chart has thirty points.
    from->setCurrentIndex(drawings - 30);
    emit from->activated(from->currentIndex());
    QCoreApplication::processEvents();
    // A cell in row 5 of column 2 is clicked, not row 0, so the test sees the selected column kept
    // after the range change rather than row 0 chosen again.
    const QModelIndex sum = grid->model()->index(5, 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(sum).center());
    ASSERT_EQ(grid->currentIndex(), sum);
    QCoreApplication::processEvents();
    ASSERT_EQ(chart->PointCount(), 30);
    ASSERT_EQ(total(), QStringLiteral("30"));

    // First the whole history, then the last hundred drawings: each time the chart and the
    // summary's total must follow the new row count, with column 2 still current.
    for (int first : {0, drawings - 100}) {
        SCOPED_TRACE(first);
        from->setCurrentIndex(first);
        emit from->activated(first);
        QCoreApplication::processEvents();
        const int rows = grid->model()->rowCount();
        // More than thirty rows shows the range really grew past the first one.
        ASSERT_GT(rows, 30);
        EXPECT_EQ(grid->currentIndex().column(), 2);
        EXPECT_EQ(chart->Title(), QStringLiteral("Sum Analyze (Number_Sum)"));
        EXPECT_EQ(chart->PointCount(), rows);
        EXPECT_EQ(total(), QString::number(rows));
    }
}

// A page shows its own chart and summary when it opens, never those of the page before.
TEST_F(StatisticsWindowTest, EachPageOpensWithItsOwnChartAndSummary) {
    OpenOnRealHistory(7);
    // The value column of a summary grid.
    const auto values = [](const char* grid) {
        QStringList texts;
        for (int row = 0; row < Grid(grid)->model()->rowCount(); ++row) texts << Cell(Grid(grid), row, 0);
        return texts;
    };
    // The Sum page's column 2 is selected, filling its summary DBGridEh6 with more than its six
    // total rows.
    ClickColumn(Grid("sumDBGridEh"), 2);
    const QStringList sumValues = values("DBGridEh6");
    ASSERT_GT(sumValues.size(), 6);

    // Opening the AC page with nothing selected on it must show an empty summary and chart, not
    // the Sum page's.
    statisticForm->RzPageControl->setCurrentIndex(10);  // nothing selected on the AC page yet
    EXPECT_EQ(Grid("DBGridEh9")->model()->rowCount(), 0);
    EXPECT_EQ(statisticForm->charts[10]->PointCount(), 0);

    ClickColumn(Grid("acDBGridEh"), 2);
    // The AC summary differs from the Sum one; going back to the Sum page must bring back its own
    // values, title and thirty points.
    ASSERT_NE(values("DBGridEh9"), sumValues);
    statisticForm->RzPageControl->setCurrentIndex(7);
    EXPECT_EQ(values("DBGridEh6"), sumValues);
    EXPECT_EQ(statisticForm->charts[7]->Title(), QStringLiteral("Sum Analyze (Number_Sum)"));
    EXPECT_EQ(statisticForm->charts[7]->PointCount(), 30);
}

// The Save To Txt command exports whichever grid holds focus: first the summary, then the page
// grid.
TEST_F(StatisticsWindowTest, ExportsTheFocusedGrid) {
    OpenOnRealHistory(10);
    QTableView* ac = Grid("acDBGridEh");
    ClickColumn(ac, 2);
    const fs::path pageFile = folder_ / "ac.txt";
    const fs::path summaryFile = folder_ / "summary.txt";

    // Clicking a summary cell focuses the summary; the queued file name answers the save dialog
    // the export opens.
    user_input::ClickCell(Grid("DBGridEh9"), 0, 2);
    dialogs_.fileNames.push_back(QString::fromStdString(summaryFile.string()));
    user_input::Trigger(statisticForm, "SaveGridToTxtT1");
    const auto summaryLines = LoadLines(summaryFile);
    ASSERT_FALSE(summaryLines.empty());
    // The export's first line is the tab-separated titles; its last line starts with the Average
    // row.
    EXPECT_EQ(summaryLines[0], "Num_Value\tFrequency\tShare\tSkips\tAverage_Skip\tCurrent_Skip");
    EXPECT_EQ(summaryLines.back().substr(0, 8), "Average\t");

    // With focus on the AC grid the same command writes thirty drawings under one title line, the
    // last matching row 29 cell for cell.
    ac->setFocus();
    dialogs_.fileNames.push_back(QString::fromStdString(pageFile.string()));
    user_input::Trigger(statisticForm, "SaveGridToTxtT1");
    const auto pageLines = LoadLines(pageFile);
    ASSERT_EQ(pageLines.size(), 31u);
    EXPECT_EQ(pageLines[0], "Drawing_Date\tNumbers\tAC");
    EXPECT_EQ(pageLines[30], Cell(ac, 29, 0).toStdString() + "\t" + Cell(ac, 29, 1).toStdString() + "\t" +
                                 Cell(ac, 29, 2).toStdString());
}

// Right after the window opens no grid has the focus: each export saves the page in view, and one
// that would save nothing says so and writes no file.
TEST_F(StatisticsWindowTest, ExportsRightAfterOpeningSaveThePageInView) {
    // Right after opening, a page opened by its tab and no grid focused: each export format saves
    // the page in view.
    OpenOnRealHistory(0);
    // Another page than the first, opened by its tab; its grid shows fewer columns than the first's.
    constexpr int kDistributingPage = 1;
    QTabBar* tabs = statisticForm->RzPageControl->tabBar();
    // The tab must lie in the tab bar's visible part or the click would miss it.
    ASSERT_TRUE(tabs->rect().contains(tabs->tabRect(kDistributingPage).center()));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kDistributingPage).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(statisticForm->RzPageControl->currentIndex(), kDistributingPage);
    // The focus widget is no table view, so the export cannot follow focus and must take the
    // page's grid.
    ASSERT_EQ(qobject_cast<QTableView*>(statisticForm->focusWidget()), nullptr);
    // Each format uses one queued file name; more than 1000 bytes shows a real page was written,
    // not an empty table.
    for (const auto& [item, extension] :
         {std::pair{"SaveGridToTxtT1", ".txt"}, {"SaveGridToHtmlH1", ".html"}, {"SaveToExcel1", ".xls"}}) {
        SCOPED_TRACE(item);
        const fs::path file = folder_ / (std::string(item) + extension);
        dialogs_.fileNames.push_back(QString::fromStdString(file.string()));
        user_input::Trigger(statisticForm, item);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_GT(fs::file_size(file), 1000u);
    }
    const std::vector<std::string> saved = LoadLines(folder_ / "SaveGridToTxtT1.txt");
    EXPECT_EQ(saved.size(), 31u);
    const QTableView* distributing = Grid("distributingDBGridEh");
    ASSERT_EQ(saved.size(), distributing->model()->rowCount() + 1u);
    // Builds the expected tab-joined text of a row from the visible columns only; row -1 gives the
    // title line.
    const auto line = [](const QTableView* grid, int row) {
        QStringList cells;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                cells << (row < 0 ? Title(grid, column) : Cell(grid, row, column));
        return cells.join(QLatin1Char('\t')).toStdString();
    };
    // The saved title line and first row match the Distributing grid, hidden columns left out,
    // proving the page in view was saved and not page 0.
    EXPECT_EQ(saved[0], line(distributing, -1));
    EXPECT_EQ(saved[1], line(distributing, 0));
    EXPECT_TRUE(dialogs_.messages.empty());

    struct Case {
        const char* name;
        std::function<void()> show;
    };
    // Two views with nothing to save: page 0's summary, empty because no column was clicked,
    // focused by a click; and the Hits and Skip page, which has no grid.
    const std::vector<Case> cases = {
        {"the empty summary, focused",
         [tabs] {
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
             user_input::Click(Grid("DBGridEh1")->viewport());
         }},
        {"the Hits && Skip page",
         [] { statisticForm->findChild<QAction*>(QStringLiteral("HitsSkip1"))->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        dialogs_.messages.clear();
        // Exactly one file name is queued; it is still there afterwards when no save dialog was
        // asked for.
        dialogs_.fileNames = {QString::fromStdString((folder_ / "nothing.txt").string())};
        user_input::Trigger(statisticForm, "SaveGridToTxtT1");
        EXPECT_FALSE(fs::exists(folder_ / "nothing.txt"));
        EXPECT_EQ(dialogs_.fileNames.size(), 1u) << "no file was asked for";
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("There are no rows to save."));
    }
}

// The print command previews the page's grid under a title made of the lottery name and the page's
// report name; a page without a grid previews nothing.
TEST_F(StatisticsWindowTest, PrintPreviewsThePageGridUnderItsTitle) {
    OpenOnRealHistory(7);
    QString previewTitle;
    // Every modal dialog is caught here: its title is kept and 0 is returned so it closes without
    // showing.
    dialogs_.onModal = [&](QDialog* dialog) {
        previewTitle = dialog->windowTitle();
        return 0;
    };
    statisticForm->BtnPrintClick();
    EXPECT_EQ(previewTitle, QString::fromStdString(g_sLotteryName) + QStringLiteral(": Sum Analysis Report"));
    // After the preview the window must not be left with the stay-on-top flag.
    EXPECT_FALSE(statisticForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    previewTitle.clear();
    // Page 15 has no grid, so no preview dialog comes up and the title stays empty.
    statisticForm->RzPageControl->setCurrentIndex(15);  // no grid to print
    statisticForm->BtnPrintClick();
    EXPECT_TRUE(previewTitle.isEmpty());
}

// Every grid but Hot-Cold and Same The Time keeps its key and numbers columns in view.
TEST_F(StatisticsWindowTest, KeyColumnsStayInViewWhileTheGridScrollsRight) {
    // The whole history gives more than 16000 rows, enough to scroll far in both directions.
    OpenOnWholeHistory(0);
    auto* grid = qobject_cast<platform::FrozenColumnsView*>(Grid("comDBGridEh"));
    ASSERT_NE(grid, nullptr);
    // FrozenView is the overlay table that shows the key and numbers columns while the grid
    // scrolls right.
    QTableView* overlay = grid->FrozenView();
    const QAbstractItemModel* model = grid->model();
    const int rows = model->rowCount();
    ASSERT_GT(rows, 16000);
    // KeyAtLeftEdge reads the key painted at the grid's left edge for the row, whatever column is
    // scrolled there.
    const auto keyShown = [grid](int row) { return grid_probe::KeyAtLeftEdge(grid, row); };

    // Far right, halfway down: each row in view shows its own date at the left.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    // Scrolled halfway down and fully right, the overlay must still show each row's own date.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    // The row at half a row's height from the top is the first row in view; above 1000 confirms a
    // deep vertical scroll.
    const int top = grid->rowAt(grid->rowHeight(0) / 2);
    ASSERT_GT(top, 1000);
    for (int row = top; row < top + 3; ++row) EXPECT_EQ(keyShown(row), Cell(grid, row, 0)) << row;
    // The overlay spans exactly columns 0 and 1, with a header of the grid's header height.
    EXPECT_EQ(overlay->width(), grid->columnWidth(0) + grid->columnWidth(1));
    EXPECT_EQ(overlay->horizontalHeader()->height(), grid->horizontalHeader()->height());
    SaveWindowScreenshot("statistics_base_scrolled");
    // Scrolls stop where a column starts beside the frozen ones, the last column in view at the end.
    for (int value : {grid->horizontalScrollBar()->maximum() / 3, grid->horizontalScrollBar()->maximum()}) {
        // At a third of the way and at the end, the column next to the overlay must start exactly
        // at its right edge, half hidden behind it.
        grid->horizontalScrollBar()->setValue(value);
        const int beside = grid->columnAt(overlay->width());
        EXPECT_EQ(grid->columnViewportPosition(beside), overlay->width()) << value;
    }
    // At the far right the last column must end inside the viewport.
    const int lastColumn = model->columnCount() - 1;
    EXPECT_LE(grid->columnViewportPosition(lastColumn) + grid->columnWidth(lastColumn),
              grid->viewport()->width());

    // The last column of the newest drawing made current from the left end.
    grid->horizontalScrollBar()->setValue(0);
    // The newest drawing's last column is made current from the left end; the grid must scroll it
    // into view while the key stays shown.
    const QModelIndex newestLast = model->index(rows - 1, model->columnCount() - 1);
    grid->setCurrentIndex(newestLast);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(newestLast)));
    EXPECT_EQ(keyShown(rows - 1), Cell(grid, rows - 1, 0));

    // Keys: Home stays scrolled (the date is in view); Right into a column scrolled away brings it
    // out beside the frozen columns, not behind them.
    QTest::keyClick(grid, Qt::Key_Home);
    // Home moves to column 0 of the same row; since the overlay shows that date, the grid does not
    // scroll back left.
    EXPECT_EQ(grid->currentIndex(), model->index(rows - 1, 0));
    EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
    // Two presses of Right move to column 2, which must come out fully right of the overlay, not
    // behind it.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(grid->currentIndex(), model->index(rows - 1, 2));
    QCoreApplication::processEvents();
    const QRect third = grid->visualRect(grid->currentIndex());
    EXPECT_GE(third.left(), overlay->width());
    EXPECT_LE(third.right(), grid->viewport()->width());

    // A click on the frozen date selects it in the grid, which takes the keys; the overlay paints
    // the current cell in the grid's focus colour.
    const QModelIndex clicked = model->index(rows - 2, 0);
    // A click on the overlay's date makes that index current and selected in the grid and gives
    // the grid focus.
    QTest::mouseClick(overlay->viewport(), Qt::LeftButton, {}, overlay->visualRect(clicked).center());
    EXPECT_EQ(grid->currentIndex(), clicked);
    EXPECT_TRUE(grid->selectionModel()->isSelected(clicked));
    EXPECT_EQ(statisticForm->focusWidget(), grid);
    // The current cell, painted by the overlay, must be within 3 degrees of hue of the sky-blue
    // focus colour.
    EXPECT_NEAR(grid_probe::PaintOf(grid, clicked).background.hsvHue(),
                platform::BgrToQColor(platform::kSkyBlue).hsvHue(), 3);

    // Larger titles and rows, another background: the overlay keeps pace.
    for (int i = 0; i < 3; ++i) statisticForm->BtnInsertRecordClick();
    statisticForm->RzColorComboBox1->setCurrentText(QStringLiteral("Aqua"));
    statisticForm->RzColorComboBox1Change();
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay->horizontalHeader()->height(), grid->horizontalHeader()->height());
    EXPECT_EQ(overlay->rowHeight(rows - 2), grid->rowHeight(rows - 2));
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    // Scrolling to a frozen column's cell moves the rows only; the horizontal scroll stays at its
    // maximum.
    grid->scrollTo(clicked);  // a frozen cell: the rows scroll, the columns stay
    EXPECT_EQ(grid->horizontalScrollBar()->value(), grid->horizontalScrollBar()->maximum());
    EXPECT_EQ(keyShown(rows - 2), Cell(grid, rows - 2, 0));
    // A numbers cell two rows up shows the Aqua background, #00ffff.
    EXPECT_EQ(grid_probe::Name(grid_probe::PaintOf(grid, model->index(rows - 3, 1)).background), "#00ffff");

    // A new range and other pages rebuild the table under the overlay.
    statisticForm->fromComboBox->setCurrentIndex(statisticForm->fromComboBox->count() - 30);
    // A thirty-drawing range refills the same model the overlay shares, so the earlier model
    // pointer now reports thirty rows.
    statisticForm->fromComboBoxChange();
    ASSERT_EQ(model->rowCount(), 30);
    // Visiting other pages, the Hits and Skip page included, and coming back must leave the
    // overlay rebuilt over the base grid.
    for (int page : {3, 13, 15, 0}) statisticForm->RzPageControl->setCurrentIndex(page);
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    EXPECT_EQ(keyShown(0), Cell(grid, 0, 0));
    // The overlay hides column 2, keeping only the two frozen columns, and its width stays the sum
    // of theirs.
    EXPECT_TRUE(overlay->isColumnHidden(2));
    EXPECT_EQ(overlay->width(), grid->columnWidth(0) + grid->columnWidth(1));

    // Every page grid but pages 3 and 13 uses frozen columns, and every summary grid that exists
    // does.
    for (int page = 0; page < kHitsSkipPage; ++page) {
        SCOPED_TRACE(page);
        const bool frozen = page != 3 && page != 13;
        EXPECT_EQ(qobject_cast<platform::FrozenColumnsView*>(statisticForm->pageGrids[page]) != nullptr,
                  frozen);
        if (QTableView* summary = statisticForm->summaryGrids[page]) {
            EXPECT_NE(qobject_cast<platform::FrozenColumnsView*>(summary), nullptr);
        }
    }
}

// Every text of the page grids reads against what lies under it: the values in their colours on
// the grid, the focused cell in the highlight text on its page's focus colour.
TEST_F(StatisticsWindowTest, GridTextsReadAgainstTheirBackground) {
    // Each cell's text must reach a contrast of 3.0 or more against its background, checked on
    // three pages.
    OpenOnRealHistory(0);
    for (const auto& [page, name] :
         {std::pair{0, "comDBGridEh"}, {10, "acDBGridEh"}, {14, "beforedrawingsDBGridEh"}}) {
        SCOPED_TRACE(name);
        statisticForm->PopupMenu->actions().at(page)->trigger();
        QTableView* grid = Grid(name);
        const auto expectReadable = [grid](const QModelIndex& cell) {
            grid->scrollTo(cell);
            const grid_probe::CellPaint paint = grid_probe::PaintOf(grid, cell);
            EXPECT_GE(grid_probe::Contrast(paint.text, paint.background), 3.0)
                << "\"" << cell.data().toString().toStdString() << "\" at " << cell.row() << ", "
                << cell.column() << ": " << grid_probe::Name(paint.text) << " on "
                << grid_probe::Name(paint.background);
        };
        const QAbstractItemModel* model = grid->model();
        // The first five rows and columns 2 to 13 are checked; empty cells and the current cell
        // are left out, the latter being checked after the click.
        for (int row = 0; row < 5; ++row)
            for (int column = 2; column < std::min(model->columnCount(), 14); ++column) {
                const QModelIndex cell = model->index(row, column);
                if (!cell.data().toString().isEmpty() && cell != grid->currentIndex()) expectReadable(cell);
            }
        // A click on row 2, column 2 makes it current with focus, so it is painted in the page's
        // focus colour.
        user_input::ClickCell(grid, 2, 2);
        const QModelIndex focused = model->index(2, 2);
        ASSERT_EQ(grid->currentIndex(), focused);
        expectReadable(focused);
        // Of the highlight text, the plain text and the seven value colours, the focused cell's
        // text must be nearest to the highlight text.
        std::vector<QColor> colours = {grid->palette().color(QPalette::HighlightedText),
                                       grid->palette().color(QPalette::Text)};
        for (int value = 0; value <= 6; ++value) colours.push_back(platform::BgrToQColor(ValueColour(value)));
        EXPECT_EQ(grid_probe::NearestName(grid_probe::PaintOf(grid, focused).text, colours),
                  grid_probe::Name(colours[0]));
        SaveWindowScreenshot((std::string("statistics_focused_") + name).c_str());
    }
}

// Grids without a focus colour draw their current cell as every grid does, text readable.
TEST_F(StatisticsWindowTest, CurrentCellWithoutFocusColourStaysReadable) {
    // The Drawings and Appear grids have no focus colour of their own; their current cell must
    // still read with a contrast of 3.0 or more.
    OpenOnRealHistory(0);
    struct Case {
        int page;
        const char* grid;
        int column;
    };
    for (const Case& c : {Case{2, "drawingsDBGridEh", 2}, Case{13, "appearDBGridEh", 0}}) {
        SCOPED_TRACE(c.grid);
        statisticForm->RzPageControl->setCurrentIndex(c.page);
        QTableView* grid = Grid(c.grid);
        const QModelIndex cell = grid->model()->index(1, c.column);
        ASSERT_FALSE(cell.data().toString().isEmpty());
        // Only the current index is set, without focus, which is how these grids show a selection
        // when another widget has focus.
        grid->setCurrentIndex(cell);
        const grid_probe::CellPaint paint = grid_probe::PaintOf(grid, cell);
        EXPECT_GE(grid_probe::Contrast(paint.text, paint.background), 3.0)
            << grid_probe::Name(paint.text) << " on " << grid_probe::Name(paint.background);
    }
}

// Counts and sums take the colour of their value; the pattern ("00", "01") keeps the grid's navy.
TEST_F(StatisticsWindowTest, OddEvenAndHighLowColourCountsAndSumsNotThePattern) {
    OpenOnRealHistory(4);
    // Two positions give two-digit patterns, half of which read as a colour value.
    statisticForm->seposCheckList->item(3)->setCheckState(Qt::Unchecked);
    statisticForm->seposCheckList->item(2)->setCheckState(Qt::Unchecked);
    // Candidate colours: the grid's navy followed by the value colours 0 to 6.
    std::vector<QColor> palette{Qt::darkBlue};
    for (int value = 0; value <= 6; ++value) palette.push_back(platform::BgrToQColor(ValueColour(value)));
    const auto shownColour = [&](QTableView* grid, int row, int column) {
        return grid_probe::NearestName(grid_probe::PaintOf(grid, grid->model()->index(row, column)).text,
                                       palette);
    };
    for (const auto& [page, name] : {std::pair{4, "oddevenDBGridEh"}, {5, "bigsmallDBGridEh"}}) {
        SCOPED_TRACE(name);
        statisticForm->RzPageControl->setCurrentIndex(page);
        QTableView* grid = Grid(name);
        // The current cell is moved to column 2, outside the checked columns, so its highlight
        // cannot sway the colours read.
        grid->setCurrentIndex(grid->model()->index(0, 2));
        int row = 0;
        // Finds the first row whose pattern is "00" or "01"; the assert fails if none exists.
        while (row < grid->model()->rowCount() && Cell(grid, row, 8) != QStringLiteral("00") &&
               Cell(grid, row, 8) != QStringLiteral("01"))
            ++row;
        ASSERT_LT(row, grid->model()->rowCount());
        grid->scrollTo(grid->model()->index(row, 8));
        // The pattern column must keep the navy text.
        EXPECT_EQ(shownColour(grid, row, 8), grid_probe::Name(QColor(Qt::darkBlue)));
        for (int column = 4; column <= 7; ++column) {
            // Columns 4 to 7 hold counts and sums, each expected in the colour of its value.
            const int value = Cell(grid, row, column).toInt();
            if (value == 2 || value > 6) continue;  // navy either way
            EXPECT_EQ(shownColour(grid, row, column),
                      grid_probe::Name(platform::BgrToQColor(ValueColour(value))))
                << column;
        }
    }
}

// A right click pops up the export menu on every grid but the Drawings grid, frozen columns
// included; on the Drawings grid not even the page control's menu comes up.
TEST_F(StatisticsWindowTest, EveryGridButTheDrawingsGridOffersTheExports) {
    // From the Drawings page, a column click there fills its summary DBGridEh5, so every case grid
    // has rows.
    OpenOnRealHistory(2);
    ClickColumn(Grid("drawingsDBGridEh"), 3);  // fills the summary grid
    // frozenColumns sends the right click to the overlay at column 0; otherwise it goes to the
    // grid at column 2. menu is whether the export menu must show.
    struct Case {
        int page;
        const char* grid;
        bool frozenColumns;
        bool menu;
    };
    for (const Case& c : {Case{2, "drawingsDBGridEh", true, false},
                          {2, "drawingsDBGridEh", false, false},
                          {2, "DBGridEh5", false, true},
                          {0, "comDBGridEh", true, true},
                          {0, "comDBGridEh", false, true},
                          {3, "hotcoldDBGridEh", false, true}}) {
        SCOPED_TRACE(std::string(c.grid) + (c.frozenColumns ? " frozen" : ""));
        statisticForm->RzPageControl->setCurrentIndex(c.page);
        QCoreApplication::processEvents();
        QTableView* grid = Grid(c.grid);
        ASSERT_NE(grid, nullptr);
        auto* frozen = qobject_cast<platform::FrozenColumnsView*>(grid);
        if (c.frozenColumns) {
            ASSERT_NE(frozen, nullptr);
        }
        QTableView* view = c.frozenColumns ? frozen->FrozenView() : grid;
        ASSERT_GT(grid->model()->rowCount(), 0);
        const QPoint at = view->visualRect(grid->model()->index(0, c.frozenColumns ? 0 : 2)).center();
        // The context-menu event goes straight to the viewport, as a right click there would send
        // it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &request);
        // editPopupMenu is one menu shared by the grids; it is closed after each case so the next
        // one starts hidden.
        QMenu* menu = statisticForm->editPopupMenu;
        EXPECT_EQ(menu->isVisible(), c.menu);
        menu->close();
    }

    // The menu holds the three export items in this order.
    QStringList items;
    for (const QAction* item : statisticForm->editPopupMenu->actions()) items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Save To Html"), QStringLiteral("Save To Txt"),
                                  QStringLiteral("Save To Excel")}));
    statisticForm->RzPageControl->setCurrentIndex(0);
    Grid("comDBGridEh")->setFocus();
    const fs::path file = folder_ / "base.txt";
    dialogs_.fileNames.push_back(QString::fromStdString(file.string()));
    // The menu's own action, named as the window's command, exports the focused base grid: thirty
    // drawings under a title line.
    statisticForm->editPopupMenu->findChild<QAction*>(QStringLiteral("SaveGridToTxtT1"))->trigger();
    const auto exported = LoadLines(file);
    ASSERT_EQ(exported.size(), 31u);
    EXPECT_EQ(exported[0].rfind("Drawing_Date\tNumbers\t", 0), 0u) << exported[0];
}

// The charts through the event loop: page switches, column clicks, a zoom and a pan with the
// mouse, then closing the window with its chart events still pending.
TEST_F(StatisticsWindowTest, ChartsSurviveClicksZoomsAndClosingThroughTheEventLoop) {
    OpenOnRealHistory(0);
    // Three hundred drawings at fifty points a page make six chart pages.
    const int drawings = 300;  // six chart pages
    statisticForm->fromComboBox->setCurrentIndex(static_cast<int>(lines_.size()) - drawings);
    emit statisticForm->fromComboBox->activated(statisticForm->fromComboBox->currentIndex());
    for (const auto& [page, grid] : {std::pair{0, "comDBGridEh"}, {7, "sumDBGridEh"}, {10, "acDBGridEh"}}) {
        SCOPED_TRACE(grid);
        statisticForm->RzPageControl->setCurrentIndex(page);
        ClickColumn(Grid(grid), 2);
        TStatisticsChart* chart = statisticForm->charts[static_cast<std::size_t>(page)];
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->PointCount(), drawings);
        // Waiting lets queued chart events run between the steps.
        QTest::qWait(20);
        const QPoint middle = chart->rect().center();
        // A left drag and a right drag across the middle, then PageDown, then a column click that
        // rebuilds the chart.
        QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, middle - QPoint(60, 0));
        QTest::mouseMove(chart->viewport(), middle + QPoint(60, 0));
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, middle + QPoint(60, 0));
        QTest::mousePress(chart->viewport(), Qt::RightButton, {}, middle);
        QTest::mouseMove(chart->viewport(), middle - QPoint(100, 0));
        QTest::mouseRelease(chart->viewport(), Qt::RightButton, {}, middle - QPoint(100, 0));
        QTest::keyClick(chart, Qt::Key_PageDown);
        // Grids with fewer than four columns get their last column instead of column 3.
        ClickColumn(Grid(grid), std::min(3, Grid(grid)->model()->columnCount() - 1));
        QTest::qWait(20);
        QTest::keyClick(chart, Qt::Key_PageDown);
    }
    // The window closes with chart events still queued; the wait lets them and the deferred delete
    // run, after which statisticForm must be null with no message shown.
    statisticForm->close();
    QTest::qWait(200);
    EXPECT_EQ(statisticForm, nullptr);
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A blank line of the drawing file is no drawing: the lists, the range and both totals skip it.
TEST_F(StatisticsWindowTest, BlankLinesOfTheDrawingFileAreNoDrawings) {
    // Forty drawings in date order, 28 per month: drawing 29 is dated 2/1/2006. Each starts with i
    // % 10 before 1 2 3.
    std::vector<std::string> drawings;
    for (int i = 1; i <= 40; ++i)
        drawings.push_back(std::to_string(1 + (i - 1) / 28) + "/" + std::to_string(1 + (i - 1) % 28) +
                           "/2006 " + std::to_string(i % 10) + " 1 2 3");
    // Key of a 1-based drawing, as DrawingKey makes it from that line.
    const auto key = [&](int drawing) {
        return QString::fromStdString(DrawingKey(drawings[static_cast<std::size_t>(drawing - 1)]));
    };
    // Joins the forty drawings with CRLF and puts a line of two spaces after drawing blankAfter; 0
    // puts none.
    const auto join = [&](int blankAfter) {
        std::string text;
        for (int i = 1; i <= 40; ++i) {
            text += drawings[static_cast<std::size_t>(i - 1)] + "\r\n";
            if (i == blankAfter) text += "  \r\n";
        }
        return text;
    };
    // A blank line at the end, one inside the default range, one before it; the last file also
    // ends in a line holding only a tab.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"TrailingBlankLine", join(40) + "\r\n"},
        {"BlankLineInTheRange", join(25)},
        {"BlankLineBeforeTheRange", join(5) + "\t\r\n"},
    };
    TfrmMaim* main = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // WriteFile takes a path under folder_, so the drawing file's path is made relative to it.
        WriteFile(fs::relative(g_sDrawingsFile, folder_).string(), c.file);
        ShowStatisticsPage(main, 7);
        // Forty items, not more: blank lines give no drawing. The default range is the last
        // thirty, drawings 11 to 40.
        EXPECT_EQ(statisticForm->fromComboBox->count(), 40);
        EXPECT_EQ(statisticForm->fromComboBox->currentText(), key(11));
        EXPECT_EQ(statisticForm->toComboBox->currentText(), key(40));
        EXPECT_EQ(statisticForm->totalLabel->text(), QStringLiteral("Total: 30 Drawings"));
        const QTableView* grid = Grid("sumDBGridEh");
        ASSERT_EQ(grid->model()->rowCount(), 30);
        // Row r shows drawing 11 + r, so a blank line after drawing 25 shifts no later row.
        for (int row = 0; row < 30; ++row) EXPECT_EQ(Cell(grid, row, 0), key(11 + row)) << row;
        statisticForm->RzPageControl->setCurrentIndex(kHitsSkipPage);
        // The Hits and Skip page counts the same thirty drawings.
        EXPECT_EQ(statisticForm->totalLabel->text(), QStringLiteral("Total: 30 Drawings"));
        EXPECT_TRUE(dialogs_.messages.empty());
        CloseWindow();
    }
}

// The whole real history charted: the x axis names the drawings in view by their keys, a
// hovered point tells its key and value, and the keys follow a page turn and a pan.
TEST_F(StatisticsWindowTest, ChartNamesTheDrawingsInView) {
    // The whole history on the base page; column 2 is charted with one point per row.
    OpenOnWholeHistory(0);
    QTableView* base = Grid("comDBGridEh");
    ClickColumn(base, 2);
    TStatisticsChart* chart = statisticForm->charts[0];
    const int rows = base->model()->rowCount();
    ASSERT_GT(rows, 16000);
    ASSERT_EQ(chart->PointCount(), rows);
    const auto keys = [base](int first, int last) {
        QStringList texts;
        for (int row = first; row <= last; ++row) texts << Cell(base, row, 0);
        return texts;
    };
    // Only the points in view carry value labels: labelling them all takes longer than the rest.
    const auto positions = [](int first, int last) {
        // X positions first to last, to compare with the points carrying value labels.
        QList<double> xs;
        for (int x = first; x <= last; ++x) xs << x;
        return xs;
    };
    // Fifty points a page, rounded up: 16001 rows give 321 pages.
    EXPECT_EQ(chart->PageCount(), (rows + 49) / 50);
    // On page 0 the axis names rows 0 to 49 by their keys, and only those points carry labels.
    EXPECT_EQ(chart_probe::AxisKeys(chart), keys(0, 49));
    EXPECT_EQ(chart_probe::LabelledPoints(chart), positions(0, 49));
    // The tip over point 7 is its key, a colon and its column 2 value.
    EXPECT_EQ(chart_probe::TipOverPoint(chart, 7),
              Cell(base, 7, 0) + QStringLiteral(": ") + Cell(base, 7, 2));
    SaveWindowScreenshot("statistics_chart_keys");

    chart->setFocus();
    // PageDown moves the chart to page 1, rows 50 to 99.
    QTest::keyClick(chart, Qt::Key_PageDown);
    QTest::qWait(20);
    EXPECT_EQ(chart->Page(), 1);
    EXPECT_EQ(chart_probe::AxisKeys(chart), keys(50, 99));
    EXPECT_EQ(chart_probe::LabelledPoints(chart), positions(50, 99));

    // Dragged right by about ten points: the keys before the page come into view.
    const QPointF from = chart->chart()->mapToPosition(chart->Series()->at(60), chart->Series());
    // Points 60 and 70 mapped to widget coordinates; a right drag from one to the other pans the
    // view ten points back.
    const QPointF to = chart->chart()->mapToPosition(chart->Series()->at(70), chart->Series());
    const QPoint start = chart->mapFromScene(from);
    const QPoint end = chart->mapFromScene(to);
    QTest::mousePress(chart->viewport(), Qt::RightButton, {}, start);
    QTest::mouseMove(chart->viewport(), end);
    QTest::mouseRelease(chart->viewport(), Qt::RightButton, {}, end);
    QTest::qWait(20);
    const QStringList shown = chart_probe::AxisKeys(chart);
    ASSERT_FALSE(shown.isEmpty());
    // Panned from page 1 by about ten points, the first key in view should be near row 40; 38 to
    // 42 allows for rounding.
    const int first = static_cast<int>(keys(0, rows - 1).indexOf(shown.front()));
    EXPECT_GE(first, 38);
    EXPECT_LE(first, 42);
    EXPECT_EQ(shown, keys(first, first + static_cast<int>(shown.size()) - 1));
    EXPECT_EQ(chart_probe::LabelledPoints(chart),
              positions(first, first + static_cast<int>(shown.size()) - 1));
    // After the pan the chart reports page 0.
    EXPECT_EQ(chart->Page(), 0);
}

// Without a drawing file every command of the window fails to read it; the message belongs to
// the statistics window, which stays on top of the others.
TEST_F(StatisticsWindowTest, ReadErrorsBelongToTheStatisticsWindow) {
    TfrmMaim* main = Start();
    // The drawing file is removed before the window opens, so every later read fails.
    fs::remove(g_sDrawingsFile);
    // The window is still created, which the assert checks before the commands run.
    ShowStatisticsPage(main, -1);
    ASSERT_NE(statisticForm, nullptr);
    // Three commands that each read the drawing file: a page change, a page action and a range
    // choice.
    const std::function<void()> commands[] = {
        [] { statisticForm->RzPageControl->setCurrentIndex(7); },
        [] { statisticForm->findChild<QAction*>(QStringLiteral("OddEven1"))->trigger(); },
        [] { emit statisticForm->fromComboBox->activated(0); },
    };
    for (const auto& command : commands) {
        dialogs_.messages.clear();
        command();
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Read File Error!"));
        // The single error message has the statistics window as its owner.
        EXPECT_EQ(dialogs_.messages[0].owner, statisticForm);
    }
    CloseWindow();
}

}  // namespace

// Before its first points a chart's value axis reads whole numbers, not "1, 0, 0, 0, 0".
TEST(StatisticsChartTest, AChartWithoutPointsReadsZeroAndOne) {
    // A chart built alone, in red with no parent, before any points are added.
    TStatisticsChart chart(Qt::red, nullptr);
    const auto* axis = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).at(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->min(), 0);
    EXPECT_EQ(axis->max(), 1);
    // The value axis runs from 0 to 1 with two ticks, one at each end.
    EXPECT_EQ(axis->tickCount(), 2);
}
