#include <gmock/gmock.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "condition_editors_fixture.h"
#include "core/common/ini_file.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_filterpanel.h"
#include "output/U_checkwinningform.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "statistics/U_drawingsdisplay.h"
#include "statistics/U_predictionform.h"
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

        // A name wider than its column carries itself whole in its tool tip.
        int widest = 0;
        for (int row = 1; row < model->rowCount(); ++row)
            if (grid->fontMetrics().horizontalAdvance(model->index(row, name).data().toString()) >
                grid->fontMetrics().horizontalAdvance(model->index(widest, name).data().toString()))
                widest = row;
        const QModelIndex longName = model->index(widest, name);
        const QRect cell = grid->visualRect(longName);
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &help);
        EXPECT_EQ(QToolTip::text().toStdString(), longName.data().toString().toStdString());
        QToolTip::hideText();
        SaveScreenshot(panel, sheet == panel->TabSheet4 ? "sizes_filter_base" : "sizes_filter_advanced");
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
    dialogs_.onModal = [this](QDialog* dialog) {
        dialog->show();
        ExpectReadsWhole(dialog, "sizes_goto_page");
        return 0;
    };
    frm->RzPanel3->Goto1Click();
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
            display->tfPanelClick();
            display->dfPanelClick();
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

}  // namespace
