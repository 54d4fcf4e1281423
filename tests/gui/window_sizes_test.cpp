#include <gmock/gmock.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <tuple>

#include "app/U_drawingsupdateform.h"
#include "app/U_editdrawings.h"
#include "app/U_main.h"
#include "app/U_selectlottery.h"
#include "app/U_ticketpanel.h"
#include "app/tool_bar_icons.h"
#include "assistant/U_assistantfilter.h"
#include "base_editor_input.h"
#include "condition_editors_fixture.h"
#include "core/common/ini_file.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_filterpanel.h"
#include "filtering/U_filteringform.h"
#include "filtering/U_filterrepform.h"
#include "filtering/U_threadfiltering.h"
#include "generation/U_numberpanel.h"
#include "output/U_checkwinningform.h"
#include "output/U_uumberstat.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "statistics/U_drawingsdisplay.h"
#include "statistics/U_predictionform.h"
#include "statistics/U_statisticform.h"
#include "statistics/statistics_chart.h"
#include "text_fit.h"

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using text_fit::CutTexts;

namespace {

const QString kAllDigits = QStringLiteral("0 1 2 3 4 5 6 7 8 9");

// ---- The check itself ------------------------------------------------------------------------

// A shown top-level window holding `content`, `width` pixels wide.
struct Probe {
    QWidget window;
    explicit Probe(QWidget* content, int width, const QString& title = QStringLiteral("Probe")) {
        window.setWindowTitle(title);
        auto* layout = new QVBoxLayout(&window);
        if (content) layout->addWidget(content);
        window.setFixedWidth(width);
        window.show();
    }
};

QTableView* HeaderGrid(const QString& title, const QString& toolTip, int sectionWidth) {
    auto* model = new QStandardItemModel(1, 1);
    model->setHorizontalHeaderItem(0, new QStandardItem(title));
    if (!toolTip.isEmpty()) model->horizontalHeaderItem(0)->setToolTip(toolTip);
    auto* grid = new QTableView;
    model->setParent(grid);
    grid->setModel(model);
    grid->setColumnWidth(0, sectionWidth);
    return grid;
}

struct FitCase {
    const char* name;
    std::function<QWidget*()> content;
    int windowWidth;
    const char* title;
    bool cut;
};

TEST(CutTextsTest, FindsTextsWiderThanTheirRoomAndPassesOrdinaryControls) {
    const auto edit = [](int width) {
        return [width] {
            auto* e = new QLineEdit(kAllDigits);
            e->setFixedWidth(width);
            return e;
        };
    };
    const auto button = [](const char* caption, int width) {
        return [caption, width] {
            auto* b = new QPushButton(QString::fromLatin1(caption));
            if (width) b->setFixedWidth(width);
            return b;
        };
    };
    const std::vector<FitCase> cases{
        {"title in a narrow dialog", nullptr, 150, "Goto Specify Page", true},
        {"title in a dialog wide enough", nullptr, 300, "Goto Specify Page", false},
        {"digits in a 30-pixel edit", edit(30), 300, "Probe", true},
        {"digits in a wide edit", edit(200), 300, "Probe", false},
        {"button at its natural size", button("Select Number", 0), 300, "Probe", false},
        {"button narrower than its caption", button("Select Number", 40), 300, "Probe", true},
        {"column title in a narrow column",
         [] { return HeaderGrid(QStringLiteral("Tickets_Count"), QString(), 30); }, 300, "Probe", true},
        {"column title that fits", [] { return HeaderGrid(QStringLiteral("ID"), QString(), 60); }, 300,
         "Probe", false},
        {"shortened column title with its tool tip",
         [] { return HeaderGrid(QStringLiteral("Tickets_Count"), QStringLiteral("Tickets_Count"), 30); }, 300,
         "Probe", false},
        {"label wider than its window",
         [] { return new QLabel(QStringLiteral("Total: 1048576 Tickets. Total: 10486 Pages.")); }, 160, "P",
         true},
        {"shortened label with its tool tip",
         [] {
             auto* label = new QLabel(QStringLiteral("Total: 1048576 Tickets. Total: 10486 Pages."));
             label->setToolTip(label->text());
             return label;
         },
         160, "P", false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe(c.content ? c.content() : nullptr, c.windowWidth, QString::fromLatin1(c.title));
        EXPECT_EQ(CutTexts(&probe.window).empty(), !c.cut)
            << ::testing::PrintToString(CutTexts(&probe.window));
    }
    // A panel is checked like a window, without the window's title.
    auto* panel = new QWidget;
    auto* narrow = new QLineEdit(kAllDigits, panel);
    narrow->setFixedWidth(30);
    Probe probe(panel, 100, QStringLiteral("A title far too long for a window this narrow"));
    EXPECT_THAT(CutTexts(panel), ::testing::ElementsAre(::testing::HasSubstr("0 1 2 3 4 5 6 7 8 9")));
}

// The item of `combo` that takes the most room.
int WidestItem(const QComboBox* combo) {
    int widest = 0;
    for (int i = 1; i < combo->count(); ++i)
        if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) >
            combo->fontMetrics().horizontalAdvance(combo->itemText(widest)))
            widest = i;
    return widest;
}

// ---- The windows -----------------------------------------------------------------------------

// The program on a real New York "Win 4" history, whose dates are as wide as dates get.
class WindowSizesTest : public ConditionEditorsTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        WriteFile("Lottery_Set.ini",
                  "[PlayLottery]\r\nLotteryName=New York Win 4 Evening\r\nFrom=9\r\nMatch=4\r\nBouns=0\r\n"
                  "LotteryFile=NY_Win4_Evening.txt\r\n");
        fs::create_directories(folder_ / "Drawings");
        fs::copy_file(TestDataFile("NY_Win4_Evening.txt"), folder_ / "Drawings/NY_Win4_Evening.txt",
                      fs::copy_options::overwrite_existing);
        frm = Start();
    }

    // No text of `window` is cut; its picture goes to the screenshots.
    void ExpectReadsWhole(QWidget* window, const char* picture) {
        SCOPED_TRACE(picture);
        QCoreApplication::processEvents();  // lets the columns take their final widths
        EXPECT_THAT(CutTexts(window), IsEmpty());
        SaveScreenshot(window, picture);
    }

    // Clicks the tab of the filter page that shows `grid`.
    void ClickFilterPage(const QTableView* grid) {
        QTabBar* tabs = frm->RzPanel2->RzPageControl2->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(grid == frm->RzPanel2->DBGridEhFBase ? 0 : 1).center());
        QCoreApplication::processEvents();
    }

    // Drags the splitter so that the filter panel is as narrow as it goes without folding away.
    void NarrowFilterPanel() {
        QCoreApplication::processEvents();
        QSplitterHandle* handle = frm->RzSplitter->handle(1);
        ASSERT_NE(handle, nullptr);
        const QPoint from = handle->rect().center();
        const QPoint to = from - QPoint(frm->RzPanel2->width() - frm->RzPanel2->minimumSizeHint().width(), 0);
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }
};

