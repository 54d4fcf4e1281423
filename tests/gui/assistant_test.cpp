/*
 * Tests the filters assistant window end to end. Each test writes a drawing history through the
 * fixture, then opens the assistant through OpenFilterAssistant. The fixture's modal hook runs a
 * test body on the shown dialog, closes it and hands its result back to the opener. Bodies check
 * the range combo boxes, the bar and line charts, the frequency grid and the proposed default
 * value. Helpers watch the axis animations of both chart views, either to let one frame play or to
 * wait until all have finished before a screenshot is saved under TICKETS_SCREENSHOT_DIR.
 */
#include <QAbstractAnimation>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsObject>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "assistant/U_assistantfilter.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "shared/U_globals.h"
#include "text_fit.h"

namespace {

// A drawing history of `count` lines; the numbers of line n come from `numbers(n)`.
std::string History(int count, const std::function<std::string(int)>& numbers) {
    // Each line is a date then the numbers. Month is n/28+1 and day is n%28+1, so n=0 gives
    // "1/1/2000" and n=30 gives "2/3/2000". Lines end in CRLF.
    std::string text;
    for (int n = 0; n < count; ++n)
        text +=
            std::to_string(n / 28 + 1) + "/" + std::to_string(n % 28 + 1) + "/2000 " + numbers(n) + "\r\n";
    return text;
}

// Three single digits: the units of n, the tens of n and the units of 7n. For n=23 that is "3 2
// 1", since 7*23=161.
std::string Digits(int n) {
    return std::to_string(n % 10) + " " + std::to_string(n / 10 % 10) + " " + std::to_string(n * 7 % 10);
}

// The axis animations that run on the window's charts, each at its current time. The charts'
// graphics items hold the animations of their axes.
using Frames = std::map<const QAbstractAnimation*, int>;
// Walks every descendant item of both charts' child items, using the list as a stack through
// takeLast. Items that are not QGraphicsObjects are skipped, because only QObjects own child
// animations. Running animations are keyed by pointer and mapped to their current time.
Frames RunningAnimations(const TassistantfilterForm& w) {
    Frames running;
    for (const QChartView* view : {w.Chart, w.Chart2}) {
        QList<QGraphicsItem*> items = view->chart()->childItems();
        while (!items.isEmpty()) {
            QGraphicsItem* item = items.takeLast();
            items += item->childItems();
            const QGraphicsObject* object = item->toGraphicsObject();
            if (!object) continue;
            for (const auto* animation : object->findChildren<QAbstractAnimation*>())
                if (animation->state() == QAbstractAnimation::Running)
                    running[animation] = animation->currentTime();
        }
    }
    return running;
}

// Runs the event loop until an axis animation has played on by a frame, so that the next step
// lands while the animations play.
void PlayAFrame(const TassistantfilterForm& w) {
    // Snapshot taken before waiting. The predicate succeeds as soon as an animation is running
    // that is new or whose time has moved. If nothing runs at all, the wait times out after 10 s
    // and the expectation fails.
    const Frames before = RunningAnimations(w);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& [animation, time] : RunningAnimations(w)) {
                const auto was = before.find(animation);
                if (was == before.end() || was->second != time) return true;
            }
            return false;
        },
        10000))
        << "no axis animation plays";
}

// Lets the layout and the animations it starts run to their end, so a picture shows the charts
// as they settle.
void Settle(const TassistantfilterForm& w) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&w] {
            // Delivers posted events such as layout requests first, since they may start new
            // animations. The wait ends only when a pass finds none running.
            QCoreApplication::sendPostedEvents();
            return RunningAnimations(w).empty();
        },
        10000));
}

