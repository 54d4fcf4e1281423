// Window times of the commands over the whole New York Win 4 evening history: from the input
// event until the event loop is idle, beside the core work the command wraps, measured in the
// same run on the same file. Not a pass/fail test: run it by hand on a Release build, on a quiet
// machine:
//   build-rel/tests/gui_tests --gtest_also_run_disabled_tests --gtest_filter='*WindowTimes*'
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/U_main.h"
#include "assistant/U_assistantfilter.h"
#include "core/assistant/assistant_values.h"
#include "core/assistant/drawing_range.h"
#include "core/assistant/value_distribution.h"
#include "core/drawings/drawing_file.h"
#include "core/prediction/prediction.h"
#include "core/statistics/page_routines.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "statistics/U_predictionform.h"
#include "statistics/U_statisticform.h"

namespace fs = std::filesystem;

namespace {

// Seven runs per measurement, so Median takes the fourth smallest (index 7 / 2 = 3).
constexpr int kRuns = 7;
// Tab index the back-test sets on the prediction form's page control before building.
constexpr int kVerificationPage = 2;

// Idle: a zero timer fires only once the queue holds nothing else, paints included.
void RunUntilIdle() {
    // Three passes: work queued by handlers during one pass is drained by the next, so a single
    // zero timer could return before late layouts or paints finish.
    for (int pass = 0; pass < 3; ++pass) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Fractional milliseconds from nanoseconds, e.g. 2,500,000 ns gives 2.5 ms.
double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Takes the vector by value so sorting leaves the caller's copy alone; it must not be empty, and
// for an even count it returns the upper middle element.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double TimeOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return Milliseconds(timer);
}

class WindowTimes : public ProgramTest {
protected:
    // The settings file and the drawings copy must exist before Start so the program opens on the
    // Win 4 evening history; the final idle wait keeps startup painting out of the first timed
    // run.
    void SetUp() override {
        ProgramTest::SetUp();
        WriteFile("Lottery_Set.ini",
                  "[PlayLottery]\r\nLotteryName=NY Win 4\r\nFrom=9\r\nMatch=4\r\nBouns=0\r\n"
                  "LotteryFile=NY_Win4_Evening.txt\r\n");
        fs::create_directories(folder_ / "Drawings");
        fs::copy_file(TestDataFile("NY_Win4_Evening.txt"), folder_ / "Drawings/NY_Win4_Evening.txt");
        Start();
        RunUntilIdle();
    }

    // Median over the runs, each timed by `run`, which returns its own milliseconds.
    static double MedianOf(const std::function<double()>& run) {
        std::vector<double> times;
        // Each call times itself, so setup or cleanup inside `run` but outside its timer is not
        // counted.
        for (int i = 0; i < kRuns; ++i) times.push_back(run());
        return Median(times);
    }