TEST_F(WindowSizesTest, FilterGridsShowTheConditionColumnAtStartUpSize) {
    TFilterPanel* panel = frm->RzPanel2;
    QCoreApplication::processEvents();
    ASSERT_EQ(frm->size(), QSize(798, 568));
    // The base page as the program starts on it, then the advanced page.
    for (QWidget* sheet : {panel->TabSheet4, panel->TabSheet5}) {
        panel->RzPageControl2->setCurrentWidget(sheet);
        QCoreApplication::processEvents();
        QTableView* grid = sheet == panel->TabSheet4 ? panel->DBGridEhFBase : panel->DBGridEhAdv1;
        SCOPED_TRACE(grid->objectName().toStdString());
        const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
        const int condition = model->record().indexOf(QStringLiteral("Condition"));
        const int name = model->record().indexOf(QStringLiteral("Condition_Caption"));
        QHeaderView* header = grid->horizontalHeader();
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
        EXPECT_GE(header->sectionViewportPosition(condition), 0);
        EXPECT_LE(header->sectionViewportPosition(condition) + header->sectionSize(condition),
                  grid->viewport()->width());
        EXPECT_THAT(CutTexts(panel), IsEmpty());
        // A selected condition cell draws its column's title bold, which still reads whole.
        grid->setCurrentIndex(model->index(0, condition));
        QCoreApplication::processEvents();
        EXPECT_TRUE(grid->selectionModel()->columnIntersectsSelection(condition, QModelIndex()));
        EXPECT_THAT(CutTexts(panel), IsEmpty());
        SaveScreenshot(panel, sheet == panel->TabSheet4 ? "sizes_filter_base_condition_selected"
                                                        : "sizes_filter_advanced_condition_selected");

        // The rows in view tell their names apart, however alike the names start.
        grid->selectionModel()->clear();
        QCoreApplication::processEvents();
        std::vector<std::pair<QString, QImage>> shown;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QRect cell = grid->visualRect(model->index(row, name));
            if (!grid->viewport()->rect().contains(cell)) continue;
            shown.emplace_back(model->index(row, name).data().toString(),
                               grid->viewport()->grab(cell).toImage());
        }
        EXPECT_GT(shown.size(), 5u);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i].first != shown[j].first) {
                    EXPECT_NE(shown[i].second, shown[j].second)
                        << shown[i].first.toStdString() << " and " << shown[j].first.toStdString();
                }

        // A name wider than its column carries itself whole in its tool tip.
        int widest = 0;
        for (int row = 1; row < model->rowCount(); ++row)
            if (grid->fontMetrics().horizontalAdvance(model->index(row, name).data().toString()) >
                grid->fontMetrics().horizontalAdvance(model->index(widest, name).data().toString()))
                widest = row;
        const QModelIndex lotteryName = model->index(widest, name);
        const QRect cell = grid->visualRect(lotteryName);
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        EXPECT_EQ(QToolTip::text().toStdString(), lotteryName.data().toString().toStdString());
        QToolTip::hideText();
        SaveScreenshot(panel, sheet == panel->TabSheet4 ? "sizes_filter_base" : "sizes_filter_advanced");
    }
}

// How `text` reads in `room` pixels when it wraps at its blanks: its lines, and the first word
// wider than the room, which would be cut. Measured to the fraction of a pixel, as text is laid out.
struct WrappedText {
    int lines = 1;
    QString cutWord;
};

WrappedText WrapAtBlanks(const QFont& font, const QString& text, int room) {
    const QFontMetricsF metrics(font);
    WrappedText wrapped;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room && wrapped.cutWord.isEmpty()) wrapped.cutWord = word;
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            ++wrapped.lines;
            line = word;
        } else {
            line = longer;
        }
    }
    return wrapped;
}

// Every name and the names' title read whole, word by word and line by line, beside the
// Condition column, on both pages as the user opens them.
TEST_F(WindowSizesTest, FilterNamesReadWholeBesideTheConditionColumnAtStartUpSize) {
    TFilterPanel* panel = frm->RzPanel2;
    QCoreApplication::processEvents();
    ASSERT_EQ(frm->size(), QSize(798, 568));
    for (QTableView* grid : {panel->DBGridEhAdv1, panel->DBGridEhFBase}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        ClickFilterPage(grid);
        ASSERT_TRUE(grid->isVisible());
        const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
        const int name = model->record().indexOf(QStringLiteral("Condition_Caption"));
        const int condition = model->record().indexOf(QStringLiteral("Condition"));
        const QHeaderView* header = grid->horizontalHeader();
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
        EXPECT_LE(header->sectionViewportPosition(condition) + header->sectionSize(condition),
                  grid->viewport()->width());

        const QFontMetrics cellFont(grid->font());
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const int gridLine = grid->showGrid() ? 1 : 0;
        const int room = grid->columnWidth(name) - gridLine - 2 * margin;
        ASSERT_GT(model->rowCount(), 10);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, name).data().toString();
            SCOPED_TRACE(text.toStdString());
            const WrappedText wrapped = WrapAtBlanks(grid->font(), text, room);
            EXPECT_TRUE(wrapped.cutWord.isEmpty())
                << wrapped.cutWord.toStdString() << " cut in " << room << " px";
            EXPECT_LE(wrapped.lines * cellFont.lineSpacing(), grid->rowHeight(row) - gridLine);
            if (wrapped.lines == 1) {
                EXPECT_EQ(grid->rowHeight(row), grid->verticalHeader()->defaultSectionSize());
            }
        }

        // Measured bold: the title of the column with the selected cell is drawn so.
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics titleFont(bold);
        const int titleMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QString title = model->headerData(name, Qt::Horizontal).toString();
        ASSERT_EQ(title, QStringLiteral("Filter Name"));
        const WrappedText wrapped =
            WrapAtBlanks(bold, title, header->sectionSize(name) - 2 * titleMargin);
        EXPECT_TRUE(wrapped.cutWord.isEmpty()) << wrapped.cutWord.toStdString() << " cut";
        EXPECT_LE(wrapped.lines * titleFont.lineSpacing(), header->height() - 2 * titleMargin);
        SaveScreenshot(frm, grid == panel->DBGridEhFBase ? "sizes_main_filter_names_base"
                                                         : "sizes_main_filter_names_advanced");
    }
}