class AssistantTest : public ProgramTest {
protected:
    // Every test starts with 100 drawings of Digits and a match count of 3 unless it calls
    // UseHistory again. The screenshot directory is created up front so later saves can write into
    // it.
    void SetUp() override {
        ProgramTest::SetUp();
        UseHistory(History(100, Digits), 3);
        g_sAppDir = AppDir();
        std::filesystem::create_directories(TICKETS_SCREENSHOT_DIR);
    }
    // Writes the history under the fixture's app dir, points the global drawings file at it and
    // sets the match and g_iBouns globals. It also sets g_iFrom to 9.
    void UseHistory(const std::string& text, int match, int bonus = 0) {
        WriteFile("Drawings/History.txt", text);
        g_sDrawingsFile = AppDir() + "Drawings/History.txt";
        g_iMatch = match;
        g_iBouns = bonus;
        g_iFrom = 9;
    }
    // Opens the assistant for `request`, runs `body` on the shown window, and returns what the
    // opener hands back.
    std::optional<std::string> Open(const AssistantRequest& request,
                                    const std::function<void(TassistantfilterForm&)>& body) {
        // Replaces the modal run. The dialog is shown so its widgets get geometry, the body runs
        // on it, and closing it produces the result that OpenFilterAssistant returns. `body` is
        // captured by reference, so the hook is only valid during this call.
        dialogs_.onModal = [&](QDialog* dialog) {
            dialog->show();
            body(*static_cast<TassistantfilterForm*>(dialog));
            dialog->close();
            return dialog->result();
        };
        return OpenFilterAssistant(nullptr, request);
    }
    // Kind 6 with the caption suffix that the tests expect to appear as "Filters Assistant -
    // Number Sum".
    static AssistantRequest NumberSum() { return {6, " - Number Sum", MainPositionItems(3, 0), {}}; }

    // The frequency grid holds the value rows, then the summary rows checked by the tests.
    static int FrequencyRows(TassistantfilterForm& w) { return w.DBGridEhFBase->model()->rowCount(); }
    static QString Cell(TassistantfilterForm& w, int row, int column) {
        return w.DBGridEhFBase->model()->index(row, column).data().toString();
    }
};

// With 100 drawings the default range is the last 20, from index 80 to 99. The grid has one row
// per bar and then Total, Max and Min. For example, with 5 bars, row 5 is Total (20), row 6 is Max
// and row 7 is Min. The proposal is the Min cell, a dash, then the Max cell.
TEST_F(AssistantTest, OpensOnTheLastTwentyDrawingsWithABarChart) {
    Open(NumberSum(), [](TassistantfilterForm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Filters Assistant - Number Sum"));
        EXPECT_EQ(w.fromComboBox->count(), 100);
        EXPECT_EQ(w.fromComboBox->currentIndex(), 80);
        EXPECT_EQ(w.toComboBox->currentIndex(), 99);
        EXPECT_EQ(w.Label->text(), QStringLiteral("Total: 20 Drawings"));
        EXPECT_EQ(w.DBGridEhdrawings->model()->rowCount(), 20);
        EXPECT_FALSE(w.Chart->isHidden());
        EXPECT_TRUE(w.Chart2->isHidden());
        EXPECT_EQ(w.Chart->chart()->title(), QStringLiteral("Number Sum (Position: 1,2,3)"));
        const int bars = w.Series31->barSets().at(0)->count();
        EXPECT_GT(bars, 1);
        // The value rows, then Total, Max, Min, Average; the proposal is Min-Max.
        ASSERT_EQ(FrequencyRows(w), bars + 4);
        EXPECT_EQ(Cell(w, bars, 0), QStringLiteral("Total"));
        EXPECT_EQ(Cell(w, bars, 1), QStringLiteral("20"));
        EXPECT_EQ(w.DBGridEhFBase->model()->headerData(0, Qt::Horizontal).toString(),
                  QStringLiteral("Number Sum"));
        EXPECT_EQ(w.EditDefaultValue->text(),
                  Cell(w, bars + 2, 1) + QStringLiteral("-") + Cell(w, bars + 1, 1));
        w.resize(720, 496);
        Settle(w);
        w.grab().save(QStringLiteral(TICKETS_SCREENSHOT_DIR "/assistant_bar.png"));
    });
}

