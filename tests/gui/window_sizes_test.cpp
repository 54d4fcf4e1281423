#include <gmock/gmock.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <filesystem>
#include <functional>

#include "app/U_gotopage.h"
#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "condition_editors_fixture.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_filterpanel.h"
#include "output/U_checkwinningform.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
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
        {"column title that fits", [] { return HeaderGrid(QStringLiteral("ID"), QString(), 60); }, 300, "Probe",
         false},
        {"shortened column title with its tool tip",
         [] { return HeaderGrid(QStringLiteral("Tickets_Count"), QStringLiteral("Tickets_Count"), 30); }, 300,
         "Probe", false},
        {"label wider than its window",
         [] { return new QLabel(QStringLiteral("Total: 1048576 Tickets. Total: 10486 Pages.")); }, 160, "P", true},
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
        EXPECT_EQ(CutTexts(&probe.window).empty(), !c.cut) << ::testing::PrintToString(CutTexts(&probe.window));
    }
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
    ASSERT_EQ(frm->size(), QSize(798, 568));
    for (QWidget* sheet : {panel->TabSheet5, panel->TabSheet4}) {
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

TEST_F(WindowSizesTest, AdvancedEditorsShowTenNumbersWhole) {
    for (const auto& [tag, picture] : std::vector<std::pair<int, const char*>>{
             {26, "sizes_adv1_number_groups"}, {27, "sizes_adv1_must_contain"}, {28, "sizes_adv2_locked"}}) {
        Edit(tag, [&](QDialog& d) {
            auto* numbers = d.findChild<QLineEdit*>(QStringLiteral("RzEdit1"));
            ASSERT_TRUE(numbers && numbers->isVisible());
            numbers->setText(kAllDigits);
            ExpectReadsWhole(&d, picture);
        });
    }
}

TEST_F(WindowSizesTest, DrawingsEditorsShowTheirDatesWhole) {
    for (const auto& [tag, picture] :
         std::vector<std::pair<int, const char*>>{{39, "sizes_adv3_hotcold"}, {38, "sizes_adv3_history"}}) {
        Edit(tag, [&](QDialog& d) {
            auto& e = static_cast<Tadv3Form&>(d);
            // The widest date of the history in both boxes.
            int widest = 0;
            for (int i = 1; i < e.fromComboBox->count(); ++i)
                if (e.fromComboBox->fontMetrics().horizontalAdvance(e.fromComboBox->itemText(i)) >
                    e.fromComboBox->fontMetrics().horizontalAdvance(e.fromComboBox->itemText(widest)))
                    widest = i;
            e.fromComboBox->setCurrentIndex(widest);
            e.toComboBox->setCurrentIndex(widest);
            ExpectReadsWhole(&d, picture);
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
    ASSERT_TRUE(insert.exec(QStringLiteral("insert into CheckWinning values ('1048576', '1048576', '9 9 9 9 ')")));
    dialogs_.onModal = [this](QDialog* dialog) {
        dialog->show();
        ExpectReadsWhole(dialog, "sizes_check_window");
        return 0;
    };
    frm->BtnOK->click();
}

}  // namespace