// A filter panel dragged narrower than the names' widest word: no word is cut, the grid scrolls
// sideways to its Condition column instead.
TEST_F(WindowSizesTest, FilterNamesKeepTheirWidestWordInANarrowPanel) {
    TFilterPanel* panel = frm->RzPanel2;
    NarrowFilterPanel();
    QTableView* grid = panel->DBGridEhFBase;
    const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
    const int name = model->record().indexOf(QStringLiteral("Condition_Caption"));
    const int condition = model->record().indexOf(QStringLiteral("Condition"));
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int room = grid->columnWidth(name) - (grid->showGrid() ? 1 : 0) - 2 * margin;
    QString widest;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, name).data().toString();
        const WrappedText wrapped = WrapAtBlanks(grid->font(), text, room);
        EXPECT_TRUE(wrapped.cutWord.isEmpty())
            << wrapped.cutWord.toStdString() << " cut in " << room << " px";
        for (const QString& word : text.split(QLatin1Char(' ')))
            if (grid->fontMetrics().horizontalAdvance(word) > grid->fontMetrics().horizontalAdvance(widest))
                widest = word;
    }
    ASSERT_TRUE(grid->isVisible());
    int others = 0;
    for (int column = 0; column < model->columnCount(); ++column)
        if (column != name) others += grid->columnWidth(column);
    EXPECT_LT(grid->viewport()->width() - others, grid->fontMetrics().horizontalAdvance(widest))
        << "the panel leaves the names less than " << widest.toStdString();
    QScrollBar* sideways = grid->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum());
    QCoreApplication::processEvents();
    const QHeaderView* header = grid->horizontalHeader();
    EXPECT_LE(header->sectionViewportPosition(condition) + header->sectionSize(condition),
              grid->viewport()->width());
    SaveScreenshot(frm, "sizes_main_narrow_filter_panel");
}

// Scrolled sideways to the Condition column of a narrow panel, the user edits a condition or runs
// a page command: the rows read again stay scrolled so, and the column is still in view. (Putting
// the cursor back on a Condition cell scrolls it into view by itself; on the ID cell it does not.)
TEST_F(WindowSizesTest, RowsReadAgainKeepTheConditionColumnInViewInANarrowPanel) {
    TFilterPanel* panel = frm->RzPanel2;
    NarrowFilterPanel();
    QTableView* grid = panel->DBGridEhFBase;
    const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
    const int condition = model->record().indexOf(QStringLiteral("Condition"));
    const QHeaderView* header = grid->horizontalHeader();
    QScrollBar* sideways = grid->horizontalScrollBar();
    dialogs_.onModal = [](QDialog* dialog) {
        return base_editor_input::OkWithCondition(dialog, QStringLiteral("5-9"));
    };
    const int row = grid->rowAt(grid->viewport()->height() / 2);
    const struct {
        const char* name;
        std::function<void()> run;
    } rereads[] = {
        {"editor Ok",
         [&] {
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualRect(model->index(row, condition)).center());
             user_input::Click(panel, "condDBEditEhButton");
             EXPECT_EQ(model->index(row, condition).data().toString(), QStringLiteral("5-9"));
             EXPECT_TRUE(panel->condDBEditEh->isVisible());
         }},
        {"Select All Filters", [&] { user_input::Trigger(panel, "SelectAllFilters1"); }},
    };
    for (const auto& reread : rereads) {
        SCOPED_TRACE(reread.name);
        ASSERT_GT(sideways->maximum(), 0);
        sideways->setValue(sideways->maximum());
        QCoreApplication::processEvents();
        const int scrolled = sideways->value();
        reread.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(sideways->value(), scrolled);
        EXPECT_GE(header->sectionViewportPosition(condition), 0);
        EXPECT_LE(header->sectionViewportPosition(condition) + header->sectionSize(condition),
                  grid->viewport()->width());
    }
    SaveScreenshot(frm, "sizes_main_narrow_filter_panel_read_again");
}

// Between the start size and a window wide enough for every condition, the names take the room
// first: the Condition column takes no width past its title's until every name reads on one line.
TEST_F(WindowSizesTest, FilterNamesReadOnOneLineBeforeTheConditionColumnWidens) {
    TFilterPanel* panel = frm->RzPanel2;
    int wrapped = 0;
    int widened = 0;
    for (int width = frm->width(); width <= 1100; width += 20) {
        SCOPED_TRACE(width);
        frm->resize(width, frm->height());
        for (QTableView* grid : {panel->DBGridEhFBase, panel->DBGridEhAdv1}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            ClickFilterPage(grid);
            const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
            const int name = model->record().indexOf(QStringLiteral("Condition_Caption"));
            const int condition = model->record().indexOf(QStringLiteral("Condition"));
            // Measured bold: the title of the column with the selected cell is drawn so.
            const QHeaderView* header = grid->horizontalHeader();
            QFont bold = header->font();
            bold.setBold(true);
            const QString conditionTitle = model->headerData(condition, Qt::Horizontal).toString();
            const int title =
                static_cast<int>(std::ceil(QFontMetricsF(bold).horizontalAdvance(conditionTitle))) +
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
            const int room = grid->columnWidth(name) - (grid->showGrid() ? 1 : 0) - 2 * margin;
            bool oneLine = true;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, name).data().toString();
                oneLine = oneLine && WrapAtBlanks(grid->font(), text, room).lines == 1;
            }
            if (grid->columnWidth(condition) > title) {
                EXPECT_TRUE(oneLine) << "the Condition column is " << grid->columnWidth(condition)
                                     << " px, its title " << title << " px";
                if (++widened == 1) SaveScreenshot(frm, "sizes_main_filter_names_first");
            }
            wrapped += !oneLine;
        }
    }
    EXPECT_GT(wrapped, 0) << "at the start size some names take more lines";
    EXPECT_GT(widened, 0) << "the widest window widens the Condition column";
}

// In a wide window the names read on one line and the conditions widen to read whole too, in
// every row of both pages.
TEST_F(WindowSizesTest, ConditionsReadWholeInAWideWindow) {
    TFilterPanel* panel = frm->RzPanel2;
    frm->resize(1600, 900);
    QCoreApplication::processEvents();
    for (QTableView* grid : {panel->DBGridEhAdv1, panel->DBGridEhFBase}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        ClickFilterPage(grid);
        const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
        const int condition = model->record().indexOf(QStringLiteral("Condition"));
        ASSERT_GT(model->rowCount(), 10);
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "every column in view";
        if (grid == panel->DBGridEhFBase) {
            int longest = 0;
            for (int row = 0; row < model->rowCount(); ++row)
                longest = std::max(longest, int(model->index(row, condition).data().toString().size()));
            EXPECT_EQ(longest, kAllDigits.size()) << "the default conditions";
        }
        QScrollBar* rows = grid->verticalScrollBar();
        for (int top = 0;; top = std::min(top + rows->pageStep(), rows->maximum())) {
            rows->setValue(top);
            QCoreApplication::processEvents();
            EXPECT_THAT(text_fit::CutCells(grid), IsEmpty());
            if (top == rows->maximum()) break;
        }
        rows->setValue(0);
    }
    SaveScreenshot(frm, "sizes_main_wide_conditions");
}