    // The goal is three times the core plus 100 ms, e.g. core 20 ms gives a goal of 160 ms; the
    // same figures go into the test's recorded properties.
    static void Report(const char* command, double window, double core) {
        std::printf("%-46s window %7.1f ms   core %6.1f ms   goal %6.1f ms\n", command, window, core,
                    3 * core + 100);
        RecordProperty(command, std::to_string(window) + " ms, core " + std::to_string(core) + " ms");
    }
};

TEST_F(WindowTimes, DISABLED_OpenTheStatisticsWindow) {
    // Only the press and the idle wait after it are timed; the label check and the closing happen
    // after the timer is read.
    const double window = MedianOf([&] {
        const double ms = TimeOf([&] {
            Press("BtnInsertImage");
            RunUntilIdle();
        });
        EXPECT_EQ(statisticForm->totalLabel->text(), QStringLiteral("Total: 30 Drawings"));
        CloseStatisticsWindow();
        RunUntilIdle();
        return ms;
    });
    // The core reads the file afresh in each run and selects the last kInitialRangeSize drawings,
    // from key index size - kInitialRangeSize through size - 1.
    const double core = MedianOf([] {
        return TimeOf([] {
            const DrawingRecords history = *ReadDrawingRecords(g_sDrawingsFile, {g_iMatch, g_iBouns});
            const StatisticsRange range = SelectStatisticsRange(
                history, history.Key(history.size() - kInitialRangeSize), history.Key(history.size() - 1),
                {1, 2, 3, 4});
            EXPECT_EQ(BaseTable(range).RowCount(), kInitialRangeSize);
        });
    });
    Report("open the statistics window", window, core);
}

TEST_F(WindowTimes, DISABLED_OpenTheFilterAssistantOnTheNumberSum) {
    QElapsedTimer timer;
    double ms = 0;
    // The dialog is modal, so the time is read inside this hook once the shown dialog is idle;
    // closing it is not counted.
    dialogs_.onModal = [&](QDialog* dialog) {
        dialog->show();
        RunUntilIdle();
        ms = Milliseconds(timer);
        EXPECT_FALSE(static_cast<TassistantfilterForm*>(dialog)->Proposal().empty());
        dialog->close();
        return 0;
    };
    auto* button = frmMaim->findChild<QPushButton*>(QStringLiteral("assistantRzBitBtn2"));
    ASSERT_NE(button, nullptr);
    // The timer starts before the click, and the hook sets `ms`; the idle wait after the click
    // only drains the closing.
    const double window = MedianOf([&] {
        timer.start();
        button->click();
        RunUntilIdle();
        return ms;
    });
    const double core = MedianOf([] {
        return TimeOf([] {
            const DrawingRecords history = *ReadDrawingRecords(g_sDrawingsFile, {g_iMatch, g_iBouns});
            // The core mirrors what the assistant computes: the opening range, sums over positions
            // 1 to 4 with kind 6, then a bar distribution that must yield a proposal.
            const RangeChoice opening = OpeningRange(static_cast<int>(history.size()));
            const DrawingRange range =
                RangeOfDrawings(static_cast<int>(history.size()), opening.fromIndex, opening.toIndex);
            const AssistantInputs inputs{.kind = 6, .positions = {1, 2, 3, 4}, .match = 4};
            const AssistantValues values = ComputeHistoryAssistantValues(inputs, history, range);
            EXPECT_TRUE(DistributeValues(values.values, DistributionChart::Bar).proposal);
        });
    });
    Report("open the filter assistant (Number Sum)", window, core);
}

TEST_F(WindowTimes, DISABLED_BackTestTheWholeHistory) {
    double window = 0;
    double core = 0;
    // All the work runs inside the hook because the prediction form is modal; any other dialog
    // returns 0 untouched.
    dialogs_.onModal = [&](QDialog* dialog) {
        auto* form = qobject_cast<TPredictionForm*>(dialog);
        if (!form) return 0;
        form->show();
        form->RzPageControl->setCurrentIndex(kVerificationPage);
        RunUntilIdle();
        const int first = 10;  // the first drawing with ten before it
        window = MedianOf([&] {
            // Resetting the start before each run gives every build the same span; the reset
            // itself is outside the timer.
            form->fromComboBox->setCurrentIndex(first);
            return TimeOf([&] {
                form->BitBtnBuild->click();
                RunUntilIdle();
            });
        });
        // One row per drawing from `first` on, e.g. 5000 entries with first 10 gives 4990 rows.
        EXPECT_EQ(form->validationDBGridEh->model()->rowCount(), form->fromComboBox->count() - first);
        // Settings come from the form's current controls so the core verifies with the same
        // formula window and precount.
        const PredictionSettings settings{g_iMatch, g_iFrom,
                                          FormulaWindow(form->formulaComboBox->currentIndex()),
                                          form->precountComboBox->currentText().toInt()};
        core = MedianOf([&] {
            return TimeOf([&] {
                const DrawingRecords history = *ReadDrawingRecords(g_sDrawingsFile, {g_iMatch, g_iBouns});
                const Verification verification =
                    VerifyDrawings(history, settings, first, static_cast<int>(history.size()) - 1);
                EXPECT_FALSE(VerificationStatistics(verification).rows.empty());
            });
        });
        form->close();
        return 0;
    };
    frmMaim->BttPrediction->click();
    // The click returns only after the hook has filled in window and core.
    Report("prediction back-test, whole history", window, core);
}

}  // namespace
