/*
 * Drives the advanced condition editors through their Qt controls on the ConditionEditorsTest
 * fixture, set to a four-number game. Each test opens an editor for a condition tag with Edit and
 * works its lists, edits and buttons. It then checks the lines shown, the messages collected by
 * the fixture's dialogs and the row written back on Ok. Other tests follow the number panel, the
 * assistant and the statistics window the editors open, including clicks routed through the window
 * system past a modal editor. The drawings and hot-cold editors read a small history file written
 * in setup.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "assistant/U_assistantfilter.h"
#include "condition_editors_fixture.h"
#include "core/filter_editing/condition_editors.h"
#include "core/filter_editing/condition_text.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_filterpanel.h"
#include "filter_editing/U_numpanelform.h"
#include "platform/components.h"
#include "statistics/U_statisticform.h"
#include "text_fit.h"
#include "user_input.h"

namespace {

class AdvEditorsTest : public ConditionEditorsTest {
protected:
    void SetUp() override {
        ConditionEditorsTest::SetUp();
        // Every test here runs in a four-number game, so the position lists hold four items and
        // Tick may pass positions 1 to 4.
        Game(4);
    }
    // The plain messages shown since `from`.
    QStringList MessagesSince(std::size_t from) const {
        QStringList texts;
        for (std::size_t i = from; i < dialogs_.messages.size(); ++i) texts << dialogs_.messages[i].text;
        return texts;
    }
    static void Tick(QListWidget* positions, const std::vector<int>& ticked) {
        // Every box is cleared first, so the result is exactly `ticked`; positions are 1-based and
        // index item p - 1, so each must lie within the list.
        for (int i = 0; i < positions->count(); ++i) positions->item(i)->setCheckState(Qt::Unchecked);
        for (const int p : ticked) positions->item(p - 1)->setCheckState(Qt::Checked);
    }
    static void DoubleClick(TAdvEditorBase& e, int row) {
        e.conListBox->setCurrentRow(row);
        // Selects the row and emits the list's double-click signal, so the editor reads that line
        // back into its controls.
        emit e.conListBox->itemDoubleClicked(e.conListBox->item(row));
    }
};

// One line per kind: the controls that build it, the line Add writes, and how the controls
// read it back.
struct LineCase {
    const char* name;
    int tag;
    std::function<void(TAdvEditorBase&)> fill;
    const char* line;
    std::function<void(TAdvEditorBase&)> clear;
    std::function<void(TAdvEditorBase&)> readBack;
};

TEST_F(AdvEditorsTest, AddReplaceReadBackAndOkWriteTheKindsLines) {
    // The casts to the concrete editor rely on each case's tag opening that form: adv1 for tags
    // 22, 25 and 27, adv2 for 28 and 29.
    const auto adv1 = [](TAdvEditorBase& e) -> Tadv1Form& { return static_cast<Tadv1Form&>(e); };
    const auto adv2 = [](TAdvEditorBase& e) -> Tadv2Form& { return static_cast<Tadv2Form&>(e); };
    // Each line reads: leading values, the ticked positions each followed by a space in brackets,
    // then the condition in brackets; the lock kind puts its numbers in brackets after the lock,
    // and must-contain trims " 2 7 " to 2 7.
    const std::vector<LineCase> cases{
        {"PartKind", 22,
         [&](TAdvEditorBase& e) {
             adv1(e).fnameRzComboBox->setCurrentText(QStringLiteral("Odd"));
             Tick(e.seposCheckList, {1, 2, 3});
             e.fconditionEdit->setText(QStringLiteral("0-1"));
         },
         "Odd[1 2 3 ][0-1]", [&](TAdvEditorBase& e) { adv1(e).fnameRzComboBox->setCurrentIndex(2); },
         [&](TAdvEditorBase& e) {
             EXPECT_EQ(adv1(e).fnameRzComboBox->currentText(), QStringLiteral("Odd"));
         }},
        {"Range", 25,
         [&](TAdvEditorBase& e) {
             Tick(e.seposCheckList, {1, 2});
             e.fconditionEdit->setText(QStringLiteral("1-2"));
         },
         "0-4[1 2 ][1-2]",
         [&](TAdvEditorBase& e) {
             adv1(e).Intervalt1ComboBox->setCurrentIndex(3);
             adv1(e).Intervalt2ComboBox->setCurrentIndex(9);
         },
         [&](TAdvEditorBase& e) {
             EXPECT_EQ(adv1(e).Intervalt1ComboBox->currentText(), QStringLiteral("0"));
             EXPECT_EQ(adv1(e).Intervalt2ComboBox->currentText(), QStringLiteral("4"));
         }},
        {"MustContainHasNoCondition", 27,
         [&](TAdvEditorBase& e) {
             adv1(e).RzEdit1->setText(QStringLiteral(" 2 7 "));
             Tick(e.seposCheckList, {1, 2, 3});
         },
         "2 7[1 2 3 ][]", [&](TAdvEditorBase& e) { adv1(e).RzEdit1->clear(); },
         [&](TAdvEditorBase& e) { EXPECT_EQ(adv1(e).RzEdit1->text(), QStringLiteral("2 7")); }},
        {"Locked", 28,
         [&](TAdvEditorBase& e) {
             adv2(e).lockedComboBox->setCurrentIndex(2);
             adv2(e).RzEdit1->setText(QStringLiteral("1 5 7"));
             Tick(e.seposCheckList, {1, 2, 3});
             e.fconditionEdit->setText(QStringLiteral("1"));
         },
         "03[1 5 7][1 2 3 ][1]",
         [&](TAdvEditorBase& e) {
             adv2(e).lockedComboBox->setCurrentIndex(0);
             adv2(e).RzEdit1->clear();
         },
         [&](TAdvEditorBase& e) {
             EXPECT_EQ(adv2(e).lockedComboBox->currentText(), QStringLiteral("03"));
             EXPECT_EQ(adv2(e).RzEdit1->text(), QStringLiteral("1 5 7"));
         }},
        {"Divisor", 29,
         [&](TAdvEditorBase& e) {
             adv2(e).RzEdit1->setText(QStringLiteral("0 3 6 9"));
             Tick(e.seposCheckList, {1, 2, 3});
             e.fconditionEdit->setText(QStringLiteral("1-2"));
         },
         "0 3 6 9[1 2 3 ][1-2]", [&](TAdvEditorBase& e) { adv2(e).RzEdit1->clear(); },
         [&](TAdvEditorBase& e) { EXPECT_EQ(adv2(e).RzEdit1->text(), QStringLiteral("0 3 6 9")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRow(c.tag, QStringLiteral("Condition_Memo"), QString());
        Edit(c.tag, [&](QDialog& d) {
            auto& e = static_cast<TAdvEditorBase&>(d);
            c.fill(e);
            e.findChild<QPushButton*>(QStringLiteral("addBitBtn"))->click();
            e.findChild<QPushButton*>(QStringLiteral("addBitBtn"))->click();  // a repeat is added again
            EXPECT_EQ(ListTexts(e.conListBox), (QStringList{QLatin1String(c.line), QLatin1String(c.line)}));
            EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 2"));

            // Read back after the controls moved on: the line's values come back.
            c.clear(e);
            Tick(e.seposCheckList, {4});
            // A kind without a condition edit hides it, so the edit is only overwritten and
            // checked where it is shown.
            if (!e.fconditionEdit->isHidden()) e.fconditionEdit->setText(QStringLiteral("x"));
            DoubleClick(e, 1);
            c.readBack(e);
            // The Range line ticks positions 1 and 2 and every other line ticks 1, 2 and 3, so the
            // ticked items must equal the first two or the first three.
            EXPECT_EQ(TickedTexts(e.seposCheckList), ListTexts(e.seposCheckList).mid(0, c.tag == 25 ? 2 : 3));
            if (!e.fconditionEdit->isHidden()) {
                EXPECT_EQ(e.fconditionEdit->text(),
                          QString::fromStdString(SplitConditionLine(c.line).groups.back()));
            }

            // Replace writes the controls over the selected line only.
            Tick(e.seposCheckList, {4});
            // Row 1 is still selected from the double-click, so Replace rewrites it with position
            // 4 and leaves row 0 as it was.
            e.findChild<QPushButton*>(QStringLiteral("repBitBtn"))->click();
            EXPECT_EQ(e.conListBox->item(0)->text(), QLatin1String(c.line));
            EXPECT_TRUE(e.conListBox->item(1)->text().contains(QStringLiteral("[4 ]")));
            EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 2"));
            e.BitBtnOk->click();
        });
        const FilterRow row = RowOfTag(c.tag);
        // Ok stores the lines joined by |, so the memo must begin with the case's line followed by
        // |.
        EXPECT_EQ(row.Condition_Memo.substr(0, std::string(c.line).size() + 1), std::string(c.line) + "|");
        EXPECT_TRUE(row.Condition_Memo.ends_with("|$0AND")) << row.Condition_Memo;
        EXPECT_EQ(row.Condition, "......");
        // IncludePos is 4, the position ticked when Ok was pressed.
        EXPECT_EQ(row.IncludePos, "4");
    }
}

TEST_F(AdvEditorsTest, EmptyFieldsAreRefusedWithTheirMessage) {
    struct Case {
        const char* name;
        int tag;
        const char* condition;
        const char* numbers;  // nullptr: the kind has no number edit
        const char* button;
        QStringList messages;
        int lines;
    };
    const QString condition = QStringLiteral("[Condition] can't empty!");
    const QString number = QStringLiteral("[Number] can't empty!");
    // A one-space condition passes for tag 22 while an empty one is refused; must-contain adds
    // with no condition; the lock asks for the condition first when both fields are empty; Replace
    // with no line selected adds nothing and shows nothing.
    const std::vector<Case> cases{
        {"GroupAddNoCondition", 22, "", nullptr, "addBitBtn", {condition}, 0},
        {"GroupBlankConditionPasses", 22, " ", nullptr, "addBitBtn", {}, 1},
        {"MustContainNeverAsks", 27, "", "1", "addBitBtn", {}, 1},
        {"LockBothEmptyAsksForCondition", 28, "", "", "addBitBtn", {condition}, 0},
        {"LockNoNumbers", 28, "1", "", "addBitBtn", {number}, 0},
        {"ReplaceWithoutSelectionIsSilent", 28, "", "", "repBitBtn", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRow(c.tag, QStringLiteral("Condition_Memo"), QString());
        const auto before = dialogs_.messages.size();
        Edit(c.tag, [&](QDialog& d) {
            auto& e = static_cast<TAdvEditorBase&>(d);
            e.fconditionEdit->setText(QLatin1String(c.condition));
            if (c.numbers)
                e.findChild<QLineEdit*>(QStringLiteral("RzEdit1"))->setText(QLatin1String(c.numbers));
            e.findChild<QPushButton*>(QLatin1String(c.button))->click();
            EXPECT_EQ(e.conListBox->count(), c.lines);
        });
        // Messages are compared in order and in full, so an extra message also fails the case.
        EXPECT_EQ(MessagesSince(before), c.messages);
    }

    // Replace on a selected lock line needs only the condition: the numbers may be empty.
    SetRow(28, QStringLiteral("Condition_Memo"), QStringLiteral("01[2][1 ][0]|$0AND"));
    Edit(28, [](QDialog& d) {
        auto& e = static_cast<Tadv2Form&>(d);
        // setCurrentRow only selects the row; with the number edit left empty, the replaced line
        // carries [] for its numbers and keeps the lock 01.
        e.conListBox->setCurrentRow(0);
        e.fconditionEdit->setText(QStringLiteral("1"));
        Tick(e.seposCheckList, {2});
        e.repBitBtn->click();
        EXPECT_EQ(e.conListBox->item(0)->text(), QStringLiteral("01[][2 ][1]"));
    });
}

// A condition the run cannot read is refused where it is typed, naming its line, and a stored
// line that does not read is named on Ok; the list and the row stay as they were.
TEST_F(AdvEditorsTest, UnreadableConditionsAreRefusedNamingTheirLine) {
    const std::string refusal = "Filter Name: [Adv Number Count] condition formate error! Line: '";
    SetRow(22, QStringLiteral("Condition_Memo"), QStringLiteral("Odd[1 ][0]|$0AND"));
    SetRow(22, QStringLiteral("IncludePos"), QStringLiteral("1"));
    // Three texts that must fail: one that is not a range, one whose bound lies past the int
    // range, and a negative one; each is tried with Add and with Replace on the selected stored
    // line.
    for (const char* typed : {"x,y;", "1-99999999999", "-2"}) {
        for (const char* button : {"addBitBtn", "repBitBtn"}) {
            SCOPED_TRACE(std::string(typed) + " " + button);
            dialogs_.messages.clear();
            Edit(22, [&](QDialog& d) {
                auto& e = static_cast<Tadv1Form&>(d);
                user_input::ClickRow(e.conListBox, 0);
                e.fconditionEdit->clear();
                QTest::keyClicks(e.fconditionEdit, QLatin1String(typed));
                user_input::Click(&d, button);
                EXPECT_EQ(ListTexts(e.conListBox), QStringList{QStringLiteral("Odd[1 ][0]")});
            });
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_EQ(dialogs_.messages[0].text.toStdString(),
                      refusal + "Odd[1 ][" + typed + "]'");
        }
    }
    // The lock editor checks its lines the same way.
    SetRow(28, QStringLiteral("Condition_Memo"), QString());
    dialogs_.messages.clear();
    Edit(28, [](QDialog& d) {
        auto& e = static_cast<Tadv2Form&>(d);
        // Lock numbers 1 with condition -2 fail like the other kinds, and the quoted line starts
        // with the default lock 01 and the number group [1].
        QTest::keyClicks(e.RzEdit1, QStringLiteral("1"));
        QTest::keyClicks(e.fconditionEdit, QStringLiteral("-2"));
        user_input::Click(e.addBitBtn);
        EXPECT_EQ(e.conListBox->count(), 0);
    });
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_THAT(dialogs_.messages[0].text.toStdString(),
                ::testing::StartsWith("Filter Name: [Locked Numbers] condition formate error! Line: '01[1]"));

    // The second stored line holds an unreadable condition, so Ok must name that line, keep the
    // editor open and leave the row's memo unchanged.
    const QString stored = QStringLiteral("Odd[1 ][0]|Even[1 2 ][x,y;]|$0AND");
    SetRow(22, QStringLiteral("Condition_Memo"), stored);
    dialogs_.messages.clear();
    Edit(22, [](QDialog& d) {
        user_input::Click(&d, "BitBtnOk");
        EXPECT_TRUE(d.isVisible()) << "the editor stays open";
    });
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(), refusal + "Even[1 2 ][x,y;]'");
    EXPECT_EQ(RowOfTag(22).Condition_Memo, stored.toStdString());
}

TEST_F(AdvEditorsTest, ResiduePickersWriteTheirNumbers) {
    struct Case {
        const char* name;
        int tag;
        std::vector<int> ticks;  // item indexes, ticked in this order
        const char* numbers;
    };
    // For dividing by 3, ticking residues 0 and 2 gives 0 3 6 9 and 2 5 8, written merged in
    // rising order. Multiples of 2 and 3 together give 2 4 6 8 and 3 6 9, with 6 written once.
    const std::vector<Case> cases{
        {"By3ZeroThenTwo", 29, {0, 2}, "0 2 3 5 6 8 9"},
        {"By10Seven", 36, {7}, "7"},
        {"By10ZeroAndNine", 36, {9, 0}, "0 9"},
        {"MultipleSevenHoldsZero", 37, {0}, "0 7"},
        {"MultipleOne", 37, {4}, "1"},
        {"MultipleTwoAndThree", 37, {3, 2}, "2 3 4 6 8 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(c.tag, [&](QDialog& d) {
            auto& e = static_cast<Tadv2Form&>(d);
            const auto boxes = e.residueCheckGroup->findChildren<QCheckBox*>();
            // The typed text is replaced by the first tick, and unticking every box again leaves
            // the edit empty instead of bringing the text back.
            e.RzEdit1->setText(QStringLiteral("typed"));
            for (const int i : c.ticks) boxes[i]->click();
            EXPECT_EQ(e.RzEdit1->text(), QLatin1String(c.numbers));
            for (const int i : c.ticks) boxes[i]->click();
            EXPECT_EQ(e.RzEdit1->text(), QString());
        });
    }
}

TEST_F(AdvEditorsTest, SelectNumberOffersNoLockNumber) {
    Edit(28, [this](QDialog& d) {
        auto& e = static_cast<Tadv2Form&>(d);
        e.lockedComboBox->setCurrentIndex(2);  // "03"
        e.RzEdit1->setText(QStringLiteral("3 5"));
        // The number panel opens modally from senumberRzBitBtn, so its checks are queued with
        // OnNextModal before the click.
        OnNextModal([](QDialog& p) {
            auto& panel = static_cast<TnumPanelForm&>(p);
            EXPECT_FALSE(panel.NumberButtons[3]->isEnabled());
            EXPECT_EQ(panel.RzEditSel->text(), QStringLiteral("5 "));  // the lock is not pressed
            panel.NumberButtons[7]->click();
            panel.BitBtnOk->click();
        });
        e.senumberRzBitBtn->click();
        // Panel Ok writes its selection, 5 and the clicked 7, back to the number edit, each number
        // followed by a space.
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("5 7 "));
    });
}

TEST_F(AdvEditorsTest, AssistantOpensForTheKindAndItsProposalFillsTheCondition) {
    struct Case {
        const char* name;
        int tag;
        const char* caption;
        std::function<void(QDialog&)> prepare;
        std::function<void(const AssistantEditorInputs&)> inputs;
    };
    // Each kind hands the assistant its own inputs: the chosen part index, the range bounds, or
    // the ticked residue of the divisor with the numbers it covers (1 5 9 for residue 1 of 4).
    const std::vector<Case> cases{
        {"AdvNumberSum", 23, "Filters Assistant - Adv Number Sum",
         [](QDialog& d) { static_cast<Tadv1Form&>(d).fnameRzComboBox->setCurrentIndex(2); },
         [](const AssistantEditorInputs& in) { EXPECT_EQ(in.partIndex, 2); }},
        {"Range", 25, "Filters Assistant - Range Filter", [](QDialog&) {},
         [](const AssistantEditorInputs& in) {
             EXPECT_EQ(in.lowBound, "0");
             EXPECT_EQ(in.highBound, "4");
         }},
        {"DividedBy4", 30, "Filters Assistant - Divided by 4",
         [](QDialog& d) {
             static_cast<Tadv2Form&>(d).residueCheckGroup->findChildren<QCheckBox*>()[1]->click();
         },
         [](const AssistantEditorInputs& in) {
             EXPECT_EQ(in.numbersText, "1 5 9");
             EXPECT_EQ(in.residues, std::vector<std::string>{"1"});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(c.tag, [&](QDialog& d) {
            auto& e = static_cast<TAdvEditorBase&>(d);
            c.prepare(d);
            Tick(e.seposCheckList, {2, 3});
            e.fconditionEdit->setText(QStringLiteral("9"));
            OnNextModal([&](QDialog& a) {
                auto& assistant = static_cast<TassistantfilterForm&>(a);
                EXPECT_EQ(assistant.windowTitle(), QLatin1String(c.caption));
                EXPECT_EQ(assistant.ConditionTag, c.tag);
                // The editor's ticked positions 2 and 3 become the assistant's positions.
                EXPECT_EQ(assistant.AssistantPositions(), (std::vector<int>{2, 3}));
                c.inputs(assistant.EditorInputs);
                // The proposal typed into the default edit comes back as the editor's condition
                // when the assistant's default Ok is pressed.
                assistant.EditDefaultValue->setText(QStringLiteral("2-5"));
                assistant.BitBtnOkDefault->click();
            });
            e.findChild<QPushButton*>(QStringLiteral("assitBtn"))->click();
            EXPECT_EQ(e.fconditionEdit->text(), QStringLiteral("2-5"));
            // Discarded: the condition stays.
            OnNextModal([](QDialog& a) { static_cast<TassistantfilterForm&>(a).BitBtnCnacel->click(); });
            e.findChild<QPushButton*>(QStringLiteral("assitBtn"))->click();
            EXPECT_EQ(e.fconditionEdit->text(), QStringLiteral("2-5"));
        });
    }
}

// The Divided grid holds the residue counts of `divisor`: one column per residue, counted from
// each drawing's numbers.
void ExpectResiduesOf(int divisor) {
    // Residue columns start at column 3, one per residue, and columns past the divisor's count are
    // hidden; the counts are checked on the first row only, against the numbers text in column 1.
    const auto* grid = statisticForm->findChild<QTableView*>(QStringLiteral("divDBGridEh"));
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (int column = 3; column < grid->model()->columnCount(); ++column)
        EXPECT_EQ(grid->isColumnHidden(column), column >= divisor + 3) << column;
    const QStringList numbers = grid->model()->index(0, 1).data().toString().split(QLatin1Char(' '));
    for (int residue = 0; residue < divisor; ++residue) {
        // For example, with divisor 7 and numbers 1 8 3, residue 1 counts 2 (1 and 8) and residue
        // 3 counts 1.
        const auto count = std::count_if(numbers.begin(), numbers.end(),
                                         [&](const QString& n) { return n.toInt() % divisor == residue; });
        EXPECT_EQ(grid->model()->index(0, 3 + residue).data().toString(), QString::number(count)) << residue;
    }
}

TEST_F(AdvEditorsTest, StatisticOpensOneWindowAtTheKindsPage) {
    struct Case {
        const char* name;
        int tag;
        int page;
        const char* divisor;  // nullptr: the divisor list is not touched
    };
    const std::vector<Case> cases{
        {"DividedBy7", 33, 11, "7"},
        {"DividedBy3AgainSameWindow", 29, 11, "3"},
        {"Multiple", 37, 12, nullptr},
        {"Locked", 28, 13, nullptr},
    };
    // Holds the window the first Statistic click opened; each later editor must reuse it instead
    // of opening another.
    TstatisticForm* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Edit(c.tag, [&](QDialog& d) {
            static_cast<Tadv2Form&>(d).StatisticBitBtn->click();
            ASSERT_TRUE(g_bStatisticFormOpen && statisticForm);
            if (!first) first = statisticForm;
            EXPECT_EQ(statisticForm, first);
            // The page follows the kind: 11 for the Divided kinds, 12 for Multiple, 13 for Locked;
            // the divisor list follows the tag, 7 for 33 and 3 for 29.
            EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), c.page);
            if (c.divisor) {
                EXPECT_EQ(statisticForm->divRzComboBox->currentText(), QLatin1String(c.divisor));
                ExpectResiduesOf(std::atoi(c.divisor));
            }
        });
        // The window outlives the editor that opened it.
        ASSERT_TRUE(g_bStatisticFormOpen && statisticForm);
        EXPECT_TRUE(statisticForm->isVisible());
    }
    // The window outlives every editor, so the test closes it itself.
    statisticForm->close();
}

// A click as the window system delivers it, to the window under the control: Qt's rule for modal
// windows then decides whether it reaches the control, as it does for the user (QGuiApplication
// drops a mouse event for a window that a modal window blocks, by QApplication's modal-window
// check). QTest's clicks on a widget are handed to the widget itself, past that rule.
void ClickThroughWindow(QWidget* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
    QWindow* window = control->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    // The control's centre is mapped to global coordinates and then into the window, where a click
    // from the window system would land.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      window->mapFromGlobal(control->mapToGlobal(control->rect().center())));
}

// The windows on screen.
std::vector<QWidget*> ShownWindows() {
    std::vector<QWidget*> shown;
    // Hidden top-level widgets are left out, so the count holds only windows on screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) shown.push_back(window);
    return shown;
}

// The Divided editor is modal, yet the statistics window its "Statistic" opens takes the user's
// clicks while the editor is open; pressed again, the button brings the same window forward.
// Closed first, the window leaves the editor usable; left open, it outlives the editor.
TEST_F(AdvEditorsTest, StatisticsWindowOfTheModalEditorTakesClicks) {
    TFilterPanel* panel = frm->RzPanel2;
    QTabBar* pages = panel->RzPageControl2->tabBar();
    // Opens the page holding the advanced grid by clicking its tab, then looks for the Divided by
    // 7 row by its Condition_Tag value 33.
    QTest::mouseClick(pages, Qt::LeftButton, {},
                      pages->tabRect(panel->RzPageControl2->indexOf(panel->TabSheet5)).center());
    ASSERT_EQ(panel->RzPageControl2->currentWidget(), panel->TabSheet5);
    QTableView* grid = panel->DBGridEhAdv1;
    const auto* rows = qobject_cast<const QSqlQueryModel*>(grid->model());
    const int tag = rows->record().indexOf(QStringLiteral("Condition_Tag"));
    int dividedBy7 = 0;
    while (dividedBy7 < rows->rowCount() &&
           rows->index(dividedBy7, tag).data().toString() != QLatin1String("33"))
        ++dividedBy7;
    ASSERT_LT(dividedBy7, rows->rowCount());
    // The editor runs its own modal loop, as in the program; `use` is the user's work in it.
    std::function<void(Tadv2Form&)> use;
    // The fixture's modal hook queues `use` to run once the editor's exec loop is running, then
    // rejects the editor if `use` left it shown, so exec always returns.
    dialogs_.onModal = [&use](QDialog* dialog) {
        QTimer::singleShot(0, dialog, [&use, dialog] {
            use(*static_cast<Tadv2Form*>(dialog));
            if (dialog->isVisible()) dialog->reject();
        });
        return dialog->exec();
    };
    const auto openEditor = [&] {
        user_input::ClickCell(grid, dividedBy7, rows->record().indexOf(QStringLiteral("Condition")));
        user_input::Click(panel, "condDBEditEhButton");
        // Deferred deletions are flushed, so an editor closed before is gone before the next one
        // opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto exitButton = [] { return statisticForm->findChild<QToolButton*>(QStringLiteral("BtnExit")); };

    use = [&](Tadv2Form& editor) {
        ASSERT_EQ(editor.windowTitle(), QStringLiteral("Divided by 7"));
        ASSERT_TRUE(editor.isModal());
        ClickThroughWindow(editor.StatisticBitBtn);
        ASSERT_TRUE(g_bStatisticFormOpen && statisticForm);
        const QPointer<TstatisticForm> opened = statisticForm;
        EXPECT_EQ(opened->RzPageControl->currentIndex(), 11);
        EXPECT_EQ(opened->divRzComboBox->currentText(), QStringLiteral("7"));
        ClickThroughWindow(editor.StatisticBitBtn);
        EXPECT_EQ(statisticForm, opened);
        // Pressing Statistic twice reuses one statistics window, so three windows are shown.
        EXPECT_EQ(ShownWindows().size(), 3u) << "the main window, the editor and one statistics window";

        // The statistics window's exit closes it and clears the open flag, while the editor stays
        // shown and still takes the Cancel click.
        ClickThroughWindow(exitButton());
        EXPECT_FALSE(g_bStatisticFormOpen);
        EXPECT_FALSE(opened && opened->isVisible());
        EXPECT_TRUE(editor.isVisible());
        ClickThroughWindow(editor.BitBtnCnacel);
        EXPECT_FALSE(editor.isVisible()) << "the editor takes clicks again";
    };
    openEditor();
    // With the statistics window closed inside the editor, only the main window is left
    // afterwards.
    EXPECT_EQ(statisticForm, nullptr);
    EXPECT_THAT(ShownWindows(), ::testing::ElementsAre(frm));

    use = [&](Tadv2Form& editor) {
        // This round cancels the editor with the statistics window still open.
        ClickThroughWindow(editor.StatisticBitBtn);
        ClickThroughWindow(editor.BitBtnCnacel);
        EXPECT_FALSE(editor.isVisible());
    };
    openEditor();
    ASSERT_TRUE(g_bStatisticFormOpen && statisticForm);
    EXPECT_TRUE(statisticForm->isVisible());

    // The window left open comes over the next editor and takes clicks there.
    const QPointer<TstatisticForm> leftOpen = statisticForm;
    use = [&](Tadv2Form& editor) {
        ClickThroughWindow(editor.StatisticBitBtn);
        // Statistic in the next editor brings up the same window rather than a new one.
        EXPECT_EQ(statisticForm, leftOpen);
        ClickThroughWindow(exitButton());
        EXPECT_FALSE(g_bStatisticFormOpen);
        ClickThroughWindow(editor.BitBtnCnacel);
        EXPECT_FALSE(editor.isVisible());
    };
    openEditor();
    EXPECT_EQ(statisticForm, nullptr);
    EXPECT_THAT(ShownWindows(), ::testing::ElementsAre(frm));
}

// ---- Drawings editor -------------------------------------------------------------------------

class DrawingsEditorTest : public AdvEditorsTest {
protected:
    void SetUp() override {
        AdvEditorsTest::SetUp();
        WriteFile(
            "Drawings/Small.txt",
            "1/1/2021 1 2 3 4\n1/2/2021 1 6 3 0\n1/3/2021 6 6 6 6\n1/4/2021 5 6 1 9\n1/5/2021 6 1 3 8\n");
        // Points the editors at this file for every test of this fixture.
        g_sDrawingsFile = AppDir() + "Drawings/Small.txt";
    }
    // Reads an ini file from the lottery folder, with the path made relative to the app folder by
    // cutting that prefix off.
    std::string Ini(const char* name) const { return ReadFile(g_sLotteryDir.substr(AppDir().size()) + name); }
};

TEST_F(DrawingsEditorTest, HistoryListsTheRangeAndOkRemembersIt) {
    Game(4, 1);
    SetRow(38, QStringLiteral("Condition_Memo"), QString());
    Edit(38, [](QDialog& d) {
        auto& e = static_cast<Tadv3Form&>(d);
        // Fewer than 20 drawings: the range starts at the first.
        EXPECT_EQ(e.fromComboBox->currentText(), QStringLiteral("1/1/2021"));
        EXPECT_EQ(e.toComboBox->currentText(), QStringLiteral("1/5/2021"));
        EXPECT_EQ(e.conListBox->count(), 5);
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 5"));
        EXPECT_EQ(TickedTexts(e.seposCheckList), (Texts({"1", "2", "3", "4"})));

        e.fromComboBox->setCurrentIndex(3);
        e.toComboBox->setCurrentIndex(1);  // before From: to the end
        EXPECT_EQ(ListTexts(e.conListBox), (Texts({"5 6 1 9", "6 1 3 8"})));
        e.toComboBox->setCurrentIndex(3);
        // With To at the same index as From, the range holds the single drawing at index 3.
        EXPECT_EQ(ListTexts(e.conListBox), (Texts({"5 6 1 9"})));
        e.fromComboBox->setCurrentIndex(1);
        EXPECT_EQ(ListTexts(e.conListBox), (Texts({"1 6 3 0", "6 6 6 6", "5 6 1 9"})));
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 3"));
        Tick(e.seposCheckList, {1, 3});
        e.BitBtnOk->click();
    });
    // Ok writes the listed drawings joined by |, with the ticked positions 1 3 last.
    EXPECT_EQ(RowOfTag(38).Condition_Memo, "1 6 3 0|6 6 6 6|5 6 1 9|1 3");
    const std::string ini = Ini("Delete History Drawings.ini");
    // The ini keeps the chosen indexes and one pos entry per position, 0-based: 1 for positions 1
    // and 3, 0 for the rest, with pos4 written as 0 too.
    for (const char* entry :
         {"[DHD]", "fromdate=1", "todate=3", "pos0=1", "pos1=0", "pos2=1", "pos3=0", "pos4=0"})
        EXPECT_NE(ini.find(entry), std::string::npos) << entry;

    Edit(38, [](QDialog& d) {
        auto& e = static_cast<Tadv3Form&>(d);
        // Reopened, the list and the ticks come back from the stored range and positions; deleting
        // every line leaves only the positions in the memo.
        EXPECT_EQ(e.conListBox->count(), 3);
        EXPECT_EQ(TickedTexts(e.seposCheckList), (Texts({"1", "3"})));
        e.delallBitBtn->click();
        e.BitBtnOk->click();
    });
    EXPECT_EQ(RowOfTag(38).Condition_Memo, "1 3");
}

TEST_F(DrawingsEditorTest, AHistoryLineThatBreaksTheRuleIsNamedAndNothingIsListed) {
    WriteFile("Drawings/Small.txt", "1/1/2021 1 2 3 4\n1/2/2021 1 6 3 0\n1/3/2021 1 2 3 1-89220\n");
    const auto before = dialogs_.messages.size();
    Edit(38, [](QDialog& d) { EXPECT_EQ(static_cast<Tadv3Form&>(d).conListBox->count(), 0); });
    const QStringList messages = MessagesSince(before);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Line 3 of ") + QString::fromStdString(g_sDrawingsFile)))
        << messages.front().toStdString();
    EXPECT_TRUE(messages.front().endsWith(
        QStringLiteral("\nThe drawings editor (File > Edit Drawings) shows this line; mend it there.")))
        << messages.front().toStdString();
}

TEST_F(DrawingsEditorTest, HotColdNumbersFollowTheRangeAndTheMemoRoundTrips) {
    SetRow(39, QStringLiteral("Condition_Memo"), QStringLiteral("01 02[1 2 ][1]|07 08[1 2 ][0]|$1AND"));
    Edit(39, [](QDialog& d) {
        auto& e = static_cast<Tadv3Form&>(d);
        // Shown as the row holds them until something changes.
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("01 02"));
        EXPECT_EQ(e.RzEdit2->text(), QStringLiteral("07 08"));
        // Counts at positions 1 to 4 of all five drawings: 6 seven times, 1 four, 3 three, 7 never.
        e.fromComboBox->setCurrentIndex(1);
        e.fromComboBox->setCurrentIndex(0);
        // Hot lists the most frequent numbers first (6, 1, 3) and cold the least frequent first
        // (7, 9, 8), each written with two digits.
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("06 01 03"));
        EXPECT_EQ(e.RzEdit2->text(), QStringLiteral("07 09 08"));
        Tick(e.seposCheckList, {});
        // With no position ticked every count is zero, so hot reads 00 01 02 and cold 09 08 07,
        // ties ordered by value.
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("00 01 02"));
        EXPECT_EQ(e.RzEdit2->text(), QStringLiteral("09 08 07"));
        Tick(e.seposCheckList, {4});
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("00 04 06"));  // 0 ranks like every digit
        e.conListBox->setCurrentRow(1);                            // drop "1 6 3 0"
        e.delBitBtn->click();
        // Deleting the line removes its 0 at position 4, leaving 4, 6, 9 and 8, so hot becomes 04
        // 06 08 and cold, the highest of the unseen digits, 07 05 03.
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("04 06 08"));
        e.fconditionEdit->setText(QStringLiteral("0-1"));
        e.fconditionEdit2->setText(QStringLiteral("1-2"));
        e.BitBtnOk->click();
        EXPECT_FALSE(e.isVisible());
    });
    const std::string memo = RowOfTag(39).Condition_Memo;
    // The memo is written from the recounted edits rather than from the stored ones.
    EXPECT_EQ(memo, "04 06 08[4 ][0-1]|07 05 03[4 ][1-2]|$1AND");
    // CheckEditedRow accepts the written row without throwing.
    EXPECT_NO_THROW(CheckEditedRow(RowOfTag(39)));
    // pos3=1 is position 4 under the ini's 0-based keys.
    EXPECT_NE(Ini("Hot-Cold Filter.ini").find("pos3=1"), std::string::npos);

    Edit(39, [](QDialog& d) {
        auto& e = static_cast<Tadv3Form&>(d);
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("04 06 08"));
        EXPECT_EQ(e.fconditionEdit->text(), QStringLiteral("0-1"));
        EXPECT_EQ(e.RzEdit2->text(), QStringLiteral("07 05 03"));
        EXPECT_EQ(e.fconditionEdit2->text(), QStringLiteral("1-2"));
        EXPECT_EQ(TickedTexts(e.seposCheckList), (Texts({"4"})));
        EXPECT_EQ(e.conListBox->count(), 5);  // the list starts from the stored range again
    });
}

// ---- Looks -----------------------------------------------------------------------------------

TEST_F(DrawingsEditorTest, AdvancedEditorsReadWellWithTheirKindsFilled) {
    SetRow(25, QStringLiteral("Condition_Memo"), QStringLiteral("0-4[1 2 ][1-2]|3-9[3 4 ][0]|$1AND"));
    SetRow(28, QStringLiteral("Condition_Memo"), QStringLiteral("03[1 5 7][1 2 3 ][1]|$0AND"));
    for (const auto& [tag, file] : std::vector<std::pair<int, const char*>>{{25, "adv1_range"},
                                                                            {28, "adv2_locked"},
                                                                            {37, "adv2_multiple"},
                                                                            {38, "adv3_history"},
                                                                            {39, "adv3_hotcold"}})
        Edit(tag, [&](QDialog& d) {
            // Each editor opens with its kinds filled and must cut no text; a screenshot is saved
            // under the given name.
            EXPECT_THAT(text_fit::CutTexts(&d), ::testing::IsEmpty()) << file;
            SaveScreenshot(&d, file);
        });
}

}  // namespace