// The current row's condition reads whole beside the "..." button, which is as wide as its dots
// however tall the row: at each size the user clicks the condition of the tallest row (at the
// start size its name takes three lines), then walks the Condition column by keys. A condition
// that the grid's cell cuts too (ten digits in a column as wide as its title) is left out.
TEST_F(WindowSizesTest, CurrentConditionReadsWholeBesideItsButton) {
    TFilterPanel* panel = frm->RzPanel2;
    QTableView* grid = panel->DBGridEhFBase;
    QLineEdit* field = panel->condDBEditEh;
    QToolButton* button = panel->condDBEditEhButton;
    const auto* model = qobject_cast<const QSqlQueryModel*>(grid->model());
    const int name = model->record().indexOf(QStringLiteral("Condition_Caption"));
    const int condition = model->record().indexOf(QStringLiteral("Condition"));
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const struct {
        const char* picture;
        std::function<void()> size;
        bool threeLineRow;
    } sizes[] = {
        {"sizes_main_condition_field", [this] { ASSERT_EQ(frm->size(), QSize(798, 568)); }, true},
        {"sizes_main_condition_field_maximised", [this] { frm->showMaximized(); }, true},
        {"sizes_main_condition_field_wide", [this] { frm->resize(1600, 900); }, false},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.picture);
        size.size();
        QCoreApplication::processEvents();
        int tallest = 0;
        for (int row = 1; row < model->rowCount(); ++row)
            if (grid->rowHeight(row) > grid->rowHeight(tallest)) tallest = row;
        if (size.threeLineRow) {
            ASSERT_GE(grid->rowHeight(tallest),
                      grid->verticalHeader()->defaultSectionSize() + 2 * grid->fontMetrics().lineSpacing())
                << model->index(tallest, name).data().toString().toStdString() << " takes three lines";
        }
        user_input::ClickItem(grid, model->index(tallest, condition));
        SaveScreenshot(frm, size.picture);
        int read = 0;
        const auto expectReadsWhole = [&](int row) {
            const QString text = model->index(row, condition).data().toString();
            SCOPED_TRACE(model->index(row, name).data().toString().toStdString() + ": " + text.toStdString());
            ASSERT_EQ(grid->currentIndex(), model->index(row, condition));
            ASSERT_TRUE(field->isVisible());
            EXPECT_EQ(field->text(), text);
            // The text runs beside the button, never under it.
            EXPECT_GE(field->textMargins().right(), field->width() - button->geometry().left());
            if (grid->fontMetrics().horizontalAdvance(text) + 2 * margin > grid->columnWidth(condition))
                return;
            std::vector<std::string> cut;
            text_fit::CheckLineEdit(cut, field);
            text_fit::CheckToolButton(cut, button);
            EXPECT_THAT(cut, IsEmpty());
            ++read;
        };
        expectReadsWhole(tallest);
        for (int row = tallest - 1; row >= 0; --row) {
            QTest::keyClick(grid, Qt::Key_Up);
            expectReadsWhole(row);
        }
        for (int row = 1; row < model->rowCount(); ++row) {
            QTest::keyClick(grid, Qt::Key_Down);
            expectReadsWhole(row);
        }
        EXPECT_GT(read, model->rowCount() / 2);
        int widest = 0;
        for (int row = 1; row < model->rowCount(); ++row)
            if (grid->fontMetrics().horizontalAdvance(model->index(row, condition).data().toString()) >
                grid->fontMetrics().horizontalAdvance(model->index(widest, condition).data().toString()))
                widest = row;
        user_input::ClickItem(grid, model->index(widest, condition));
        SaveScreenshot(frm, (std::string(size.picture) + "_widest").c_str());
    }
}

// Every kind of the advanced editors keeps its window's size with ten numbers in its number edit
// and the widest dates of the history in its date boxes.
TEST_F(WindowSizesTest, AdvancedEditorsReadWholeAtTheirSizeForEveryKind) {
    const QSize group(555, 369), lock(551, 365), drawings(548, 365);
    const std::vector<std::tuple<int, QSize, const char*>> kinds{
        {22, group, "sizes_adv1_count"},         {23, group, "sizes_adv1_sum"},
        {24, group, "sizes_adv1_successive"},    {25, group, "sizes_adv1_range"},
        {26, group, "sizes_adv1_number_groups"}, {27, group, "sizes_adv1_must_contain"},
        {28, lock, "sizes_adv2_locked"},         {29, lock, "sizes_adv2_divided_by_3"},
        {36, lock, "sizes_adv2_divided_by_10"},  {37, lock, "sizes_adv2_multiple"},
        {38, drawings, "sizes_adv3_history"},    {39, drawings, "sizes_adv3_hotcold"}};
    for (const auto& [tag, size, picture] : kinds) {
        Edit(tag, [&](QDialog& d) {
            // The drawings editors' edit of that name holds the hot numbers, which they compute.
            auto* numbers = d.findChild<QLineEdit*>(QStringLiteral("RzEdit1"));
            if (numbers && numbers->isVisible() && !qobject_cast<Tadv3Form*>(&d))
                numbers->setText(kAllDigits);
            for (const char* name : {"fromComboBox", "toComboBox"})
                if (auto* dates = d.findChild<QComboBox*>(QLatin1String(name)))
                    dates->setCurrentIndex(WidestItem(dates));
            ExpectReadsWhole(&d, picture);
            EXPECT_EQ(d.size(), size) << picture;
        });
    }
}

TEST_F(WindowSizesTest, GotoPageTitleReadsWhole) {
    i_TotalPage = 10486;
    g_iCurrentPage = 10486;
    bool opened = false;
    dialogs_.onModal = [&](QDialog* dialog) {
        opened = true;
        dialog->show();
        ExpectReadsWhole(dialog, "sizes_goto_page");
        return 0;
    };
    Press("Goto1");
    EXPECT_TRUE(opened);
}

TEST_F(WindowSizesTest, CheckWindowReadsWithSevenDigitOrdinals) {
    QSqlQuery insert(QSqlDatabase::database(TDataMod::daConnect));
    ASSERT_TRUE(insert.exec(QStringLiteral("delete from CheckWinning")));
    ASSERT_TRUE(
        insert.exec(QStringLiteral("insert into CheckWinning values ('1048576', '1048576', '9 9 9 9 ')")));
    dialogs_.onModal = [this](QDialog* dialog) {
        dialog->show();
        QComboBox* drawings = static_cast<TcheckForm*>(dialog)->fromComboBox;
        drawings->setCurrentIndex(WidestItem(drawings));
        ExpectReadsWhole(dialog, "sizes_check_window");
        return 0;
    };
    frm->BtnOK->click();
}

// A ticket file of `count` Pick 4 tickets as the program writes it: ticket i holds the four
// digits of i % 10000.
std::string TicketFileText(int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 10 + count / 100 + 1);
    for (int i = 1; i <= count; ++i) {
        for (int place : {1000, 100, 10, 1}) {
            text += static_cast<char>('0' + i / place % 10);
            text += 'k';
        }
        text += "tw";
        if (i % 100 == 0 || i == count) text += 'p';
    }
    return text;
}