// The line chart plots one point per drawing, 20 for the default range. In line mode the grid
// carries two more rows than in bar mode.
TEST_F(AssistantTest, LineChartHasAPointPerDrawingPagedByFifty) {
    Open(NumberSum(), [](TassistantfilterForm& w) {
        w.RzToolButtonLine->click();
        EXPECT_TRUE(w.Chart->isHidden());
        EXPECT_FALSE(w.Chart2->isHidden());
        EXPECT_EQ(w.BarSeries1->count(), 20);
        EXPECT_EQ(FrequencyRows(w), w.Series31->barSets().at(0)->count() + 6);  // two frequency rows more

        w.fromComboBox->setCurrentIndex(0);  // all 100 drawings: two pages
        EXPECT_EQ(w.Label->text(), QStringLiteral("Total: 100 Drawings"));
        const struct {
            QToolButton* button;
            int page;
        } steps[] = {{nullptr, 0}, {w.BtnLeft, 0}, {w.BtnRight, 1}, {w.BtnRight, 1}, {w.BtnLeft, 0}};
        for (const auto& step : steps) {
            if (step.button) step.button->click();
            EXPECT_EQ(w.ChartPage(), step.page);
            EXPECT_EQ(w.ChartPageCount(), 2);
            EXPECT_EQ(w.BarSeries1->count(), 50);
        }
        auto* axis = static_cast<QBarCategoryAxis*>(w.Chart2->chart()->axes(Qt::Horizontal).at(0));
        EXPECT_EQ(axis->count(), 50);  // only the points on display are labelled
        // The first point is drawing 0, whose date History makes "1/1/2000".
        EXPECT_EQ(axis->at(0), QStringLiteral("1/1/2000"));

        w.RzToolButtonBar->click();
        EXPECT_FALSE(w.Chart->isHidden());
        // Switching back to bars resets the line page to 0.
        EXPECT_EQ(w.ChartPage(), 0);
        w.resize(720, 496);
        w.RzToolButtonLine->click();
        Settle(w);
        w.grab().save(QStringLiteral(TICKETS_SCREENSHOT_DIR "/assistant_line.png"));
    });
}

// The charts animate their axes: switching charts, paging and closing while an animation runs
// must never touch an axis whose ticks no longer match. Each opener's kind goes through the
// event loop while the animations play.
TEST_F(AssistantTest, SwitchingPagingAndClosingWhileTheChartAnimates) {
    // Four openers of different kinds: the base grid, an editor part, a position button and a
    // plain kind. Each goes through the same sequence of clicks with a frame played between every
    // step.
    const struct {
        const char* name;
        AssistantRequest request;
    } openers[] = {
        {"base grid: Number Sum", NumberSum()},
        {"Adv Number Sum editor", {23, " - Adv Number Sum", MainPositionItems(3, 0), {.partIndex = 0}}},
        {"Position 1 of the number panel", {AssistantKindOfPosition(1, 3), " - Position 1", {}, {}}},
        {"Odd", {1, " - Odd", MainPositionItems(3, 0), {}}},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.name);
        Open(opener.request, [&](TassistantfilterForm& w) {
            w.resize(720, 496);
            PlayAFrame(w);
            w.RzToolButtonLine->click();
            PlayAFrame(w);
            w.fromComboBox->setCurrentIndex(0);  // 100 drawings: two line pages
            for (int round = 0; round < 2; ++round) {
                for (QToolButton* button : {w.BtnRight, w.RzToolButtonBar, w.RzToolButtonLine, w.BtnLeft,
                                            w.BtnRight, w.RzToolButtonBar, w.BtnLeft, w.RzToolButtonLine}) {
                    button->click();
                    PlayAFrame(w);
                }
                // Round 0 picks index 80, giving 20 drawings. Round 1 picks index 50, giving 50
                // drawings on a single line page.
                w.fromComboBox->setCurrentIndex(80 - 30 * round);
                PlayAFrame(w);
            }
            EXPECT_FALSE(w.Chart2->isHidden());
            EXPECT_GT(w.BarSeries1->count(), 0);
            // Whole-number ticks on the value axis.
            auto* axis = static_cast<QValueAxis*>(w.Chart2->chart()->axes(Qt::Vertical).at(0));
            // Tick spacing of the value axis. For example, min 0, max 10 and 6 ticks give a step
            // of 2, which must be a whole number.
            const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
            EXPECT_EQ(step, std::round(step));
            w.RzToolButtonBar->click();  // closed with both charts' animations running
        });
        // Keeps the event loop running after the close, so any animation callbacks still due for
        // the closed window fire within this opener's trace.
        QTest::qWait(300);  // the animations of the closed window would still fire now
    }
}

