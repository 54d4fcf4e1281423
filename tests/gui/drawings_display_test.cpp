#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <deque>

#include "program_fixture.h"
#include "statistics/U_drawingsdisplay.h"
#include "user_input.h"

namespace {

class DrawingsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetDialogHandler(&dialogs_);
        // What the user picks, in order; each dialog records what it opened on.
        dialogs_.onModal = [this](QDialog* dialog) {
            if (auto* fonts = qobject_cast<QFontDialog*>(dialog)) {
                fontsOpenedOn_.push_back(fonts->currentFont());
                fonts->setCurrentFont(fontChoices_.front());
                fontChoices_.pop_front();
            } else if (auto* colours = qobject_cast<QColorDialog*>(dialog)) {
                coloursOpenedOn_.push_back(colours->currentColor());
                colours->setCurrentColor(colourChoices_.front());
                colourChoices_.pop_front();
            }
            return int(QDialog::Accepted);
        };
    }
    void TearDown() override { platform::SetDialogHandler(nullptr); }

    static QFont Font(int points, bool italic) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        font.setItalic(italic);
        return font;
    }

    RecordingDialogs dialogs_;
    std::deque<QFont> fontChoices_;
    std::deque<QColor> colourChoices_;
    std::vector<QFont> fontsOpenedOn_;
    std::vector<QColor> coloursOpenedOn_;
};

TEST_F(DrawingsDisplayTest, EachDialogOpensOnTheValueLastChosenInItNotOnTheSample) {
    // Samples unlike the dialogs' first values: large bold fonts in colour on a yellow grid.
    TrendGridLook look;
    look.titleFont = Font(14, false);
    look.titleFont.setBold(true);
    look.titleFontColor = 0x008000;
    look.cellFont = Font(13, false);
    look.cellFontColor = 0x0000FF;
    TdrdisForm form(nullptr, look);
    form.show();
    const QColor firstColour(128, 0, 160), secondColour(0, 120, 255), background(10, 200, 30);
    fontChoices_ = {Font(11, true), Font(12, false), Font(10, false)};
    colourChoices_ = {firstColour, secondColour, background, Qt::white, Qt::gray};

    for (QLabel* panel : {form.tfPanel, form.dfPanel, form.bcPanel, form.bcPanel, form.tfPanel})
        user_input::Click(panel);

    // The font dialog starts at the program's first font, then keeps the user's last choice; the
    // font's colour goes with it.
    ASSERT_EQ(fontsOpenedOn_.size(), 3u);
    EXPECT_EQ(fontsOpenedOn_[0].pointSize(), 8);
    EXPECT_FALSE(fontsOpenedOn_[0].bold());
    EXPECT_EQ(fontsOpenedOn_[1].pointSize(), 11);
    EXPECT_TRUE(fontsOpenedOn_[1].italic());
    EXPECT_EQ(fontsOpenedOn_[2].pointSize(), 12);
    // The colour dialog keeps its own value, apart from the font's colour.
    const std::vector<QColor> colours{QColor(Qt::black), firstColour, QColor(Qt::black), background,
                                      secondColour};
    EXPECT_EQ(coloursOpenedOn_, colours);
    EXPECT_EQ(form.dfPanel->font().pointSize(), 12);
    EXPECT_EQ(form.tfPanel->font().pointSize(), 10);
}

}  // namespace