// The file's largest figures: 1,048,576 tickets on 10,486 pages.
constexpr int kManyTickets = 1048576;
constexpr int kManyPages = 10486;

// A desktop font of `points` points for the life of the object.
class DesktopFont {
public:
    explicit DesktopFont(int points) : saved_(QApplication::font()) {
        QFont font = saved_;
        font.setPointSize(points);
        QApplication::setFont(font);
        QCoreApplication::processEvents();  // the windows take the font
    }
    ~DesktopFont() {
        QApplication::setFont(saved_);
        QCoreApplication::processEvents();
    }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont saved_;
};

// The width a cell of `grid` needs to show `index` whole: its item's and its grid line's.
int CellWidth(const QTableView* grid, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.widget = grid;
    return grid->itemDelegate()->sizeHint(option, index).width() + (grid->showGrid() ? 1 : 0);
}

TEST_F(WindowSizesTest, TicketGridShowsSevenDigitIdsWholeAfterEveryReset) {
    WriteFile("Data/Tickets.Txt", TicketFileText(kManyTickets));
    TTicketPanel* panel = frm->RzPanel3;
    QTableView* grid = panel->DBGridEhTickets;
    panel->ReloadTicketPages(kManyPages);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->model()->index(grid->model()->rowCount() - 1, 0).data().toString(),
              QStringLiteral("1048576"));
    // What the grid's cells need to show the IDs of the last page whole, as the grid measures.
    int needed = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        needed = std::max(needed, CellWidth(grid, grid->model()->index(row, 0)));
    EXPECT_GE(grid->columnWidth(0), needed);
    SaveScreenshot(frm, "sizes_ticket_ids");
    // Every reset of the rows sets the widths again; the file's widest ID keeps its room.
    const std::pair<const char*, std::function<void()>> resets[] = {
        {"previous page", [panel] { user_input::Click(panel->BitBtnPrior); }},
        // Deleting the 'x' lines, of which there are none, starts again at the first page.
        {"first page after a restart", [panel] { user_input::Click(panel, "RzBitBtn14"); }},
        {"next page", [panel] { user_input::Click(panel->BitBtnNext); }},
    };
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        reset();
        EXPECT_GE(grid->columnWidth(0), needed);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            EXPECT_GE(grid->columnWidth(1), CellWidth(grid, grid->model()->index(row, 1)));
        EXPECT_EQ(grid->columnWidth(2), 26);
    }
    // The room the long IDs take leaves the filter grid its Condition column in view.
    QTableView* filters = frm->RzPanel2->DBGridEhFBase;
    const int condition = qobject_cast<const QSqlQueryModel*>(filters->model())->record().indexOf(
        QStringLiteral("Condition"));
    const QHeaderView* header = filters->horizontalHeader();
    EXPECT_LE(header->sectionViewportPosition(condition) + header->sectionSize(condition),
              filters->viewport()->width());
}

// Ten-digit IDs widen the ID column; the mark of the filtering run stays in view beside them.
TEST_F(WindowSizesTest, TicketGridKeepsTheTagInViewBesideTenDigitIds) {
    DataMod->QueTickets.Close();
    QSqlQuery clear(QSqlDatabase::database(TDataMod::daConnect));
    ASSERT_TRUE(clear.exec(QStringLiteral("delete from Tickets")));
    DataMod->WriteTicketRows({{9999999998, "1 2 3 4", "x"}, {9999999999, "9 9 9 9", "x"}});
    DataMod->QueTickets.Open();
    QCoreApplication::processEvents();
    ASSERT_EQ(frm->size(), QSize(798, 568));
    QTableView* grid = frm->RzPanel3->DBGridEhTickets;
    EXPECT_GE(grid->columnWidth(0), CellWidth(grid, grid->model()->index(1, 0)));
    EXPECT_GE(grid->columnWidth(1), CellWidth(grid, grid->model()->index(1, 1)));
    const QHeaderView* header = grid->horizontalHeader();
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_LE(header->sectionViewportPosition(2) + header->sectionSize(2), grid->viewport()->width());
    EXPECT_THAT(CutTexts(frm), IsEmpty());
    SaveScreenshot(frm, "sizes_ticket_ten_digit_ids");
}

// The share of a cell's width that the bars of its rule cover: "=...", a rule shortened with
// dots, covers it only at its start.
double RuleCoverage(const QTableView* grid, const QModelIndex& index);

// The report of a run over the largest ticket file, at the program's font and at the larger
// fonts of common desktops.
TEST_F(WindowSizesTest, FiltersReportTitlesReadWholeAtTheDesktopsFontSizes) {
    DataMod->WriteFilterReport({{"1", "The Unit Number Different", "1047"},
                                {"2", "Units (0) number count", "1044693"},
                                {"======", std::string(42, '='), std::string(18, '=')},
                                {"", "Total Selected", "2"},
                                {"", "Total Tickets", "1048576"},
                                {"", "Total Passed", "2836"},
                                {"", "Total Filtered Out", "1045740"}});
    for (const int points : {QApplication::font().pointSize(), 11, 12}) {
        SCOPED_TRACE(points);
        DesktopFont font(points);
        ShowLastFilteringReport1Click();
        ExpectReadsWhole(filterrepForm, ("sizes_filters_report_" + std::to_string(points) + "pt").c_str());
        // The three fields are in view side by side.
        const QTableView* grid = filterrepForm->DBGridEhFBase;
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
        // The rule between the filters and the totals runs across every field.
        for (int column = 0; column < 3; ++column)
            EXPECT_GT(RuleCoverage(grid, grid->model()->index(2, column)), 0.6) << "column " << column;
        filterrepForm->close();
    }
}

// A one-icon theme in `folder`, holding only the icon "document-open".
void WriteProbeIconTheme(const fs::path& folder) {
    fs::create_directories(folder / "Probe/16x16/actions");
    std::ofstream(folder / "Probe/index.theme")
        << "[Icon Theme]\nName=Probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n";
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::darkGreen);
    icon.save(QString::fromStdString((folder / "Probe/16x16/actions/document-open.png").string()));
}

TEST_F(WindowSizesTest, ToolBarShowsEveryButtonWithItsIconAtStartUpSize) {
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    WriteProbeIconTheme(folder_ / "icons");
    QIcon::setThemeSearchPaths({QString::fromStdString((folder_ / "icons").string())});
    QIcon::setThemeName(QStringLiteral("Probe"));
    const auto restoreTheme = qScopeGuard([&] {
        QIcon::setThemeName(themeName);
        QIcon::setThemeSearchPaths(searchPaths);
    });
    QToolBar* bar = frm->TbrMain;
    ApplyToolBarIcons(bar);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm->size(), QSize(798, 568));

    QToolButton* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    buttons.removeAll(extension);
    EXPECT_EQ(buttons.size(), 15);
    for (QToolButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // The theme's icon where the theme has one, Qt's own where it has none.
        EXPECT_EQ(button->icon().name(),
                  button == frm->BtnOpen ? QStringLiteral("document-open") : QString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(frm->rect().contains(QRect(button->mapTo(frm, QPoint()), button->size())));
    }
    EXPECT_FALSE(extension && extension->isVisible()) << "no button waits behind the extension arrow";
    EXPECT_THAT(CutTexts(bar), IsEmpty());
    SaveScreenshot(frm, "sizes_main_tool_bar");
}