TEST_F(AssistantTest, SeventyDistinctValuesTakeTwoBarPages) {
    // The bonus number after three digits takes 70 values.
    UseHistory(History(70, [](int n) { return "0 0 0 " + std::to_string(n); }), 3, 1);
    const AssistantRequest largest{15, " - Maximum Number", {{"4", true}}, {}};
    Open(largest, [](TassistantfilterForm& w) {
        w.fromComboBox->setCurrentIndex(0);
        // At 50 bars a page, 70 values take two pages: 50 on the first, 20 on the second. The
        // proposal spans the whole range, 0-69.
        EXPECT_EQ(w.ChartPageCount(), 2);
        EXPECT_EQ(w.Series31->barSets().at(0)->count(), 50);
        w.BtnRight->click();
        EXPECT_EQ(w.Series31->barSets().at(0)->count(), 20);
        EXPECT_EQ(w.EditDefaultValue->text(), QStringLiteral("0-69"));
    });
}

TEST_F(AssistantTest, HandsBackOnlyAnAcceptedProposal) {
    struct Case {
        const char* name;
        std::function<void(TassistantfilterForm&)> action;
        bool handsBack;
    };
    // Each case runs one action on a freshly opened window. handsBack says whether the opener must
    // return the proposal that was shown before the action.
    const std::vector<Case> cases = {
        {"Close", [](TassistantfilterForm& w) { w.BtnCancel->click(); }, true},
        {"Default Value", [](TassistantfilterForm& w) { w.BitBtnOkDefault->click(); }, true},
        {"close box", [](TassistantfilterForm& w) { w.close(); }, true},
        {"Closel discards", [](TassistantfilterForm& w) { w.BitBtnCnacel->click(); }, false},
        {"a refresh without values clears it",
         [](TassistantfilterForm& w) {
             // Unticking every position empties the proposal and the bars. Closing afterwards then
             // hands back nothing, even through BtnCancel, which hands back the proposal in the
             // first case.
             for (int i = 0; i < w.seposCheckList->count(); ++i)
                 w.seposCheckList->item(i)->setCheckState(Qt::Unchecked);
             EXPECT_TRUE(w.AssistantPositions().empty());
             EXPECT_EQ(w.EditDefaultValue->text(), QString());
             EXPECT_EQ(w.Chart->chart()->title(), QStringLiteral("No position is ticked."));
             EXPECT_EQ(w.Series31->barSets().at(0)->count(), 0);
             w.BtnCancel->click();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        // The proposal text is captured before the action runs, because the last case clears it.
        const std::optional<std::string> handed = Open(NumberSum(), [&](TassistantfilterForm& w) {
            shown = platform::ToStdString(w.EditDefaultValue->text());
            c.action(w);
        });
        EXPECT_FALSE(shown.empty());
        // When handsBack is set, the opener returns exactly the text that was shown; otherwise it
        // returns nullopt.
        EXPECT_EQ(handed, c.handsBack ? std::optional(shown) : std::nullopt);
    }
}

TEST_F(AssistantTest, SavesTheChartAsABitmapAndAsksBeforeReplacing) {
    const QString base = QString::fromStdString(AppDir());
    Open(NumberSum(), [&](TassistantfilterForm& w) {
        w.resize(720, 496);
        // The dialog hook consumes one queued name per save. ".Bmp" is appended to both, even to
        // "low.bmp", which gives "low.bmp.Bmp".
        dialogs_.fileNames = {base + QStringLiteral("chart"), base + QStringLiteral("low.bmp")};
        w.BtnSave->click();
        w.BtnSave->click();
        const QImage picture(base + QStringLiteral("chart.Bmp"));
        EXPECT_FALSE(picture.isNull());
        // The saved bitmap has the size of the bar chart view.
        EXPECT_EQ(picture.size(), w.Chart->size());
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("low.bmp.Bmp")));
        // Saving to names that do not exist yet asks nothing.
        EXPECT_TRUE(dialogs_.messages.empty());

        // Over an existing file: No keeps it, Yes replaces it.
        WriteFile("chart.Bmp", "old");
        dialogs_.fileNames = {base + QStringLiteral("chart.Bmp")};
        // The answer queued here is given to the replace question, which is asked because
        // chart.Bmp now exists.
        dialogs_.answers = {platform::Answer::No};
        w.BtnSave->click();
        EXPECT_EQ(ReadFile("chart.Bmp"), "old");
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("File exists replace it? "));
        EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Replace?"));
        EXPECT_EQ(dialogs_.messages[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(dialogs_.messages[0].icon, platform::Icon::Warning);
        dialogs_.fileNames = {base + QStringLiteral("chart.Bmp")};
        dialogs_.answers = {platform::Answer::Yes};
        w.BtnSave->click();
        // After Yes, the text "old" is replaced by a readable image.
        EXPECT_FALSE(QImage(base + QStringLiteral("chart.Bmp")).isNull());
    });
}

TEST_F(AssistantTest, OpenersSetKindCaptionAndPositions) {
    // caption is the expected window title and title the expected bar chart title. positionsShown
    // controls both the position list and its label.
    struct Case {
        const char* name;
        AssistantRequest request;
        QString caption;
        QString title;
        bool positionsShown;
    };
    const std::vector<Case> cases = {
        {"place condition of the base editor",
         {41, PlaceKindSuffix(AssistantKindOfCondition(41)), MainPositionItems(3, 0), {}},
         QStringLiteral("Filters Assistant - Thousand"),
         QStringLiteral("Position 1 Number (Position 1)"),
         false},
        {"position button of a 3-digit game",
         {AssistantKindOfPosition(1, 3), " - Position 1", {}, {}},
         QStringLiteral("Hundred"),
         QStringLiteral("Position 2 Number (Position 2)"),
         false},
        {"whole-drawing kind renames the window",
         {45, " - Different Number Count", MainPositionItems(3, 1), {}},
         QStringLiteral("Different Number Count"),
         QStringLiteral("Different Number Count (Different Number Count)"),
         true},
        {"range kind reads the editor's bounds",
         {25, " - Range Filter", MainPositionItems(3, 0), {.lowBound = "2", .highBound = "5"}},
         QStringLiteral("Filters Assistant - Range Filter"),
         QStringLiteral("Range Filter (2-5) (Position: 1,2,3)"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.request, [&](TassistantfilterForm& w) {
            EXPECT_EQ(w.windowTitle(), c.caption);
            EXPECT_EQ(w.Chart->chart()->title(), c.title);
            EXPECT_EQ(w.seposCheckList->isHidden(), !c.positionsShown);
            EXPECT_EQ(w.Label3->isHidden(), !c.positionsShown);
            EXPECT_FALSE(w.EditDefaultValue->text().isEmpty());
        });
    }
}

// Opened from the SUM page and from a position over the real New York history, every title and
// row label reads whole at the window's size, or its grid scrolls to it.
TEST_F(AssistantTest, TitlesAndLabelsReadWhole) {
    // Replaces the fixture's synthetic history with a copy of the test data file placed in the
    // Drawings folder.
    const std::string history = AppDir() + "Drawings/NY_Numbers_Evening.txt";
    std::filesystem::copy_file(TestDataFile("NY_Numbers_Evening.txt"), history);
    g_sDrawingsFile = history;
    struct Case {
        const char* name;
        AssistantRequest request;
    };
    const std::vector<Case> cases = {
        {"assistant_number_sum", NumberSum()},
        {"assistant_position", {AssistantKindOfPosition(1, 3), " - Position 2", {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.request, [&](TassistantfilterForm& w) {
            Settle(w);
            ASSERT_GT(FrequencyRows(w), 6);
            // The window opens at 720x496 without any resize by the test.
            EXPECT_EQ(w.size(), QSize(720, 496));
            // CutTexts and CutCells list the texts that do not fit; an empty list means every
            // title and cell reads whole.
            EXPECT_EQ(text_fit::CutTexts(&w), std::vector<std::string>{});
            EXPECT_EQ(text_fit::CutCells(w.DBGridEhFBase), std::vector<std::string>{});
            w.grab().save(QString::fromLatin1(TICKETS_SCREENSHOT_DIR "/") + QString::fromLatin1(c.name) +
                          QStringLiteral(".png"));
        });
    }
}

TEST_F(AssistantTest, HelpWithoutAManualSaysSo) {
    // No manual file exists in the fixture's app dir, so Help shows exactly one message naming
    // Manual.Chm.
    Open(NumberSum(), [](TassistantfilterForm& w) { w.BtnHelp->click(); });
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("Manual.Chm")));
}

TEST_F(AssistantTest, AShortHistoryOpensWithoutARange) {
    // With only 12 drawings the range combo box opens with no selection, so the range holds no
    // drawings and there is no proposal.
    UseHistory(History(12, Digits), 3);
    Open(NumberSum(), [](TassistantfilterForm& w) {
        EXPECT_EQ(w.fromComboBox->currentIndex(), -1);
        EXPECT_EQ(w.Label->text(), QStringLiteral("Total: 0 Drawings"));
        EXPECT_EQ(w.EditDefaultValue->text(), QString());
        // The empty charts count in whole numbers, not "0, 0, 0, 0, 1".
        for (QChartView* view : {w.Chart, w.Chart2}) {
            auto* axis = static_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).at(0));
            EXPECT_EQ(axis->min(), 0);
            // Even with nothing to chart, the value axis starts at 0 and ticks in steps of 1.
            EXPECT_EQ((axis->max() - axis->min()) / (axis->tickCount() - 1), 1.0);
        }
        // Picking the first drawing by hand brings all 12 into range.
        w.fromComboBox->setCurrentIndex(0);
        EXPECT_EQ(w.Label->text(), QStringLiteral("Total: 12 Drawings"));
    });
}

