/*
 * Drives the lottery program's prediction window from its tool-bar button and checks its trend,
 * predictor and verification pages, along with the messages, settings and data files it leaves.
 * The PredictionTest fixture writes a Pick 3 lottery setting and a 40-drawing file before each
 * test, and some tests copy a real history over that file. Every test opens the window through
 * WithPrediction, which runs the test body while the window is shown and hands any other modal
 * dialog to the nested handler. Messages and file names go through the fixture's dialogs_
 * recorder; ProgressWatch wraps that recorder to note whether a progress dialog was on screen when
 * each message came. Work that happens through the event loop is reached with zero-delay timers,
 * qWait or processEvents before the checks run.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/U_main.h"
#include "chart_probe.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "core/statistics/grid_tools.h"
#include "grid_probe.h"
#include "platform/colours.h"
#include "platform/frozen_columns_view.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/generation_globals.h"
#include "statistics/U_drawingsdisplay.h"
#include "statistics/U_exportform.h"
#include "statistics/U_getnumform.h"
#include "statistics/U_predictionform.h"
#include "statistics/statistics_grid.h"
#include "text_fit.h"
#include "user_input.h"

namespace fs = std::filesystem;

namespace {

// Folder of the test lottery's own files, with its trailing slash, so a file name can be appended
// directly, as NextFile does.
constexpr const char* kLottery = "Test Pick 3/";
// Drawings in the generated file. The window's From and To lists index them from 0, so the newest
// twenty start at index 20.
constexpr int kDrawings = 40;

// 40 Pick 3 drawings; the newest ten are all 7 4 1.
std::string DrawingFile() {
    // Each key is month/day/2020, with 28 days to a month: i = 0 gives 1/1/2020, i = 28 gives
    // 2/1/2020 and i = 39 gives 2/12/2020. Below 30 the digits are i%10, i*3%10 and i*7%10, so i =
    // 20 gives 0 0 0 and i = 13 gives 3 9 1.
    std::string text;
    for (int i = 0; i < kDrawings; ++i) {
        const std::string key = std::to_string(i / 28 + 1) + "/" + std::to_string(i % 28 + 1) + "/2020";
        const std::string digits = i >= 30 ? "7 4 1"
                                           : std::to_string(i % 10) + " " + std::to_string(i * 3 % 10) + " " +
                                                 std::to_string(i * 7 % 10);
        // Each line ends in CR LF, the same ending as the ini text the fixture writes.
        text += key + " " + digits + "\r\n";
    }
    return text;
}

// Fixture for the prediction window tests. It sets up the lottery's data, opens the window, reads
// cells and saves screenshots.
class PredictionTest : public ProgramTest {
protected:
    // The base SetUp runs first, so the ini and drawing files land in the folder that the base
    // class prepares.
    void SetUp() override {
        ProgramTest::SetUp();
        // Names the lottery "Test Pick 3", which picks kLottery as its folder, with three
        // positions and Test_Pick3.dat as its drawing file.
        WriteFile("Lottery_Set.ini",
                  "[PlayLottery]\r\nLotteryName=Test Pick 3\r\nFrom=9\r\nMatch=3\r\nBouns=0\r\n"
                  "LotteryFile=Test_Pick3.dat\r\n");
        WriteFile("Drawings/Test_Pick3.dat", DrawingFile());
    }

    // Opens the window from the tool bar, runs `body` on it while it is shown, then closes it.
    // Dialogs opened from the window go to `nested`.
    void WithPrediction(const std::function<void(TPredictionForm*)>& body) {
        // Reuses a main window that is already running, so a test can start the program itself
        // first, as the missing-file test does, or open the prediction window twice.
        TfrmMaim* main = frmMaim ? frmMaim : Start();
        // The tool-bar click runs the window as a modal, so this handler is called before click()
        // returns. That is why body can be captured by reference. The window is shown, body runs,
        // the window is closed, and 0 is returned as the modal result.
        dialogs_.onModal = [this, &body](QDialog* dialog) {
            if (auto* form = qobject_cast<TPredictionForm*>(dialog)) {
                form->show();
                body(form);
                form->close();
                return 0;
            }
            // Any other modal, such as an export or pick dialog opened from the window, goes to
            // nested when a test has set it. Otherwise it is dismissed with 0.
            return nested ? nested(dialog) : 0;
        };
        main->BttPrediction->click();
        // Once closed, the window must have cleared the global PredictionForm pointer.
        EXPECT_EQ(PredictionForm, nullptr);
    }

    // Reads a cell through the model's display role, so the value is the text the grid shows, not
    // the formatting the view applies.
    static QString Cell(QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    static QStringList Row(QTableView* grid, int row) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c) cells << Cell(grid, row, c);
        return cells;
    }
    // Screenshots go to the directory that the build names in TICKETS_SCREENSHOT_DIR, and the
    // directory is created on first use.
    static void SavePicture(QWidget* window, const char* name) {
        fs::create_directories(TICKETS_SCREENSHOT_DIR);
        window->grab().save(
            QString::fromStdString(std::string(TICKETS_SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // Per-lottery file of the picks for the next drawing, relative to the test folder.
    std::string NextFile() const { return std::string(kLottery) + "Num_Dis_Next.nxt"; }

    // Handler for modal dialogs other than the prediction window. It stays set for later
    // WithPrediction calls in the same test.
    std::function<int(QDialog*)> nested;
};

TEST_F(PredictionTest, OpensOnNewestTwentyDrawingsWithTrendTable) {
    WithPrediction([&](TPredictionForm* f) {
        // Expected start size of the window.
        EXPECT_EQ(f->size(), QSize(979, 550));
        // From is 20 positions before the end of the list and To is the last position, so the 20
        // newest drawings are shown, i = 20 through 39.
        EXPECT_EQ(f->fromComboBox->currentIndex(), kDrawings - 20);
        EXPECT_EQ(f->toComboBox->currentIndex(), kDrawings - 1);
        EXPECT_EQ(f->LabelTotal->text(), QStringLiteral("Total Drawings: 20"));
        QTableView* grid = f->distributingDBGridEh;
        // 20 drawings plus the Next Drawing row at the end.
        ASSERT_EQ(grid->model()->rowCount(), 21);
        EXPECT_EQ(Cell(grid, 20, 0), QStringLiteral("Next Drawing"));
        // Row 0 is drawing 20: 0 0 0.
        EXPECT_EQ(Cell(grid, 0, 2), QStringLiteral("0"));
        EXPECT_EQ(Cell(grid, 0, 12), QStringLiteral("0"));
        // Each position takes ten digit columns starting at column 2: position 1 uses 2–11 and
        // position 2 uses 12–21. Column 13 is therefore digit 1 of position 2.
        EXPECT_EQ(grid->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral("1"));
        // Three positions fill columns 2 through 31. Column 32 would begin a fourth position, and
        // a Pick 3 game hides it.
        EXPECT_FALSE(grid->isColumnHidden(31));
        EXPECT_TRUE(grid->isColumnHidden(32));
        // The build button belongs only to the other pages. The trend page does not show it.
        EXPECT_FALSE(f->BitBtnBuild->isVisible());
        SavePicture(f, "prediction_trend");
    });
}

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages from the trend grid,
// which would keep them for itself, and from the formula list of the other pages, round the ends.
TEST_F(PredictionTest, KeysTurnThePagesWhereverTheFocusIs) {
    WithPrediction([&](TPredictionForm* f) {
        ASSERT_EQ(f->RzPageControl->currentIndex(), 0);
        QWidget* grid = f->distributingDBGridEh;
        QWidget* formulas = f->formulaComboBox;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // The cases run in order, and each one starts on the page the previous one left, beginning
        // on page 0. So Ctrl+Tab on the formula list goes from page 2 round to 0, and
        // Ctrl+Shift+Tab on the grid goes from 0 round to 2.
        const struct {
            const char* name;
            QWidget* focus;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int page;
        } cases[] = {
            {"Ctrl+Tab on the trend grid", grid, Qt::Key_Tab, ctrl, 1},
            {"Ctrl+Shift+Tab on the formula list", formulas, Qt::Key_Backtab, ctrlShift, 0},
            {"Ctrl+PageDown on the trend grid", grid, Qt::Key_PageDown, ctrl, 1},
            {"Ctrl+PageDown on the formula list", formulas, Qt::Key_PageDown, ctrl, 2},
            {"Ctrl+Tab on the formula list, round to the first page", formulas, Qt::Key_Tab, ctrl, 0},
            {"Ctrl+Shift+Tab on the trend grid, round to the last", grid, Qt::Key_Backtab, ctrlShift, 2},
            {"Ctrl+PageUp on the formula list", formulas, Qt::Key_PageUp, ctrl, 1},
            {"Ctrl+PageUp again", formulas, Qt::Key_PageUp, ctrl, 0},
            {"Ctrl+PageUp on the trend grid", grid, Qt::Key_PageUp, ctrl, 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The back-test's progress dialog takes the activation from the window.
            f->activateWindow();
            // Without an active window the focus check below could fail, because focus goes only
            // to widgets in the active window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            // Mouse-reason focus is accepted by widgets that only take focus by click.
            c.focus->setFocus(Qt::MouseFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), c.focus);
            QTest::keyClick(c.focus, c.key, c.modifiers);
            EXPECT_EQ(f->RzPageControl->currentIndex(), c.page);
        }
    });
}

TEST_F(PredictionTest, PredictNowWritesMemoLinesAndCloseSavesThem) {
    WithPrediction([&](TPredictionForm* f) {
        // Page 1 is the predictor. There the From list is disabled and the Add button appears.
        f->RzPageControl->setCurrentIndex(1);
        EXPECT_FALSE(f->fromComboBox->isEnabled());
        EXPECT_TRUE(f->addRzBitBtn->isVisible());
        ASSERT_EQ(f->BitBtnBuild->text(), QStringLiteral("Predict Now"));
        // Runs the prediction over the current formula's range. The newest drawings are all 7 4 1,
        // and each position's line starts with that drawing's digit.
        f->BitBtnBuild->click();
        EXPECT_EQ(f->RzMemo->toPlainText(), QStringLiteral("Position 1 Prediction Numbers: 7 0 1 \n"
                                                           "Position 2 Prediction Numbers: 4 0 1 \n"
                                                           "Position 3 Prediction Numbers: 1 0 2 "));
        ASSERT_FALSE(dialogs_.messages.empty());
        // A successful prediction reports itself with a message box that has this caption.
        EXPECT_EQ(dialogs_.messages.back().caption, QStringLiteral("Congratulations!"));
        SavePicture(f, "prediction_predictor");

        // Formula 4 needs 50 drawings and the file holds 40, so the run is refused and the memo
        // keeps the earlier lines.
        f->formulaComboBox->setCurrentIndex(4);  // 50 drawings, more than the file holds
        f->BitBtnBuild->click();
        EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("Drawings data must >=50."));
        EXPECT_TRUE(
            f->RzMemo->toPlainText().startsWith(QStringLiteral("Position 1 Prediction Numbers: 7 0 1 ")));
    });
    // Read after the window has closed. Closing saves the memo lines and the formula index, and
    // the index is 4 even though that run was refused.
    const IniFile settings(folder_ / "Current_Set.ini");
    // The keys below hold the values this window writes when it closes. The grid colour is
    // compared as a stored number only.
    EXPECT_EQ(settings.ReadString("LotteryParam", "Pre", "?"), "Position 1 Prediction Numbers: 7 0 1 ");
    EXPECT_EQ(settings.ReadString("LotteryParam", "Pre_2", "?"), "Position 3 Prediction Numbers: 1 0 2 ");
    EXPECT_EQ(settings.ReadString("LotteryParam", "Pre_3", "?"), "");
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "Formulaindex", -9), 4);
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "DBGridEh-Color", -9), 14286847);
}

// The settings file serves every lottery: saved prediction lines show only for the lottery they
// were predicted for.
TEST_F(PredictionTest, SavedPredictionShowsOnlyForItsLottery) {
    // One saved memo line. Each case writes it together with a different lottery line or none.
    const std::string predicted = "Position 1 Prediction Numbers: 7 0 1 ";
    const struct {
        const char* name;
        const char* lotteryLine;  // the line naming the lottery of the saved lines
        QString memo;
    } cases[] = {
        {"ThisLottery", "PreLottery=Test Pick 3\r\n",
         QString::fromStdString(predicted) + QStringLiteral("\n\n")},
        {"AnotherLottery", "PreLottery=Delaware Midday Pick-4\r\n", QStringLiteral(" \n \n ")},
        {"LotteryNotSaved", "", QStringLiteral(" \n \n ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites the settings file for each case, so the previous case's close does not carry
        // over.
        WriteFile("Current_Set.ini", "[LotteryParam]\r\nPre=" + predicted + "\r\n" + c.lotteryLine);
        WithPrediction([&](TPredictionForm* f) { EXPECT_EQ(f->RzMemo->toPlainText(), c.memo); });
        const IniFile settings(folder_ / "Current_Set.ini");
        // Whatever lottery the file named, closing records the current lottery as the owner of the
        // saved lines.
        EXPECT_EQ(settings.ReadString("LotteryParam", "PreLottery", ""), "Test Pick 3");
    }
}

TEST_F(PredictionTest, EnteringVerificationBackTestsTheRange) {
    WithPrediction([&](TPredictionForm* f) {
        // Entering page 2 starts a back-test over the current From–To range on its own, with no
        // click.
        f->RzPageControl->setCurrentIndex(2);
        QTableView* rows = f->validationDBGridEh;
        // One row for each drawing from 20 through 39. The seven columns are key, drawn digits,
        // one prediction per position, a further digit column and CorrectCount.
        ASSERT_EQ(rows->model()->rowCount(), 20);
        EXPECT_EQ(rows->model()->columnCount(), 7);
        // Drawing 20 (0 0 0) predicted from drawings 10-19, each digit once per position.
        EXPECT_EQ(Row(rows, 0),
                  (QStringList{QStringLiteral("1/21/2020"), QStringLiteral("0 0 0"), QStringLiteral("0 1 2"),
                               QStringLiteral("0 1 2"), QStringLiteral("0 1 2"), QStringLiteral("0 0 0"),
                               QStringLiteral("3")}));
        QTableView* summary = f->DBGridEh1;
        // The Total row may sit at any index in the summary, so every row is scanned and the test
        // only requires that one exists.
        bool totalFound = false;
        for (int r = 0; r < summary->model()->rowCount(); ++r)
            if (Cell(summary, r, 0) == QStringLiteral("Total")) {
                EXPECT_EQ(Cell(summary, r, 1), QStringLiteral("20"));
                totalFound = true;
            }
        EXPECT_TRUE(totalFound);
        // The summary grid hides column 6.
        EXPECT_TRUE(summary->isColumnHidden(6));
        SavePicture(f, "prediction_verification");

        // From before the tenth drawing: refused, and the table, the chart and the Correct Count
        // table are emptied, as they may hold another lottery's run.
        f->fromComboBox->setCurrentIndex(5);
        // From index 5 is drawing 1/6/2020, with only five drawings before it, which is fewer than
        // the ten needed to predict from.
        f->BitBtnBuild->click();
        EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("Drawings data must >=10."));
        EXPECT_EQ(rows->model()->rowCount(), 0);
        EXPECT_EQ(summary->model()->rowCount(), 0);
        EXPECT_EQ(f->BarSeries1->count(), 0);
    });
}

// Notes for every message whether a progress dialog was on screen, then answers it as the
// fixture does.
class ProgressWatch : public platform::DialogHandler {
public:
    // Takes over as the application's dialog handler while it lives. The destructor hands the role
    // back to the wrapped recorder.
    explicit ProgressWatch(RecordingDialogs& inner) : inner_(inner) { platform::SetDialogHandler(this); }
    ~ProgressWatch() override { platform::SetDialogHandler(&inner_); }
    // One entry per message, in order: true when a visible TprogresForm was among the top-level
    // widgets at that moment.
    std::vector<bool> progressShown;

    // Checks every top-level widget before answering, then lets the recorder answer and log the
    // message as usual.
    platform::Answer Message(QWidget* owner, const platform::MessageRequest& request) override {
        const QWidgetList windows = QApplication::topLevelWidgets();
        progressShown.push_back(std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
            return qobject_cast<const TprogresForm*>(w) && w->isVisible();
        }));
        return inner_.Message(owner, request);
    }
    // File dialogs and modals are passed straight to the recorder, so answers queued in the
    // fixture still apply.
    std::optional<QString> FileName(QWidget* owner, const platform::FileDialogRequest& request) override {
        return inner_.FileName(owner, request);
    }
    int Modal(QDialog* dialog) override { return inner_.Modal(dialog); }

private:
    RecordingDialogs& inner_;
};

// "Drawings data must >=N." shows after the progress dialog has gone, owned by the window.
TEST_F(PredictionTest, TooFewDrawingsIsToldWithNoProgressDialogOnScreen) {
    // Installed for the whole test, so every message, including the ones raised while the window
    // is set up, is recorded with its progress state. The destructor puts the recorder back.
    ProgressWatch watch(dialogs_);
    WithPrediction([&](TPredictionForm* f) {
        const struct {
            const char* name;
            int page;
            int formula;
            int from;
            QString message;
        } cases[] = {
            {"Predict Now", 1, 4, 0, QStringLiteral("Drawings data must >=50.")},
            {"Verification", 2, 0, 5, QStringLiteral("Drawings data must >=10.")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Changing the page can start a back-test, which raises its own messages. So the
            // messages are cleared only after all three choices have been made.
            f->RzPageControl->setCurrentIndex(c.page);
            f->formulaComboBox->setCurrentIndex(c.formula);
            f->fromComboBox->setCurrentIndex(c.from);
            dialogs_.messages.clear();
            watch.progressShown.clear();
            f->BitBtnBuild->click();
            // Exactly one message, owned by the window rather than the progress dialog, and shown
            // after the progress dialog has closed and its global pointer has been cleared.
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_EQ(dialogs_.messages[0].text, c.message);
            EXPECT_EQ(dialogs_.messages[0].owner, f);
            EXPECT_EQ(watch.progressShown, std::vector<bool>{false});
            EXPECT_EQ(progresForm, nullptr);
        }
    });
}

// Esc on the back-test's progress dialog cancels it: the rows of the last run stay.
TEST_F(PredictionTest, EscCancelsTheBackTestAndKeepsTheLastRows) {
    ProgressWatch watch(dialogs_);
    WithPrediction([&](TPredictionForm* f) {
        f->RzPageControl->setCurrentIndex(2);
        QTableView* rows = f->validationDBGridEh;
        // The automatic back-test on entering page 2 gives 20 rows. They are kept so they can be
        // compared after the cancel.
        ASSERT_EQ(rows->model()->rowCount(), 20);
        const QStringList first = Row(rows, 0);
        bool cancelShown = false;
        // The zero-delay timer fires only when the event loop next runs, which happens while the
        // back-test's progress dialog is working inside click(). It records that the dialog and
        // its Cancel button are on screen, then presses Esc on the dialog.
        QTimer::singleShot(0, f, [&] {
            ASSERT_NE(progresForm, nullptr);
            cancelShown = progresForm->isVisible() && progresForm->CancelButton->isVisible();
            QTest::keyClick(progresForm, Qt::Key_Escape);
        });
        // From index 10 would test drawings 11 through 40, which is 30 rows.
        f->fromComboBox->setCurrentIndex(10);
        dialogs_.messages.clear();
        f->BitBtnBuild->click();
        EXPECT_TRUE(cancelShown);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("Cancelled. Nothing has been changed."));
        EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Information);
        EXPECT_EQ(dialogs_.messages[0].owner, f);
        // The cancel message also comes after the progress dialog has gone.
        EXPECT_EQ(watch.progressShown, std::vector<bool>{false});
        EXPECT_EQ(rows->model()->rowCount(), 20);
        EXPECT_EQ(Row(rows, 0), first);

        // No Esc is queued this time, so the run completes and replaces the 20 rows with 30.
        f->BitBtnBuild->click();  // not cancelled: drawings 11 to 40
        EXPECT_EQ(rows->model()->rowCount(), 30);
    });
}

// The rows of table Validation of a Pick 3 game, in the order they were written.
std::vector<QStringList> ValidationTableRows() {
    // Selects the columns by the names the Pick 3 layout gives, so each row lines up cell for cell
    // with GridRows of the grid.
    const QStringList columns = ValidationColumns(3);
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    // Records a failure if the query fails, and then returns no rows.
    EXPECT_TRUE(query.exec(QStringLiteral("select ") + columns.join(u',') +
                           QStringLiteral(" from Validation order by rowid")));
    std::vector<QStringList> rows;
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < columns.size(); ++c) cells << query.value(c).toString();
        rows.push_back(cells);
    }
    return rows;
}

// Every row of a grid as display text, in the same shape as ValidationTableRows returns, so the
// two can be compared directly.
std::vector<QStringList> GridRows(QTableView* grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            cells << grid->model()->index(r, c).data().toString();
        rows.push_back(cells);
    }
    return rows;
}

// Queues an Esc for the next pass of the event loop, so it must be called before the action that
// opens the progress dialog. An ASSERT failure inside the lambda only ends the lambda.
void PressEscOnTheProgressDialog(QObject* context) {
    QTimer::singleShot(0, context, [] {
        ASSERT_NE(progresForm, nullptr);
        QTest::keyClick(progresForm, Qt::Key_Escape);
    });
}

// A back-test writes the rows its grid shows into table Validation. A cancelled one leaves the
// table and the grid as they were; a window opened later whose first back-test is cancelled shows
// the rows the table holds.
TEST_F(PredictionTest, BackTestRowsGoToTheTableAndACancelKeepsThem) {
    std::vector<QStringList> written;
    WithPrediction([&](TPredictionForm* f) {
        f->RzPageControl->setCurrentIndex(2);
        // From index 12 tests drawings 13 through 40, which is 28 rows.
        f->fromComboBox->setCurrentIndex(12);
        f->BitBtnBuild->click();
        written = GridRows(f->validationDBGridEh);
        ASSERT_EQ(written.size(), 28u);
        EXPECT_EQ(ValidationTableRows(), written);

        // Queued before the click, so the Esc reaches the progress dialog of the next back-test.
        PressEscOnTheProgressDialog(f);
        f->fromComboBox->setCurrentIndex(10);
        f->BitBtnBuild->click();
        EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("Cancelled. Nothing has been changed."));
        EXPECT_EQ(ValidationTableRows(), written);
        EXPECT_EQ(GridRows(f->validationDBGridEh), written);
    });
    // A second opening of the window. The Esc is queued before page 2 starts its automatic
    // back-test, so that first run is cancelled.
    WithPrediction([&](TPredictionForm* f) {
        PressEscOnTheProgressDialog(f);
        f->RzPageControl->setCurrentIndex(2);
        EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("Cancelled. Nothing has been changed."));
        // With its run cancelled, the new window loads the grid from what table Validation holds,
        // and the column titles are the table's column names.
        EXPECT_EQ(GridRows(f->validationDBGridEh), written);
        QStringList titles;
        for (int c = 0; c < f->validationDBGridEh->model()->columnCount(); ++c)
            titles << f->validationDBGridEh->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titles, ValidationColumns(3));
    });
    // The cancelled run in the second window also leaves the table untouched.
    EXPECT_EQ(ValidationTableRows(), written);
}

// A back-test over 5,561 real drawings through the window: one row and one chart point per
// drawing, the chart filled in one go (point by point it took minutes) and drawn through the
// event loop.
TEST_F(PredictionTest, BackTestOfALongHistory) {
    // Replaces the generated drawings with a real history under the same name that the lottery
    // setting points to.
    fs::copy_file(TestDataFile("NY_Numbers_Evening.txt"), folder_ / "Drawings/Test_Pick3.dat",
                  fs::copy_options::overwrite_existing);
    constexpr int kVerified = 5561;
    WithPrediction([&](TPredictionForm* f) {
        f->RzPageControl->setCurrentIndex(2);
        int added = 0;
        int replaced = 0;
        // Counts how the chart is filled. One points-replaced signal and no point-added signals
        // means the whole series was set in a single call.
        QObject::connect(f->BarSeries1, &QXYSeries::pointAdded, f, [&] { ++added; });
        QObject::connect(f->BarSeries1, &QXYSeries::pointsReplaced, f, [&] { ++replaced; });
        // Places From so that exactly kVerified drawings remain, ending at the last item in the
        // list.
        f->fromComboBox->setCurrentIndex(f->fromComboBox->count() - kVerified);
        f->BitBtnBuild->click();
        EXPECT_EQ(f->validationDBGridEh->model()->rowCount(), kVerified);
        EXPECT_EQ(f->BarSeries1->count(), kVerified);
        EXPECT_EQ(added, 0);
        EXPECT_EQ(replaced, 1);
        // The axis names only one page of points, not all 5,561.
        EXPECT_EQ(chart_probe::AxisKeys(f->comChart2).size(), TStatisticsChart::kPointsPerPage);
        // Lets the chart and grid paint through the event loop before the screenshot and the
        // text-fit check.
        QTest::qWait(50);
        SavePicture(f, "prediction_verification_long");
        EXPECT_EQ(text_fit::CutTexts(f->validationDBGridEh), std::vector<std::string>{});

        // A skip list thousands of characters long paints as its whole text elided does.
        QTableView* summary = f->DBGridEh1;
        constexpr int kSkips = 3;
        // The skips cell in summary row 0 holds more than ten characters for every pixel of its
        // column's width.
        ASSERT_GT(Cell(summary, 0, kSkips).size(), 10 * summary->columnWidth(kSkips));
        const QImage painted = summary->grab().toImage();
        // Swaps in a value-colour delegate set up for this check. If the image is unchanged, the
        // grid was already painting the long cell the same way.
        summary->setItemDelegate(
            new TValueColourDelegate(CellColouring::Values(2, -1, platform::kSkyBlue), summary));
        EXPECT_EQ(summary->grab().toImage(), painted);
    });
    // The long run finishes without any message box.
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A back-test over 120 drawings charts three pages of 50 points; the keys turn the pages through
// the event loop, the axis names the drawings of the page and a hovered point tells its key and
// value. Turning pages and closing while the chart paints leaves the window whole.
TEST_F(PredictionTest, VerificationChartPagesByDrawingKeys) {
    // Replaces the drawing file with the real history, so the back-test has real keys to put on
    // the chart's axis.
    fs::copy_file(TestDataFile("NY_Numbers_Evening.txt"), folder_ / "Drawings/Test_Pick3.dat",
                  fs::copy_options::overwrite_existing);
    constexpr int kVerified = 120;
    WithPrediction([&](TPredictionForm* f) {
        f->RzPageControl->setCurrentIndex(2);
        f->fromComboBox->setCurrentIndex(f->fromComboBox->count() - kVerified);
        f->BitBtnBuild->click();
        QTableView* rows = f->validationDBGridEh;
        ASSERT_EQ(rows->model()->rowCount(), kVerified);
        TStatisticsChart* chart = f->comChart2;
        const auto keys = [rows](int first, int last) {
            QStringList texts;
            for (int row = first; row <= last; ++row) texts << Cell(rows, row, 0);
            return texts;
        };
        // 120 points at 50 a page make three pages: 50, 50 and 20 points.
        EXPECT_EQ(chart->PageCount(), 3);
        EXPECT_EQ(chart->Page(), 0);
        EXPECT_EQ(chart_probe::AxisKeys(chart), keys(0, 49));

        chart->setFocus();
        // The page turns through the event loop, so the check waits briefly first.
        QTest::keyClick(chart, Qt::Key_PageDown);
        QTest::qWait(20);
        EXPECT_EQ(chart->Page(), 1);
        EXPECT_EQ(chart_probe::AxisKeys(chart), keys(50, 99));
        const QString correct = Cell(rows, 60, 6);  // CorrectCount of a Pick 3 game
        // Point 60 of the series is row 60, on page 1. Its tip joins that row's key and
        // CorrectCount with ": ".
        EXPECT_EQ(chart_probe::TipOverPoint(chart, 60), Cell(rows, 60, 0) + QStringLiteral(": ") + correct);
        SavePicture(f, "prediction_verification_page2");

        QTest::keyClick(chart, Qt::Key_PageDown);
        // A PageDown on the last page keeps the chart there.
        QTest::keyClick(chart, Qt::Key_PageDown);  // the last page stays
        QTest::qWait(20);
        EXPECT_EQ(chart->Page(), 2);
        EXPECT_EQ(chart_probe::AxisKeys(chart), keys(100, 119));
        QTest::keyClick(chart, Qt::Key_PageUp);
        // The page number changes as the key is handled. Only the axis labels wait for the event
        // loop.
        EXPECT_EQ(chart->Page(), 1);
        // The window closes as soon as this body returns, while the repaint from this key is still
        // queued.
        QTest::keyClick(chart, Qt::Key_PageDown);  // closed with the repaint still pending
    });
    // Lets the repaint queued before the close run. It must raise no message and must not use the
    // closed window.
    QTest::qWait(50);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(PredictionTest, NextDrawingPicksToggleTheFileAndShowInPickDialog) {
    QString picks;
    // Keeps the text of the pick dialog's memo when that dialog opens as a modal. Other dialogs
    // are dismissed.
    nested = [&picks](QDialog* dialog) {
        if (auto* pick = qobject_cast<TgetmnuForm*>(dialog)) picks = pick->Memo->toPlainText();
        return 0;
    };
    WithPrediction([&](TPredictionForm* f) {
        QTableView* grid = f->distributingDBGridEh;
        // The last row is the Next Drawing row. Clicking a digit cell in that row toggles that
        // pick.
        const int next = grid->model()->rowCount() - 1;
        user_input::ClickCell(grid, next, 5);
        user_input::ClickCell(grid, next, 19);
        // The file holds one character per digit column, starting at column 2, and "=" means not
        // picked. Column 5 is character 3 and column 19 is character 17.
        EXPECT_EQ(ReadFile(NextFile()), "===3=============7============\r\n");
        EXPECT_EQ(Cell(grid, next, 5), QStringLiteral("3"));
        // A second click on column 19 turns that pick off again.
        user_input::ClickCell(grid, next, 19);
        EXPECT_EQ(ReadFile(NextFile()), "===3==========================\r\n");
        // Clicks on drawing rows leave the picks unchanged.
        user_input::ClickCell(grid, 0, 6);  // a drawing row: nothing
        EXPECT_EQ(ReadFile(NextFile()), "===3==========================\r\n");

        f->getnumSpeedButton->click();
        EXPECT_EQ(picks,
                  QStringLiteral("Position 1 Numbers: 3 \nPosition 2 Numbers: \nPosition 3 Numbers: "));

        // Sign mode rebuilds the grid, so drawn cells show signs. The pick in the next row comes
        // back from the file.
        f->signRadioButton->click();  // a rebuild keeps the picks from the file
        EXPECT_EQ(Cell(grid, grid->model()->rowCount() - 1, 5), QStringLiteral("3"));
        EXPECT_EQ(Cell(grid, 0, 2), QStringLiteral("A"));

        // Clearing the picks empties the file. After the window has closed, the file still exists
        // with no content.
        f->ClearNextDrawingsNumbers1->trigger();
        EXPECT_EQ(Cell(grid, grid->model()->rowCount() - 1, 5), QStringLiteral("="));
    });
    EXPECT_TRUE(fs::exists(folder_ / NextFile()));
    EXPECT_EQ(ReadFile(NextFile()), "");
}

TEST_F(PredictionTest, AddToPanelFillsNumberPanelAndYesCloses) {
    bool stillOpenAfterAdd = true;
    // Answers are consumed in order: Ok for the message after Predict Now, then Yes for the
    // question after Add, which closes the window.
    dialogs_.answers = {platform::Answer::Ok, platform::Answer::Yes};
    WithPrediction([&](TPredictionForm* f) {
        f->RzPageControl->setCurrentIndex(1);
        f->BitBtnBuild->click();
        f->addRzBitBtn->click();
        stillOpenAfterAdd = f->isVisible();
    });
    EXPECT_FALSE(stillOpenAfterAdd);
    EXPECT_EQ(dialogs_.messages.back().caption, QStringLiteral("Information!"));
    // The predicted digits of each memo line end up in the panel's per-position number lists, and
    // the fourth list stays empty for a Pick 3 game.
    EXPECT_EQ(g_vSelectedNumbers1, (std::vector<std::string>{"7", "0", "1"}));
    EXPECT_EQ(g_vSelectedNumbers2, (std::vector<std::string>{"4", "0", "1"}));
    EXPECT_EQ(g_vSelectedNumbers3, (std::vector<std::string>{"1", "0", "2"}));
    EXPECT_TRUE(g_vSelectedNumbers4.empty());
}

TEST_F(PredictionTest, ExportsWriteTheChosenGrid) {
    const fs::path trendFile = folder_ / "trend.txt";
    const fs::path popupFile = folder_ / "popup.txt";
    // Answers each export dialog by choosing text format and clicking RzBitBtn2. The file name
    // then comes from the queued answers in dialogs_.fileNames.
    nested = [&](QDialog* dialog) {
        if (auto* exporter = qobject_cast<TexportForm*>(dialog)) {
            exporter->txtRadioButton->setChecked(true);
            exporter->RzBitBtn2->click();
        }
        return 0;
    };
    WithPrediction([&](TPredictionForm* f) {
        // Each file name is queued just before its export, because file dialogs take the queued
        // names in order.
        dialogs_.fileNames.push_back(QString::fromStdString(trendFile.string()));
        f->expSpeedButton->click();
        // The popup with no grid focused saves the verification grid.
        f->RzPageControl->setCurrentIndex(2);
        // Moves focus off every grid. The popup's save then falls back to the verification grid
        // that page 2 just filled.
        f->fromComboBox->setFocus();
        dialogs_.fileNames.push_back(QString::fromStdString(popupFile.string()));
        f->SaveGridToTxtT1->trigger();
    });
    const std::string trend = ReadFile("trend.txt");
    EXPECT_NE(trend.find("Next Drawing"), std::string::npos);
    // The trend export starts with the Drawing_Date title and includes the Next Drawing row.
    EXPECT_EQ(trend.rfind("Drawing_Date", 0), 0u) << trend.substr(0, 80);
    const std::string popup = ReadFile("popup.txt");
    EXPECT_EQ(popup.rfind("Verification", 0), 0u) << popup.substr(0, 80);
}

TEST_F(PredictionTest, SignModeAndLookAreRestored) {
    WithPrediction([&](TPredictionForm* f) {
        f->signRadioButton->click();
        // Index 9 of the sign list is "c". The change handler is called directly after the index
        // is set.
        f->signComboBox->setCurrentIndex(9);  // "c"
        f->signComboBoxChange();
    });
    // The second opening's body clicks setSpeedButton, which opens TdrdisForm. This handler shows
    // that dialog and clicks RzBitBtn1 and then RzBitBtn2.
    nested = [](QDialog* dialog) {
        if (auto* display = qobject_cast<TdrdisForm*>(dialog)) {
            display->show();
            display->RzBitBtn1->click();
            display->RzBitBtn2->click();
        }
        return 0;
    };
    WithPrediction([&](TPredictionForm* f) {
        // The sign mode and the chosen sign come back from the settings that the first window
        // saved when it closed.
        EXPECT_TRUE(f->signRadioButton->isChecked());
        EXPECT_TRUE(f->signComboBox->isEnabled());
        EXPECT_EQ(f->signComboBox->currentText(), QStringLiteral("c"));
        EXPECT_EQ(Cell(f->distributingDBGridEh, 0, 2), QStringLiteral("c"));
        f->setSpeedButton->click();
        // The look applied by that dialog must show in the trend settings.
        EXPECT_EQ(f->TrendLook().cellFont.pointSize(), 8);
        EXPECT_EQ(f->TrendLook().cellFontColor, 0x0000FF);
    });
    // The font size is also written to the settings file when the window closes.
    const IniFile settings(folder_ / "Current_Set.ini");
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "DBGridEh-Font-Size", -9), 8);
}

TEST_F(PredictionTest, MissingDrawingFileIsReportedAndNotCreated) {
    fs::remove(folder_ / "Drawings/Test_Pick3.dat");
    // Starts the program here and then clears the messages, so only the messages raised by the
    // prediction window are checked.
    Start();
    dialogs_.messages.clear();
    // With no drawings, the From list stays empty.
    WithPrediction([&](TPredictionForm* f) { EXPECT_EQ(f->fromComboBox->count(), 0); });
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages.front().text.startsWith(QStringLiteral("Cannot find file:  ")));
    // Reporting the missing file must not create an empty one in its place.
    EXPECT_FALSE(fs::exists(folder_ / "Drawings/Test_Pick3.dat"));
}

// At the window's start size and maximised, over a long real history: every drawing reads whole
// in the From and To lists once chosen, beside the lists' arrows, and whenever its page is shown
// the trend table shows its "Next Drawing" row in whole rows, the first row in view not cut at the
// top nor the last at the bottom.
TEST_F(PredictionTest, DatesAndTrendRowsReadWholeAtTheWindowsSizes) {
    // Switches to a four-position lottery over a real history with a different file name.
    WriteFile("Lottery_Set.ini",
              "[PlayLottery]\r\nLotteryName=NY Win 4\r\nFrom=9\r\nMatch=4\r\nBouns=0\r\n"
              "LotteryFile=NY_Win4_Evening.txt\r\n");
    fs::copy_file(TestDataFile("NY_Win4_Evening.txt"), folder_ / "Drawings/NY_Win4_Evening.txt");
    // One line per drawing. Both date lists must hold this many items.
    const auto drawings = static_cast<int>(LoadLines(folder_ / "Drawings/NY_Win4_Evening.txt").size());
    WithPrediction([&](TPredictionForm* f) {
        QTableView* grid = f->distributingDBGridEh;
        // The top row of the view sits at y = 0, and the last row, the Next Drawing row, lies
        // wholly inside the viewport.
        const auto expectWholeRows = [&] {
            ASSERT_EQ(f->RzPageControl->currentIndex(), 0);
            const int last = grid->model()->rowCount() - 1;
            EXPECT_EQ(grid->rowViewportPosition(grid->rowAt(0)), 0) << "row " << grid->rowAt(0);
            EXPECT_GE(grid->rowViewportPosition(last), 0);
            EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height());
        };
        {
            SCOPED_TRACE("as the window first shows");
            expectWholeRows();
        }
        // From the newest date of the longest form (12/31/2024): more rows than the page holds.
        int from = drawings - 1;
        while (from > 0 && f->fromComboBox->itemText(from).size() < 10) --from;
        // Chooses the item as a user would, so the window's own change handling runs.
        user_input::Choose(f->fromComboBox, from);
        ASSERT_GT(grid->model()->rowCount(), 100);
        QTabBar* tabs = f->RzPageControl->tabBar();
        for (const bool maximised : {false, true}) {
            const char* picture = maximised ? "prediction_whole_maximised" : "prediction_whole";
            SCOPED_TRACE(picture);
            // The second pass is maximised. The first pass keeps the start size.
            if (maximised) f->showMaximized();
            // Switching to another tab and back shows the trend page again, so its layout is
            // checked after a return as well as on first show.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            QCoreApplication::processEvents();
            expectWholeRows();
            for (QComboBox* dates : {f->fromComboBox, f->toComboBox}) {
                ASSERT_EQ(dates->count(), drawings);
                EXPECT_THAT(text_fit::CutItems(dates), ::testing::IsEmpty());
            }
            SavePicture(f, picture);
        }
    });
}

// On a Pick 4 game over the real New York history the drawn digit of every position reads on its
// position's colour, and the back-test grids show every title and row label whole or scroll to it.
TEST_F(PredictionTest, TrendDigitsAndVerificationTitlesRead) {
    WriteFile("Lottery_Set.ini",
              "[PlayLottery]\r\nLotteryName=NY Win 4\r\nFrom=9\r\nMatch=4\r\nBouns=0\r\n"
              "LotteryFile=NY_Win4_Evening.txt\r\n");
    fs::copy_file(TestDataFile("NY_Win4_Evening.txt"), folder_ / "Drawings/NY_Win4_Evening.txt");
    WithPrediction([&](TPredictionForm* f) {
        QTableView* trend = f->distributingDBGridEh;
        const int newest = trend->model()->rowCount() - 2;  // the last row is the next drawing's
        for (int block = 0; block < 4; ++block) {
            SCOPED_TRACE("position " + std::to_string(block + 1));
            // Each position's ten digit columns start at 2 + 10*block. The first non-empty cell in
            // the newest drawing's row is the drawn digit.
            int column = 2 + 10 * block;
            while (column < 12 + 10 * block && Cell(trend, newest, column).isEmpty()) ++column;
            ASSERT_LT(column, 12 + 10 * block);
            const QModelIndex cell = trend->model()->index(newest, column);
            trend->scrollTo(cell);
            const grid_probe::CellPaint paint = grid_probe::PaintOf(trend, cell);
            // A contrast ratio of at least 3 between the digit and its position's background
            // colour.
            EXPECT_GE(grid_probe::Contrast(paint.text, paint.background), 3.0)
                << grid_probe::Name(paint.text) << " on " << grid_probe::Name(paint.background);
        }
        SavePicture(f, "prediction_trend_win4");

        QTabBar* tabs = f->RzPageControl->tabBar();
        // Clicking the tab, as a user would, opens page 2 and starts its back-test.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        ASSERT_GT(f->validationDBGridEh->model()->rowCount(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(text_fit::CutTexts(f), std::vector<std::string>{});
        for (QTableView* grid : {f->validationDBGridEh, f->DBGridEh1}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            // Column 3 of the summary holds the skip list, which is too long to fit at any size.
            // Its cells are the only ones excluded from the cut check.
            const int skips = 3;  // a list that runs on at any size
            EXPECT_EQ(text_fit::CutCells(grid, {grid == f->DBGridEh1 ? skips : -1}),
                      std::vector<std::string>{});
            // The frozen columns never scroll: they stand inside the grid, and every other column
            // scrolls whole into view beside them.
            const int frozen = grid->columnWidth(0) + grid->columnWidth(1);
            EXPECT_LE(frozen, grid->viewport()->width());
            for (int column = 2; column < grid->model()->columnCount(); ++column) {
                if (grid->isColumnHidden(column)) continue;
                // After each column is scrolled into view, its left edge must be clear of the
                // frozen columns and its right edge inside the viewport.
                grid->scrollTo(grid->model()->index(0, column));
                QCoreApplication::processEvents();
                const int left = grid->columnViewportPosition(column);
                EXPECT_GE(left, frozen) << column;
                EXPECT_LE(left + grid->columnWidth(column), grid->viewport()->width()) << column;
            }
        }
        SavePicture(f, "prediction_verification_win4");
    });
}

// The back-test grids keep their first two columns in view, painted like the rest of the grid.
TEST_F(PredictionTest, VerificationGridsKeepTheirKeyColumnsInView) {
    WithPrediction([&](TPredictionForm* f) {
        f->RzPageControl->setCurrentIndex(2);
        // 560 pixels are too narrow for all the columns, so the grid must scroll sideways.
        f->resize(560, 550);  // too narrow for every column
        for (QTableView* grid : {f->validationDBGridEh, f->DBGridEh1}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            auto* frozen = qobject_cast<platform::FrozenColumnsView*>(grid);
            ASSERT_NE(frozen, nullptr);
            QCoreApplication::processEvents();
            QScrollBar* across = grid->horizontalScrollBar();
            ASSERT_GT(across->maximum(), 0);
            // Scrolled fully to the right, each row's key must still show at the left edge.
            across->setValue(across->maximum());
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(grid_probe::KeyAtLeftEdge(grid, row), Cell(grid, row, 0));
            // The frozen part is exactly as wide as the first two columns.
            EXPECT_EQ(frozen->FrozenView()->width(), grid->columnWidth(0) + grid->columnWidth(1));

            // The current cell, frozen or not, in the focus colour.
            for (int column : {0, grid->model()->columnCount() - 2}) {
                const QModelIndex cell = grid->model()->index(1, column);
                grid->setCurrentIndex(cell);
                EXPECT_NEAR(grid_probe::PaintOf(grid, cell).background.hsvHue(),
                            platform::BgrToQColor(platform::kSkyBlue).hsvHue(), 3)
                    << column;
            }
        }
        SavePicture(f, "prediction_verification_narrow");

        // CorrectCount 3 in teal.
        QTableView* rows = f->validationDBGridEh;
        ASSERT_EQ(Cell(rows, 0, 6), QStringLiteral("3"));
        // Moves the current cell to row 1, so row 0's CorrectCount cell is painted with its value
        // colour and not the focus colour.
        rows->setCurrentIndex(rows->model()->index(1, 0));
        std::vector<QColor> palette;
        // Candidate text colours for CorrectCount values 0 to 6. The painted colour must be
        // nearest to the one for 3.
        for (int value = 0; value <= 6; ++value) palette.push_back(platform::BgrToQColor(ValueColour(value)));
        EXPECT_EQ(
            grid_probe::NearestName(grid_probe::PaintOf(rows, rows->model()->index(0, 6)).text, palette),
            grid_probe::Name(platform::BgrToQColor(ValueColour(3))));

        // A new back-test refills the grids under the frozen columns.
        f->fromComboBox->setCurrentIndex(15);
        f->BitBtnBuild->click();
        ASSERT_EQ(rows->model()->rowCount(), 25);
        QCoreApplication::processEvents();
        rows->horizontalScrollBar()->setValue(rows->horizontalScrollBar()->maximum());
        rows->scrollTo(rows->model()->index(24, 0));
        // After the refill and a scroll to the last row, the frozen part shows that row's key
        // beside the scrolled columns.
        EXPECT_EQ(grid_probe::KeyAtLeftEdge(rows, 24), Cell(rows, 24, 0));
        EXPECT_EQ(Cell(rows, 24, 0), QStringLiteral("2/12/2020"));
    });
}

}  // namespace