// One window, opened by the command that opens it for the user.
struct WindowCase {
    const char* picture;
    QSize size;                  // the window's own size
    std::function<void()> open;  // the command; a modal window is checked while it shows
    const char* window;          // the object name of the window checked
    // Puts the largest figures the window shows into it before the check (may be empty).
    std::function<void(QWidget*)> fill = {};
    // Runs the way through a window that opens the one checked (may be empty).
    std::function<void(QDialog*)> through = {};
};

// Ticks the base filters with the longest names, so that the report lists them.
void TickLongestFilterNames() {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    ASSERT_TRUE(query.exec(QStringLiteral("update Filters set Checked = '0'")));
    ASSERT_TRUE(query.exec(QStringLiteral(
        "update Filters set Checked = '1' where ID in (select ID from Filters where Condition_Type = '1' "
        "and Condition <> '' order by length(Condition_Caption) desc limit 3)")));
}

TEST_F(WindowSizesTest, EveryWindowReadsWholeAtItsSizeWithLargeFigures) {
    WriteFile("Data/Tickets.Txt", TicketFileText(kManyTickets));
    frm->RzPanel3->ReloadTicketPages(kManyPages);
    ASSERT_EQ(frm->RzPanel3->LabelTotal->text(), QStringLiteral("Total: 1048576 Tickets."));
    ASSERT_EQ(frm->RzPanel3->LabelPage->text(), QStringLiteral("Total: 10486 Pages."));
    frm->RzPanel4->ballsRzComboBox->setCurrentIndex(1);  // the game with the most controls

    // The main window at each page of its number panel and of its filter panel.
    QTabWidget* numbers = frm->RzPanel4->GenRzPageControl;
    QTabWidget* filters = frm->RzPanel2->RzPageControl2;
    for (int numberPage = 0; numberPage < numbers->count(); ++numberPage)
        for (int filterPage = 0; filterPage < filters->count(); ++filterPage) {
            if (!filters->isTabVisible(filterPage)) continue;
            numbers->setCurrentIndex(numberPage);
            filters->setCurrentIndex(filterPage);
            const std::string picture =
                "sizes_main_" + std::to_string(numberPage) + "_" + std::to_string(filterPage);
            ExpectReadsWhole(frm, picture.c_str());
            EXPECT_EQ(frm->size(), QSize(798, 568));
        }

    const WindowCase* current = nullptr;
    int checked = 0;
    const auto check = [&](QWidget* window) {
        if (current->fill) current->fill(window);
        ExpectReadsWhole(window, current->picture);
        EXPECT_EQ(window->size(), current->size) << window->width() << " x " << window->height() << " for "
                                                 << current->size.width() << " x " << current->size.height();
        ++checked;
    };
    // The filtering run waits until its wait dialog has been looked at.
    std::atomic<bool> looked{false};
    SetFilteringStartHookForTests([&looked] {
        QElapsedTimer waited;
        waited.start();
        while (!looked.load() && waited.elapsed() < 20000) std::this_thread::yield();
    });
    const auto dropHook = qScopeGuard([] { SetFilteringStartHookForTests({}); });
    dialogs_.onModal = [&](QDialog* dialog) {
        dialog->show();
        if (dialog->objectName() == QLatin1String(current->window))
            check(dialog);
        else if (current->through)
            current->through(dialog);
        // The wait dialog stays until its run ends, as it does for the user.
        if (auto* wait = qobject_cast<TfilteringForm*>(dialog)) {
            looked = true;
            return wait->exec();
        }
        if (dialog->isVisible()) dialog->reject();
        return dialog->result();
    };
    const auto setText = [](const char* edit, const QString& text) {
        return [edit, text](QWidget* w) {
            auto* field = user_input::Find<QLineEdit>(w, edit);
            field->clear();
            QTest::keyClicks(field, text);
        };
    };
    const auto widestItems = [](QWidget* w) {
        for (QComboBox* combo : w->findChildren<QComboBox*>())
            if (combo->isVisible()) user_input::Choose(combo, WidestItem(combo));
    };
    const auto press = [](QWidget* root, const char* button) {
        return [=] { user_input::Click(root, button); };
    };
    const auto choose = [this](const char* item) { return [this, item] { user_input::Trigger(frm, item); }; };
    const auto editor = [](QDialog* d) { return static_cast<TDrawingsForm*>(d); };
    const QString lotteryName = QStringLiteral("New York Win 4 Evening");
    const std::vector<WindowCase> windows{
        {"sizes_bonus", QSize(348, 193), choose("AddBounsNumber1"), "bounsForm",
         setText("RzEdit1", kAllDigits)},
        {"sizes_input", QSize(409, 174),
         [&] {
             numbers->setCurrentIndex(0);
             user_input::Click(frm->RzPanel4, "RzButton48");  // the fourth position's "Input"
         },
         "randomForm", setText("Edit1", kAllDigits)},
        {"sizes_select_lottery", QSize(420, 380), choose("MnuWelcome"), "LotteryForm",
         [](QWidget* w) {
             auto* form = static_cast<TLotteryForm*>(w);
             user_input::Choose(form->ComboBoxState, WidestItem(form->ComboBoxState));
         }},
        {"sizes_new_lottery", QSize(360, 250), choose("MnuWelcome"), "NewLotteryForm",
         [&](QWidget* w) {
             widestItems(w);
             setText("Edit1", lotteryName)(w);
         },
         [](QDialog* d) { user_input::Click(static_cast<TLotteryForm*>(d)->RzBitBtn1); }},
        {"sizes_edit_drawings", QSize(430, 440), choose("EditDraings"), "DrawingsForm"},
        {"sizes_add_drawing", QSize(300, 170), choose("EditDraings"), "AddInsertForm",
         setText("RzEdit1", QStringLiteral("9 9 9 9")),
         [editor](QDialog* d) { user_input::Click(editor(d)->RzBitBtn2); }},
        {"sizes_insert_drawing", QSize(300, 170), choose("EditDraings"), "AddInsertForm",
         setText("RzEdit1", QStringLiteral("9 9 9 9")),
         [editor](QDialog* d) { user_input::Click(editor(d)->RzBitBtn7); }},
        {"sizes_split", QSize(300, 140), choose("EditDraings"), "SplitForm", widestItems,
         [editor](QDialog* d) { user_input::Click(editor(d)->splitRzBitBtn1); }},
        // Waiting for the download: the wait text shows.
        {"sizes_drawings_update", QSize(360, 190), choose("DrawingsUpdate2"), "updateForm",
         [](QWidget* w) { static_cast<TupdateForm*>(w)->Label1->show(); }},
        {"sizes_about", QSize(297, 234), choose("About1"), "aboutForm"},
        {"sizes_tutorial", QSize(568, 425), press(frm, "BtnVideo"), "FormVideo"},
        {"sizes_numbers_hits", QSize(508, 349), choose("NumbersFrequency1"), "frequencyForm"},
        {"sizes_filtering_wait", QSize(230, 84),
         [this] {
             TickLongestFilterNames();
             user_input::Click(frm->BitBtnFiltering);
         },
         "filteringForm"},
        // The last run's report, as the menu shows it.
        {"sizes_filters_report", QSize(369, 382),
         [&] {
             user_input::Trigger(frm, "ShowLastFilteringReport1");
             check(filterrepForm);
             filterrepForm->close();
         },
         "filterrepForm"},
        {"sizes_print", QSize(380, 250), press(frm->RzPanel3, "BitBtnPrint"), "printForm",
         setText("RzEdit1", lotteryName)},
        {"sizes_formatted_export", QSize(300, 220), press(frm->RzPanel3, "RzBitBtn13"), "forexpForm"},
        {"sizes_number_statistics", QSize(500, 500), press(frm->RzPanel3, "RzBitBtn11"), "numstatForm",
         [](QWidget* w) {
             auto* form = static_cast<TnumstatForm*>(w);
             user_input::Click(form->nsRadioButton1);  // the largest counts
             if (form->onlyCheckBox->isChecked()) user_input::Click(form->onlyCheckBox);
             user_input::Click(form->statBitBtn);
         }},
        // The longest message a command shows in it, with the Cancel button.
        {"sizes_progress", QSize(401, 96),
         [&] {
             ProgressScope scope(frm, kManyTickets,
                                 QStringLiteral("Building filters default value now, please wait..."),
                                 Qt::ApplicationModal, Cancel::Allowed);
             scope.SetPosition(kManyTickets / 2);
             check(scope.get());
         },
         "progresForm"},
    };
    for (const WindowCase& window : windows) {
        SCOPED_TRACE(window.picture);
        current = &window;
        checked = 0;
        window.open();
        EXPECT_EQ(checked, 1) << "the window showed once";
    }
}