// Fifty upright keys do not fit the plot: as many as fit are shown, evenly spaced, and a
// hovered point names its own.
TEST_F(AssistantTest, LineChartLabelsAsManyKeysAsFitAndNamesTheHoveredPoint) {
    Open(NumberSum(), [](TassistantfilterForm& w) {
        w.resize(720, 496);
        w.fromComboBox->setCurrentIndex(0);  // 100 drawings, 50 a page
        w.RzToolButtonLine->click();
        // Page 2 shows drawings 50 to 99, so axis entry i must carry the date of drawing 50+i.
        w.BtnRight->click();
        QChart* chart = w.Chart2->chart();
        auto* axis = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
        QCoreApplication::processEvents();  // lays the shown chart out and labels it for its width
        ASSERT_EQ(axis->count(), 50);
        const auto key = [](int n) { return QStringLiteral("%1/%2/2000").arg(n / 28 + 1).arg(n % 28 + 1); };
        std::vector<int> labelled;
        for (int i = 0; i < axis->count(); ++i)
            if (!axis->at(i).trimmed().remove(QChar(0x200B)).isEmpty()) {
                labelled.push_back(i);
                EXPECT_EQ(axis->at(i), key(50 + i));
            }
        // Horizontal room per point. The keys are upright, so each one needs the font height
        // across the axis. For example, a 500-pixel plot gives 10 px per point, and with a
        // 15-pixel font a step of 2 spaces the keys 20 px apart.
        const qreal spacing = chart->plotArea().width() / 50;
        const int keyHeight = QFontMetrics(axis->labelsFont()).height();
        ASSERT_GE(labelled.size(), 2u);
        const int step = labelled[1] - labelled[0];
        EXPECT_EQ(labelled.front(), 0);
        for (std::size_t i = 1; i < labelled.size(); ++i) EXPECT_EQ(labelled[i] - labelled[i - 1], step);
        // The first bound says neighbouring keys do not overlap. The second says that one point
        // fewer between keys would still leave room for two keys, so the chart must not skip more
        // than needed.
        EXPECT_GE(step * spacing, keyHeight) << "the keys overlap";
        EXPECT_LT((step - 1) * spacing, 2 * keyHeight) << "room for more keys";

        // The pointer on a point shows its key and value.
        const QPointF point = w.BarSeries1->at(7);
        // Point 7 of page 2 is drawing 57. The pointer is moved to its scene position mapped into
        // the view's viewport.
        QTest::mouseMove(w.Chart2->viewport(), w.Chart2->mapFromScene(chart->mapToPosition(point)));
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
        // The tooltip reads the point's date key, a colon and its value.
        EXPECT_EQ(QToolTip::text(), key(57) + QStringLiteral(": %1").arg(point.y()));
        QToolTip::hideText();
        QTest::qWait(1200);  // the axes fade in
        w.grab().save(QStringLiteral(TICKETS_SCREENSHOT_DIR "/assistant_line_keys.png"));
    });
}

// Without a drawing file there are no drawings to chart. (A history the reader refuses opens no
// assistant at all: history_readers_test.)
TEST_F(AssistantTest, WithoutADrawingFileTheRangeHoldsNoDrawings) {
    // Deletes the history that SetUp wrote, so the opener finds no drawing file.
    std::filesystem::remove(g_sDrawingsFile);
    Open(NumberSum(), [](TassistantfilterForm& w) {
        // Refreshing the bar chart with no drawing file gives a chart whose title explains that
        // the range is empty.
        user_input::Click(w.RzToolButtonBar);
        EXPECT_EQ(w.Chart->chart()->title(), QStringLiteral("The range holds no drawings."));
    });
}

}  // namespace