// ---- Colours ---------------------------------------------------------------------------------

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a), second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

struct CellColours {
    QColor background;  // the commonest colour of the cell
    QColor text;        // the colour that stands out most from it
};

// Inside the item's frame lines, where its text lies.
CellColours ColoursIn(const QImage& image, QRect rect) {
    rect = rect.adjusted(3, 2, -3, -2) & image.rect();
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y)];
    CellColours colours;
    colours.background =
        QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                   return a.second < b.second;
               })->first);
    double best = 0;
    for (const auto& [rgb, count] : counts)
        if (Contrast(QColor(rgb), colours.background) > best) {
            best = Contrast(QColor(rgb), colours.background);
            colours.text = QColor(rgb);
        }
    return colours;
}

// The pixel of `rect` nearest to `colour`, as the sum of its channel differences.
int NearestDistance(const QImage& image, QRect rect, const QColor& colour) {
    rect &= image.rect();
    int nearest = 3 * 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            nearest = std::min(nearest, std::abs(pixel.red() - colour.red()) +
                                            std::abs(pixel.green() - colour.green()) +
                                            std::abs(pixel.blue() - colour.blue()));
        }
    return nearest;
}

double RuleCoverage(const QTableView* grid, const QModelIndex& index) {
    const QImage picture = grid->viewport()->grab(grid->visualRect(index)).toImage();
    const QColor background = ColoursIn(picture, picture.rect()).background;
    int widest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < picture.width(); ++x)
            if (Contrast(picture.pixelColor(x, y), background) > 1.5) ++inked;
        widest = std::max(widest, inked);
    }
    return static_cast<double>(widest) / picture.width();
}

TEST_F(WindowSizesTest, CheckWindowDropDownsHighlightTheirItemReadably) {
    dialogs_.onModal = [this](QDialog* dialog) {
        dialog->show();
        auto* form = static_cast<TcheckForm*>(dialog);
        for (QComboBox* combo : {form->fromComboBox, form->winfhRzComboBox}) {
            SCOPED_TRACE(combo->objectName().toStdString());
            if (combo->count() < 3) {
                ADD_FAILURE() << "nothing to highlight";
                continue;
            }
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            // An item beside the current one is highlighted; the next one beyond it is not.
            const int current = combo->currentIndex();
            const int step = current > 0 ? -1 : 1;
            const QModelIndex highlighted = list->model()->index(current + step, 0);
            const QModelIndex plain = list->model()->index(current + 2 * step, 0);
            list->setCurrentIndex(highlighted);
            list->scrollTo(highlighted, QAbstractItemView::PositionAtCenter);
            QCoreApplication::processEvents();
            const QImage picture = list->viewport()->grab().toImage();
            const CellColours lit = ColoursIn(picture, list->visualRect(highlighted));
            const CellColours unlit = ColoursIn(picture, list->visualRect(plain));
            EXPECT_NE(lit.background, unlit.background) << "the highlighted item stands out";
            EXPECT_GE(Contrast(lit.text, lit.background), 4.5)
                << lit.text.name().toStdString() << " on " << lit.background.name().toStdString();
            EXPECT_GE(Contrast(unlit.text, unlit.background), 4.5);
            SaveScreenshot(list->window(), combo == form->fromComboBox ? "sizes_check_drawings_list"
                                                                       : "sizes_check_bet_types_list");
            combo->hidePopup();
        }
        return 0;
    };
    frm->BtnOK->click();
}

// The prediction window with its display dialog: fonts come with their colours.
TEST_F(WindowSizesTest, DisplayDialogFontsCarryTheirColours) {
    const QColor titleColour(128, 0, 160), cellColour(0, 120, 255);
    std::deque<std::pair<QFont, QColor>> choices;  // what the user picks in the font and colour dialogs
    QFont titleFont = QApplication::font();
    titleFont.setPointSize(11);
    QFont cellFont = QApplication::font();
    cellFont.setPointSize(12);
    choices = {{titleFont, titleColour}, {cellFont, cellColour}};
    std::function<void(TPredictionForm*)> use;
    dialogs_.onModal = [&](QDialog* dialog) {
        if (auto* fonts = qobject_cast<QFontDialog*>(dialog)) {
            fonts->setCurrentFont(choices.front().first);
            return int(QDialog::Accepted);
        }
        if (auto* colours = qobject_cast<QColorDialog*>(dialog)) {
            colours->setCurrentColor(choices.front().second);
            choices.pop_front();
            return int(QDialog::Accepted);
        }
        if (auto* display = qobject_cast<TdrdisForm*>(dialog)) {
            display->show();
            user_input::Click(display, "tfPanel");
            user_input::Click(display, "dfPanel");
            ExpectReadsWhole(display, "sizes_drawings_display");
            display->RzBitBtn2->click();
            return 0;
        }
        if (auto* prediction = qobject_cast<TPredictionForm*>(dialog)) {
            prediction->show();
            use(prediction);
            prediction->close();
        }
        return 0;
    };
    use = [&](TPredictionForm* prediction) {
        prediction->setSpeedButton->click();
        EXPECT_TRUE(choices.empty());
        const TrendGridLook& look = prediction->TrendLook();
        EXPECT_EQ(look.titleFont.pointSize(), 11);
        EXPECT_EQ(platform::BgrToQColor(look.titleFontColor), titleColour);
        EXPECT_EQ(look.cellFont.pointSize(), 12);
        EXPECT_EQ(platform::BgrToQColor(look.cellFontColor), cellColour);
        // The drawing dates are written in the chosen colour.
        QTableView* grid = prediction->distributingDBGridEh;
        QCoreApplication::processEvents();
        const QImage picture = grid->viewport()->grab().toImage();
        const QModelIndex shown = grid->indexAt(QPoint(1, grid->viewport()->height() / 2));
        ASSERT_TRUE(shown.isValid());
        EXPECT_LT(NearestDistance(picture, grid->visualRect(shown.siblingAtColumn(0)), cellColour), 60);
    };
    frm->BttPrediction->click();
    const IniFile settings(folder_ / "Current_Set.ini");
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "DBGridEh-Title-Font-Size", 0), 11);
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "DBGridEh-Title-Font-Color", 0), 0xA00080);
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "DBGridEh-Font-Size", 0), 12);
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "DBGridEh-Font-Color", 0), 0xFF7800);
}

// The statistics window at every page and the prediction window at every tab, over the whole
// real history.
TEST_F(WindowSizesTest, AnalysisWindowsReadWholeOverTheWholeHistory) {
    ShowStatisticsPage(frm, 0);
    ASSERT_NE(statisticForm, nullptr);
    statisticForm->fromComboBox->setCurrentIndex(0);
    statisticForm->fromComboBoxChange();
    for (int page = 0; page < kStatisticsPageCount; ++page) {
        statisticForm->RzPageControl->setCurrentIndex(page);
        ExpectReadsWhole(statisticForm, ("sizes_statistics_" + std::to_string(page)).c_str());
        // The value axis reads in whole steps, charted or empty ("0 0 1 1 2" would not).
        if (const TStatisticsChart* chart = statisticForm->charts[page]) {
            const auto* axis = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).front());
            ASSERT_NE(axis, nullptr);
            const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
            EXPECT_DOUBLE_EQ(step, std::round(step)) << "page " << page;
        }
    }
    CloseStatisticsWindow();

    dialogs_.onModal = [this](QDialog* dialog) {
        if (auto* form = qobject_cast<TPredictionForm*>(dialog)) {
            form->show();
            for (int tab = 0; tab < form->RzPageControl->count(); ++tab) {
                form->RzPageControl->setCurrentIndex(tab);
                ExpectReadsWhole(form, ("sizes_prediction_" + std::to_string(tab)).c_str());
            }
            form->close();
        }
        return 0;
    };
    frm->BttPrediction->click();
}

// A short message under a long caption: the box is as wide as its caption needs.
TEST(MessageBoxSizeTest, BoxesAreWideEnoughForTheirCaption) {
    platform::SetDialogHandler(nullptr);  // the program's own message boxes
    const struct {
        const char* text;
        const char* caption;
        platform::Buttons buttons;
    } cases[] = {
        {"Ok", "Vexa Generator Video Tutorial", platform::Buttons::Ok},
        {"Really clear filters value ?", "Clear All Filter Conditions ?", platform::Buttons::YesNo},
        {"No drawings", "Vexa Generator", platform::Buttons::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = true;
            EXPECT_THAT(CutTexts(box), IsEmpty());
            box->reject();
        });
        platform::MessageBox(nullptr, QString::fromLatin1(c.text), QString::fromLatin1(c.caption), c.buttons);
        EXPECT_TRUE(shown);
    }
}

// The assistant of a game with a bonus number lists all five positions, none under a scroll bar.
TEST_F(WindowSizesTest, AssistantShowsEveryPositionOfAGameWithABonus) {
    bool opened = false;
    dialogs_.onModal = [&](QDialog* dialog) {
        auto* assistant = dynamic_cast<TassistantfilterForm*>(dialog);
        if (!assistant) return 0;
        opened = true;
        assistant->show();
        for (QComboBox* dates : {assistant->fromComboBox, assistant->toComboBox})
            dates->setCurrentIndex(WidestItem(dates));
        const QListWidget* positions = assistant->seposCheckList;
        EXPECT_EQ(positions->count(), 5);
        EXPECT_FALSE(positions->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(positions->verticalScrollBar()->isVisible());
        for (int i = 0; i < positions->count(); ++i)
            EXPECT_TRUE(positions->viewport()->rect().contains(positions->visualItemRect(positions->item(i))))
                << "position " << i + 1;
        // The frequency grid's titles, which other commands size, are not this check's.
        QCoreApplication::processEvents();
        EXPECT_THAT(CutTexts(positions->parentWidget()), IsEmpty());
        SaveScreenshot(assistant, "sizes_assistant_positions");
        EXPECT_EQ(assistant->size(), QSize(720, 496));
        return 0;
    };
    OpenFilterAssistant(frm, {6, " - Number Sum", MainPositionItems(4, 1), {}});
    EXPECT_TRUE(opened);
}

// A column set "at least this wide" measures the cells of the rows in view, not a thousand rows
// of a long table (the back-test's grid holds every drawing of the history).
TEST(ColumnWidthAtLeast, MeasuresTheRowsInView) {
    class CountingModel : public QStandardItemModel {
    public:
        using QStandardItemModel::QStandardItemModel;
        mutable std::set<int> rowsRead;
        QVariant data(const QModelIndex& index, int role) const override {
            if (role == Qt::DisplayRole) rowsRead.insert(index.row());
            return QStandardItemModel::data(index, role);
        }
    };
    CountingModel model(5000, 1);
    for (int row = 0; row < model.rowCount(); ++row)
        model.setItem(row, 0,
                      new QStandardItem(row == 4000 ? QStringLiteral("a far longer text than the others")
                                                    : QString::number(row)));
    QTableView grid;
    grid.setModel(&model);
    grid.resize(300, 200);
    grid.show();
    QCoreApplication::processEvents();
    model.rowsRead.clear();
    platform::SetColumnWidthAtLeast(&grid, 0, 40);
    EXPECT_LT(model.rowsRead.size(), 50u);
    EXPECT_EQ(model.rowsRead.count(4000), 0u);
    EXPECT_GE(grid.columnWidth(0), 40);
}

}  // namespace
