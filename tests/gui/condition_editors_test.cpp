/*
 * Tests the filter rows' condition editors as a user drives them: which editor each kind of row
 * opens, how a stored memo fills it, what Ok, Cancel and the list commands write back, how a
 * condition that allows no value is refused, how condition list files move between editors, how
 * the number panel behaves, and whether texts fit. Each test sets the game with Game and seeds
 * rows with SetRow. It then opens an editor through Edit, whose body works on the shown dialog,
 * and answers nested dialogs one at a time with OnNextModal. It checks the result through RowOfTag
 * and the messages in dialogs_.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>

#include "app/U_main.h"
#include "condition_editors_fixture.h"
#include "filter_editing/U_adv1filtersform.h"
#include "filter_editing/U_adv2form.h"
#include "filter_editing/U_adv3form.h"
#include "filter_editing/U_basefilters.h"
#include "filter_editing/U_filterpanel.h"
#include "filter_editing/U_filtertextediter.h"
#include "filter_editing/U_numpanelform.h"
#include "filter_editing/condition_dispatch.h"
#include "generation/U_random.h"
#include "platform/components.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "text_fit.h"

namespace {

using Fields = std::map<QString, QString>;

// ---- Dispatch --------------------------------------------------------------------------------

TEST_F(ConditionEditorsTest, DispatchOpensTheEditorOfEachKindWithItsControls) {
    // One case per row kind. It gives the row's tag, the game's match count, the objectName and
    // caption of the editor expected to open, widgets that must be visible or hidden, and an
    // optional check of the editor's lists.
    struct Case {
        const char* name;
        int tag;
        int match;
        const char* editor;  // objectName, or "" for none
        const char* caption;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
        std::function<void(QDialog&)> lists;
    };
    // The item texts of the dialog's combo box with this objectName.
    const auto combo = [](QDialog& d, const char* name) {
        return ComboTexts(d.findChild<QComboBox*>(QLatin1String(name)));
    };
    // The same tag can open different editors. Tag 41 opens nothing in a match-3 game (editor and
    // caption empty), but opens the base editor with its position list disabled in a match-4 game.
    const std::vector<Case> cases{
        {"BaseRow", 6, 4, "basefiltersForm", "Base Filters: Number Sum", {"seposCheckList"}, {}, nullptr},
        {"ThousandsIn3DigitGame", 41, 3, "", "", {}, {}, nullptr},
        {"ThousandsIn4DigitGame",
         41,
         4,
         "basefiltersForm",
         "Base Filters: Position 1 Number",
         {},
         {},
         [](QDialog& d) {
             // The position list exists but takes no clicks for this kind.
             EXPECT_FALSE(d.findChild<QListWidget*>(QStringLiteral("seposCheckList"))->isEnabled());
         }},
        {"AdvNumberCount",
         22,
         4,
         "adv1Form",
         "Adv Number Count",
         {"seLabel", "fnameRzComboBox"},
         {"Intervalt1ComboBox", "RzEdit1", "senumberRzBitBtn"},
         [&](QDialog& d) {
             // Exactly these five names, in this order.
             EXPECT_EQ(combo(d, "fnameRzComboBox"), (Texts({"Odd", "Even", "High", "Low", "Prime"})));
         }},
        {"AdvNumberSumWithoutUnitSum",
         23,
         4,
         "adv1Form",
         "Adv Number Sum",
         {"fnameRzComboBox"},
         {},
         [&](QDialog& d) {
             // For this kind the combo must not offer the unit number sum.
             EXPECT_FALSE(combo(d, "fnameRzComboBox").contains(QStringLiteral("The Unit Number Sum")));
         }},
        {"SuccessiveSixIn3Digits",
         24,
         3,
         "adv1Form",
         "Successive Number Filter",
         {"fnameRzComboBox"},
         {},
         [&](QDialog& d) { EXPECT_EQ(combo(d, "fnameRzComboBox").size(), 6); }},
        {"SuccessiveSevenIn4Digits",
         24,
         4,
         "adv1Form",
         "Successive Number Filter",
         {"fnameRzComboBox"},
         {},
         [&](QDialog& d) { EXPECT_EQ(combo(d, "fnameRzComboBox").last(), QStringLiteral("Successive 4")); }},
        {"Range",
         25,
         4,
         "adv1Form",
         "Range Filter",
         {"intervaltcLabel", "intervaltc2Label", "Intervalt1ComboBox", "Intervalt2ComboBox"},
         {"seLabel", "fnameRzComboBox", "RzEdit1", "numberLabel", "senumberRzBitBtn"},
         [&](QDialog& d) {
             // Ten range items, with 0 and 4 preselected as the two ends.
             EXPECT_EQ(combo(d, "Intervalt1ComboBox").size(), 10);
             EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Intervalt1ComboBox"))->currentText(),
                       QStringLiteral("0"));
             EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Intervalt2ComboBox"))->currentText(),
                       QStringLiteral("4"));
         }},
        {"NumberGroups",
         26,
         4,
         "adv1Form",
         "Number Groups Filter",
         {"RzEdit1", "numberLabel", "senumberRzBitBtn", "fconditionEdit"},
         {"fnameRzComboBox", "Intervalt1ComboBox"},
         nullptr},
        {"MustContain",
         27,
         4,
         "adv1Form",
         "Must Contain the Numbers",
         {"RzEdit1", "senumberRzBitBtn"},
         {"fconditionEdit", "tjLabel", "Label4", "assitBtn"},
         nullptr},
        {"Locked",
         28,
         4,
         "adv2Form",
         "Locked Numbers",
         {"Label1", "lockedComboBox", "senumberRzBitBtn"},
         {"residueCheckGroup", "assitBtn"},
         nullptr},
        {"DividedBy3",
         29,
         4,
         "adv2Form",
         "Divided by 3",
         {"residueCheckGroup"},
         {"senumberRzBitBtn"},
         [](QDialog& d) {
             // The cast holds because the editor's objectName was checked to be "adv2Form" before
             // this runs.
             auto& e = static_cast<Tadv2Form&>(d);
             EXPECT_EQ(e.residueCheckGroup->title(), QStringLiteral("Select Divided by 3: "));
             // For "Divided by 3" the offered residues are 0, 1 and 2.
             EXPECT_EQ(e.Residues(), (Texts({"0", "1", "2"})));
         }},
        {"DividedBy10",
         36,
         4,
         "adv2Form",
         "Divided by 10",
         {"residueCheckGroup"},
         {},
         [](QDialog& d) { EXPECT_EQ(static_cast<Tadv2Form&>(d).Residues().size(), 10); }},
        {"Multiple",
         37,
         4,
         "adv2Form",
         "Multiple Filter",
         {"residueCheckGroup"},
         {"senumberRzBitBtn"},
         [](QDialog& d) {
             auto& e = static_cast<Tadv2Form&>(d);
             EXPECT_EQ(e.residueCheckGroup->title(), QStringLiteral("Select multiple: "));
             // For the multiple filter the choices come in the order 7, 5, 3, 2, 1.
             EXPECT_EQ(e.Residues(), (Texts({"7", "5", "3", "2", "1"})));
         }},
        {"History",
         38,
         4,
         "adv3Form",
         "Delete History Drawings",
         {"Label5"},
         {"RzEdit1", "RzEdit2"},
         nullptr},
        {"HotCold",
         39,
         4,
         "adv3Form",
         "Hot-Cold Filter",
         {"Label6", "tjLabel", "tjLabel2", "Label7", "RzEdit1", "RzEdit2", "StatisticBitBtn",
          "fconditionEdit", "fconditionEdit2"},
         {"Label5"},
         nullptr},
    };
    // Game is set in each case, because the dispatch picks the editor and its controls from the
    // match count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game(c.match);
        // Stays empty when no editor is shown, so a case with no editor compares "" with "".
        QString opened;
        const bool any = Edit(c.tag, [&](QDialog& d) {
            opened = d.objectName();
            EXPECT_EQ(d.windowTitle(), QLatin1String(c.caption));
            for (const char* name : c.shown) {
                auto* w = d.findChild<QWidget*>(QLatin1String(name));
                // A failed ASSERT returns from this lambda only, so the rest of this case is
                // skipped and the loop goes on with the next case.
                ASSERT_TRUE(w) << name;
                EXPECT_TRUE(w->isVisible()) << name;
            }
            for (const char* name : c.hidden) {
                auto* w = d.findChild<QWidget*>(QLatin1String(name));
                ASSERT_TRUE(w) << name;
                EXPECT_FALSE(w->isVisible()) << name;
            }
            if (c.lists) c.lists(d);
        });
        // An empty editor name means the dispatch must report that nothing opened.
        EXPECT_EQ(any, *c.editor != '\0');
        EXPECT_EQ(opened, QLatin1String(c.editor));
    }
}

// The memo holds lines joined by '|', then a tail of '$', a digit and a rule. For example, "Odd[1
// 2 3 ][0-1]|$1OR" gives one list line, a ticked CheckRight (digit 1) and "OR" in the combo.
TEST_F(ConditionEditorsTest, DispatchSplitsTheMemoIntoTheList) {
    struct Case {
        const char* name;
        int tag;
        const char* memo;
        std::vector<const char*> lines;
        bool checked;
        const char* rule;
    };
    // "$0AND" with no lines gives an empty list and an unticked box, and the old "&&" rule shows
    // as the word AND.
    const std::vector<Case> cases{
        {"Empty", 22, "", {}, false, "AND"},
        {"OneLineOr", 22, "Odd[1 2 3 ][0-1]|$1OR", {"Odd[1 2 3 ][0-1]"}, true, "OR"},
        {"TailOnly", 26, "$0AND", {}, false, "AND"},
        {"AnyDigitChecks",
         28,
         "01[3 5][1 2 3 4 ][1-2]|02[][1 ][0]|$2OR",
         {"01[3 5][1 2 3 4 ][1-2]", "02[][1 ][0]"},
         true,
         "OR"},
        {"OldAndRuleShowsAsWord", 29, "|$1&&", {}, true, "AND"},
    };
    Game(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The memo is written before the editor opens, since the editor reads the row only when it
        // opens.
        SetRow(c.tag, QStringLiteral("Condition_Memo"), QLatin1String(c.memo));
        EXPECT_TRUE(Edit(c.tag, [&](QDialog& d) {
            auto& e = static_cast<TAdvEditorBase&>(d);
            EXPECT_EQ(ListTexts(e.conListBox), Texts(c.lines));
            EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: %1").arg(c.lines.size()));
            EXPECT_EQ(e.CheckRight->isChecked(), c.checked);
            // The rule combo is enabled exactly when CheckRight is ticked.
            EXPECT_EQ(e.ComboRight->isEnabled(), c.checked);
            EXPECT_EQ(e.ComboRight->currentText(), QLatin1String(c.rule));
        }));
    }

    // The hot-cold editor spreads its two lines over two number edits and two condition edits. "01
    // 05[1 2 3 ][0-1]" gives "01 05" and "0-1".
    SetRow(39, QStringLiteral("Condition_Memo"),
           QStringLiteral("01 05[1 2 3 ][0-1]|07 09[1 2 3 ][1-2]|$1AND"));
    EXPECT_TRUE(Edit(39, [](QDialog& d) {
        auto& e = static_cast<Tadv3Form&>(d);
        EXPECT_EQ(e.RzEdit1->text(), QStringLiteral("01 05"));
        EXPECT_EQ(e.fconditionEdit->text(), QStringLiteral("0-1"));
        EXPECT_EQ(e.RzEdit2->text(), QStringLiteral("07 09"));
        EXPECT_EQ(e.fconditionEdit2->text(), QStringLiteral("1-2"));
    }));

    // A tail digit that is not a number makes the dispatch show an error and open no editor, so
    // adv1Form stays null and the body never runs.
    SetRow(22, QStringLiteral("Condition_Memo"), QStringLiteral("Odd[1 2 3 ][0-1]|$xOR"));
    bool shown = false;
    EXPECT_FALSE(Edit(22, [&](QDialog&) { shown = true; }));
    EXPECT_FALSE(shown);
    EXPECT_EQ(adv1Form, nullptr);
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(dialogs_.messages.back().text, QStringLiteral("'x' is not a valid integer value"));
}

TEST_F(ConditionEditorsTest, ConditionFieldButtonOpensTheEditorOfTheSelectedRow) {
    TFilterPanel* panel = frm->RzPanel2;
    // Makes the base filters page current and runs the page-change handler, as a tab switch by the
    // user would.
    panel->RzPageControl2->setCurrentWidget(panel->TabSheet4);
    panel->RzPageControl2Change();
    QTableView* grid = panel->DBGridEhFBase;
    // The field and its button show over the condition cell the user clicks.
    user_input::ClickCell(
        grid, 5, qobject_cast<QSqlQueryModel*>(grid->model())->record().indexOf(QStringLiteral("Condition")));
    QString caption;
    // The new text is set before the dialog is shown, then Ok is clicked as a user would, so the
    // stored condition comes through the editor's own Ok path.
    dialogs_.onModal = [&](QDialog* dialog) {
        caption = dialog->windowTitle();
        static_cast<TbasefiltersForm*>(dialog)->filterEdit->setText(QStringLiteral("10-20"));
        dialog->show();
        user_input::Click(dialog, "BitBtnOk");
        return dialog->result();
    };
    user_input::Click(panel, "condDBEditEhButton");
    // The caption proves that grid row 5 is the tag 6 "Number Sum" row.
    EXPECT_EQ(caption, QStringLiteral("Base Filters: Number Sum"));
    EXPECT_EQ(RowOfTag(6).Condition, "10-20");
    // Storing the condition leaves the grid's selection on the row that was edited.
    EXPECT_EQ(grid->currentIndex().row(), 5);
}

// ---- Base editor -----------------------------------------------------------------------------

TEST_F(ConditionEditorsTest, BaseEditorWritesConditionAndPositionsOnlyOnOk) {
    // Four positions plus a bonus give the five position items 1 to 5. An IncludePos of " " ticks
    // positions 1 to 4.
    Game(4, 1);
    SetRow(6, QStringLiteral("IncludePos"), QStringLiteral(" "));
    SetRow(6, QStringLiteral("Condition"), QStringLiteral("5-9"));
    Edit(6, [](QDialog& d) {
        auto& e = static_cast<TbasefiltersForm&>(d);
        EXPECT_EQ(e.filterEdit->text(), QStringLiteral("5-9"));
        EXPECT_EQ(ListTexts(e.seposCheckList), (Texts({"1", "2", "3", "4", "5"})));
        EXPECT_EQ(TickedTexts(e.seposCheckList), (Texts({"1", "2", "3", "4"})));
        e.filterEdit->setText(QStringLiteral("1-2 7"));
        e.seposCheckList->item(1)->setCheckState(Qt::Unchecked);
        // Cancel discards both the typed condition and the unticked position, so the row stays as
        // it was.
        e.BitBtnCnacel->click();
    });
    EXPECT_EQ(RowOfTag(6).Condition, "5-9");
    EXPECT_EQ(RowOfTag(6).IncludePos, " ");

    Edit(6, [](QDialog& d) {
        auto& e = static_cast<TbasefiltersForm&>(d);
        e.filterEdit->setText(QStringLiteral("1-2 7"));
        e.seposCheckList->item(1)->setCheckState(Qt::Unchecked);
        // Enter in the condition edit acts as Ok and closes the editor.
        QTest::keyClick(e.filterEdit, Qt::Key_Return);  // Enter is OK
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(RowOfTag(6).Condition, "1-2 7");
    // Unticking item 1 (position "2") of the ticked 1 to 4 stores "1 3 4".
    EXPECT_EQ(RowOfTag(6).IncludePos, "1 3 4");

    // A condition the filtering run would refuse is not stored.
    Edit(6, [](QDialog& d) {
        auto& e = static_cast<TbasefiltersForm&>(d);
        // A double space is refused. The editor stays open and shows a "Tip" message, and the row
        // keeps its last stored condition.
        e.filterEdit->setText(QStringLiteral("1-2  7"));
        e.BitBtnOk->click();
        EXPECT_TRUE(e.isVisible());
    });
    EXPECT_EQ(dialogs_.messages.back().caption, QStringLiteral("Tip"));
    EXPECT_EQ(RowOfTag(6).Condition, "1-2 7");

    // The place kinds keep their positions although the list is disabled.
    SetRow(43, QStringLiteral("IncludePos"), QStringLiteral("1 9"));
    Edit(43, [](QDialog& d) {
        auto& e = static_cast<TbasefiltersForm&>(d);
        e.filterEdit->setText(QStringLiteral("3"));
        e.BitBtnOk->click();
    });
    EXPECT_EQ(RowOfTag(43).IncludePos, "1");
}

// Game(3) sets the ranges the menu offers. The menu is popped up twice to show that each popup
// rebuilds it and adds no items a second time.
TEST_F(ConditionEditorsTest, ConditionsMenuIsRebuiltAtEachPopupWithTheGamesRanges) {
    Game(3);
    Edit(6, [](QDialog& d) {
        auto& e = static_cast<TbasefiltersForm&>(d);
        for (int twice = 0; twice < 2; ++twice) e.conditionsPopupMenuPopup();
        QStringList captions;
        for (QAction* a : e.conditionsPopupMenu->actions())
            captions << (a->isSeparator() ? QStringLiteral("|") : a->text());
        EXPECT_EQ(captions,
                  (Texts({"Copy", "Past", "|", "0-3", "1-3", "2-3", "|", "0-2", "1-2", "|", "0-1", "|"})));
        e.filterEdit->setText(QStringLiteral("5"));
        // Action 4 is "1-3", counting Copy, Past, the separator, 0-3 and 1-3. Triggering it
        // replaces the whole text "5".
        e.conditionsPopupMenu->actions().at(4)->trigger();
        EXPECT_EQ(e.filterEdit->text(), QStringLiteral("1-3"));
    });
}

// ---- List commands and text editor -----------------------------------------------------------

TEST_F(ConditionEditorsTest, ListCommandsChangeOnlyTheEditor) {
    Game(4, 1);
    SetRow(22, QStringLiteral("Condition_Memo"), QStringLiteral("A[1 ][0]|B[1 ][0]|C[1 ][0]|$0AND"));
    Edit(22, [this](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        // With three lines, deleting the middle one keeps row 1 current, which is now "C".
        e.conListBox->setCurrentRow(1);
        e.delBitBtn->click();
        EXPECT_EQ(ListTexts(e.conListBox), (Texts({"A[1 ][0]", "C[1 ][0]"})));
        EXPECT_EQ(e.conListBox->currentRow(), 1);
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 2"));
        e.delBitBtn->click();  // the last line: nothing stays selected
        EXPECT_EQ(e.conListBox->currentRow(), -1);
        e.delBitBtn->click();  // nothing selected: only the label
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 1"));

        // Edit: a blank line in the middle is a line; cancelling keeps the list.
        OnNextModal([](QDialog& t) {
            auto& text = static_cast<TftexteditForm&>(t);
            EXPECT_EQ(text.textMemo->toPlainText(), QStringLiteral("A[1 ][0]"));
            text.textMemo->setPlainText(QStringLiteral("X[1 ][0]\n\nY[2 ][1]"));
            text.BitBtnOk->click();
        });
        e.editBitBtn->click();
        EXPECT_EQ(ListTexts(e.conListBox), (Texts({"X[1 ][0]", "", "Y[2 ][1]"})));
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 3"));
        // Closing the text editor without Ok leaves the list untouched.
        OnNextModal([](QDialog& t) {
            static_cast<TftexteditForm&>(t).textMemo->setPlainText(QStringLiteral("gone"));
            t.close();
        });
        e.editBitBtn->click();
        EXPECT_EQ(e.conListBox->count(), 3);

        // Select all ticks all five positions of the game with a bonus.
        e.selallBitBtn->click();
        EXPECT_EQ(TickedTexts(e.seposCheckList).size(), 5);
        e.clearBitBtn->click();
        EXPECT_TRUE(TickedTexts(e.seposCheckList).isEmpty());
        e.CheckRight->click();
        EXPECT_TRUE(e.ComboRight->isEnabled());
        e.CheckRight->click();
        EXPECT_FALSE(e.ComboRight->isEnabled());
        // After it is unticked, the rule combo reads AND.
        EXPECT_EQ(e.ComboRight->currentText(), QStringLiteral("AND"));

        e.delallBitBtn->click();
        EXPECT_EQ(e.conListBox->count(), 0);
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 0"));
        // Cancel after all these commands leaves the stored memo exactly as seeded.
        e.BitBtnCnacel->click();
    });
    EXPECT_EQ(RowOfTag(22).Condition_Memo, "A[1 ][0]|B[1 ][0]|C[1 ][0]|$0AND");
}

// On Ok the memo is the lines joined by '|', then '$', 1 for a ticked CheckRight, and the rule.
// Condition becomes "......", and unticking item 3 (position "4") stores "1 2 3".
TEST_F(ConditionEditorsTest, AdvancedOkStoresTheMemoTheRunReads) {
    Game(4);
    Edit(22, [](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        e.conListBox->addItem(QStringLiteral("Odd[1 2 3 ][0-1]"));
        e.CheckRight->click();
        e.ComboRight->setCurrentText(QStringLiteral("OR"));
        e.seposCheckList->item(3)->setCheckState(Qt::Unchecked);
        e.BitBtnOk->click();
    });
    FilterRow row = RowOfTag(22);
    EXPECT_EQ(row.Condition_Memo, "Odd[1 2 3 ][0-1]|$1OR");
    EXPECT_EQ(row.Condition, "......");
    EXPECT_EQ(row.IncludePos, "1 2 3");

    // A line typed in the text editor that the run cannot read is refused.
    Edit(26, [](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        // "[x]" is not a condition the run can read. Ok is refused, the editor stays open and row
        // 26 keeps its empty memo.
        e.conListBox->addItem(QStringLiteral("1 3[1 ][x]"));
        e.BitBtnOk->click();
        EXPECT_TRUE(e.isVisible());
    });
    EXPECT_EQ(RowOfTag(26).Condition_Memo, "");

    Edit(38, [](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        // The drawings editor opens with lines already listed, so they are cleared before the two
        // lines are added.
        e.delallBitBtn->click();  // the editor opens on the last drawings
        e.conListBox->addItems({QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8")});
        e.BitBtnOk->click();
    });
    // With two lines added, the stored memo has three parts, the first line repeated after the
    // second.
    EXPECT_EQ(RowOfTag(38).Condition_Memo, "1 2 3 4|5 6 7 8|1 2 3 4");
}

// A condition that allows no value ("3-1") would make a run remove every ticket: every editor
// refuses it with a message naming it, and the stored row stays as it was.
TEST_F(ConditionEditorsTest, ConditionThatAllowsNoValueIsRefusedByEveryEditor) {
    // Each row is seeded with valid content, so a refusal can be shown by comparing the row with
    // `before`.
    Game(4);
    SetRow(6, QStringLiteral("Condition"), QStringLiteral("5-9"));
    SetRow(22, QStringLiteral("Condition_Memo"), QStringLiteral("Odd[1 ][0]|$0AND"));
    SetRow(28, QStringLiteral("Condition_Memo"), QString());
    SetRow(39, QStringLiteral("Condition_Memo"), QStringLiteral("01 02[1 2 ][1]|07 08[1 2 ][0]|$1AND"));
    // `prepare` sets the editor up, then "3-1" is typed into the line edit `edit` (when named)
    // and `button` is clicked.
    const struct {
        const char* name;
        int tag;
        std::function<void(QDialog&)> prepare;
        const char* edit;
        const char* button;
        // True for the cases refused on Ok: their message names the filter's caption.
        bool namesTheFilter;  // refused on Ok, where the row is stored
    } cases[] = {
        {"BaseEditor", 6, {}, "filterEdit", "BitBtnOk", true},
        {"GroupAdd", 22, {}, "fconditionEdit", "addBitBtn", false},
        {"LockAdd", 28, [](QDialog& d) { static_cast<Tadv2Form&>(d).RzEdit1->setText(QStringLiteral("1")); },
         "fconditionEdit", "addBitBtn", false},
        {"HotColdOk", 39, {}, "fconditionEdit2", "BitBtnOk", true},
        {"GroupOkWithTheLineListed", 22,
         [](QDialog& d) {
             // A listed line whose condition part is "3-1" is refused when Ok checks every line.
             static_cast<TAdvEditorBase&>(d).conListBox->addItem(QStringLiteral("Even[1 ][3-1]"));
         },
         nullptr, "BitBtnOk", true},
        {"LogicalCondition", 22,
         [](QDialog& d) {
             auto& e = static_cast<TAdvEditorBase&>(d);
             e.CheckRight->click();
             // The logical condition combo takes free text, and "3-1" typed there is checked on Ok
             // too.
             e.ComboRight->setCurrentText(QStringLiteral("3-1"));
         },
         nullptr, "BitBtnOk", true},
        {"TextEditor", 22,
         [this](QDialog&) {
             // This refusal happens in the nested text editor, so the check runs inside its
             // handler before the outer body goes on.
             OnNextModal([](QDialog& t) {
                 auto& text = static_cast<TftexteditForm&>(t);
                 text.textMemo->setPlainText(QStringLiteral("Odd[1 ][0]\nEven[1 ][3-1]"));
                 text.BitBtnOk->click();
                 EXPECT_TRUE(text.isVisible()) << "the text stays open to be put right";
             });
         },
         nullptr, "editBitBtn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FilterRow before = RowOfTag(c.tag);
        dialogs_.messages.clear();
        Edit(c.tag, [&](QDialog& d) {
            if (c.prepare) c.prepare(d);
            // The list is read after prepare and before the click, to show that a refused click
            // adds nothing to it.
            const auto* list = d.findChild<QListWidget*>(QStringLiteral("conListBox"));
            const QStringList lines = list ? ListTexts(list) : QStringList();
            if (c.edit) d.findChild<QLineEdit*>(QLatin1String(c.edit))->setText(QStringLiteral("3-1"));
            d.findChild<QPushButton*>(QLatin1String(c.button))->click();
            EXPECT_TRUE(d.isVisible()) << "the editor stays open";
            if (list) {
                EXPECT_EQ(ListTexts(list), lines);
            }
        });
        const std::string named = "condition '3-1' allows no value!";
        EXPECT_EQ(dialogs_.messages.size(), 1u);
        // Refusals on Ok read "Filter Name: [caption] condition '3-1' allows no value!". Those
        // from add or the text editor read "The condition '3-1' allows no value!".
        const std::string expected =
            c.namesTheFilter ? "Filter Name: [" + before.Condition_Caption + "] " + named : "The " + named;
        EXPECT_EQ(dialogs_.messages.empty() ? "" : dialogs_.messages[0].text.toStdString(), expected);
        const FilterRow after = RowOfTag(c.tag);
        EXPECT_EQ(after.Condition, before.Condition);
        EXPECT_EQ(after.Condition_Memo, before.Condition_Memo);
        EXPECT_EQ(after.IncludePos, before.IncludePos);
    }
}

// ---- Condition list files --------------------------------------------------------------------

TEST_F(ConditionEditorsTest, ConditionListFilesSaveAndLoadAcrossEditors) {
    Game(4);
    // The save dialog is answered with a name without extension, and the file is written as
    // "lines.Ffl".
    const std::string saved = AppDir() + "lines";
    Edit(22, [&](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        e.conListBox->addItems({QStringLiteral("Odd[1 2 ][0-1]"), QStringLiteral("High[3 ][1]")});
        e.seposCheckList->item(3)->setCheckState(Qt::Unchecked);
        e.CheckRight->click();
        e.ComboRight->setCurrentText(QStringLiteral("1-2 4"));
        dialogs_.fileNames.push_back(QString::fromStdString(saved));
        e.saveBitBtn->click();
    });
    // Lines are CRLF-ended. First come the ticked positions "1 2 3", then '1' for the ticked box
    // followed by the rule "1-2 4" (giving "11-2 4"), then each list line.
    EXPECT_EQ(ReadFile("lines.Ffl"), "1 2 3\r\n11-2 4\r\nOdd[1 2 ][0-1]\r\nHigh[3 ][1]\r\n");

    Edit(28, [&](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        // Another kind of editor loads the same file and gets back the positions, the ticked box,
        // the rule and the lines.
        dialogs_.fileNames.push_back(QString::fromStdString(saved + ".Ffl"));
        e.loadBitBtn->click();
        EXPECT_EQ(TickedTexts(e.seposCheckList), (Texts({"1", "2", "3"})));
        EXPECT_TRUE(e.CheckRight->isChecked());
        EXPECT_TRUE(e.ComboRight->isEnabled());
        EXPECT_EQ(e.ComboRight->currentText(), QStringLiteral("1-2 4"));
        EXPECT_EQ(ListTexts(e.conListBox), (Texts({"Odd[1 2 ][0-1]", "High[3 ][1]"})));
        EXPECT_EQ(e.totalLabel->text(), QStringLiteral("Total: 2"));
    });

    // The drawings editor takes the logical-condition line as its first line.
    Edit(38, [&](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        dialogs_.fileNames.push_back(QString::fromStdString(saved + ".Ffl"));
        e.loadBitBtn->click();
        // The drawings editor has no rule line, so "11-2 4" becomes its first list line, with two
        // lines after it.
        EXPECT_EQ(ListTexts(e.conListBox).first(), QStringLiteral("11-2 4"));
        EXPECT_EQ(e.conListBox->count(), 3);
    });

    // A file the editor cannot take changes nothing and says why.
    WriteFile("bad.Ffl", "1 5\r\n0AND\r\nOdd[1 ][0]\r\n");
    Edit(22, [&](QDialog& d) {
        auto& e = static_cast<TAdvEditorBase&>(d);
        dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "bad.Ffl"));
        const auto messages = dialogs_.messages.size();
        e.loadBitBtn->click();
        EXPECT_EQ(dialogs_.messages.size(), messages + 1);
        EXPECT_EQ(TickedTexts(e.seposCheckList), (Texts({"1", "2", "3", "4"})));
        EXPECT_EQ(e.conListBox->count(), 0);
    });
}

// ---- Number select panel ---------------------------------------------------------------------

class NumberPanelTest : public ConditionEditorsTest {
protected:
    // Opens the panel from the group editor with `initial`, runs `body`, and returns what the
    // editor's number edit holds afterwards.
    QString Panel(const QString& initial, const std::function<void(TnumPanelForm&)>& body) {
        // Row 26's number edit is filled, the panel opens through its button, and the number edit
        // is read after the panel has closed.
        QString result;
        Edit(26, [&](QDialog& d) {
            auto& e = static_cast<Tadv1Form&>(d);
            e.RzEdit1->setText(initial);
            OnNextModal([&](QDialog& p) { body(static_cast<TnumPanelForm&>(p)); });
            e.senumberRzBitBtn->click();
            result = e.RzEdit1->text();
        });
        return result;
    }
    // Answers the next input dialog with `text`.
    void Answer(const QString& text) {
        // The next modal dialog is the numbers input form. It gets `text` and Ok.
        OnNextModal([text](QDialog& r) {
            auto& dialog = static_cast<TrandomForm&>(r);
            dialog.Edit1->setText(text);
            dialog.BitBtnOk->click();
        });
    }
    // A number button counts as picked when its font colour equals 255. The button texts are
    // collected in panel order.
    static QStringList Red(const TnumPanelForm& p) {
        QStringList red;
        for (const platform::TRzButton* b : p.NumberButtons)
            if (b->FontColor() == 255) red << b->text();
        return red;
    }
};

TEST_F(NumberPanelTest, ClickInputAndRandomFormsHandBackOnOkOnly) {
    Game(4);
    EXPECT_EQ(Panel(QStringLiteral("00 03 05"),
                    [](TnumPanelForm& p) {
                        // The picked buttons are shown without leading zeros, and the selection
                        // text has a space after each number. The eleventh button is hidden in
                        // this game.
                        EXPECT_EQ(Red(p), (Texts({"0", "3", "5"})));
                        EXPECT_EQ(p.RzEditSel->text(), QStringLiteral("0 3 5 "));
                        EXPECT_TRUE(p.NumberButtons[10]->isHidden());
                        p.BitBtnOk->click();
                    }),
              QStringLiteral("0 3 5 "));
    // For "3 3 4" only 4 shows as picked, and Cancel hands nothing back.
    EXPECT_EQ(Panel(QStringLiteral("3 3 4"),
                    [](TnumPanelForm& p) {
                        EXPECT_EQ(Red(p), (Texts({"4"})));
                        p.BitBtnCnacel->click();
                    }),
              QStringLiteral("3 3 4"));

    struct InputCase {
        const char* name;
        const char* typed;
        std::vector<const char*> red;
        const char* text;
    };
    // Typed input expands ranges and keeps the typed order and zero-padding in the handed-back
    // text ("9 1-3" becomes "09 01 02 03"). For "2 2 12" no button shows as picked, 12 is dropped
    // and the repeated 2 stays.
    for (const InputCase& c :
         std::vector<InputCase>{{"RangeAndOrder", "9 1-3", {"1", "2", "3", "9"}, "09 01 02 03"},
                                {"TwiceAndTooHigh", "2 2 12", {}, "02 02"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Panel(QStringLiteral("7"),
                        [&](TnumPanelForm& p) {
                            Answer(QLatin1String(c.typed));
                            p.RzButton82->click();
                            EXPECT_EQ(Red(p), Texts(c.red));
                            p.BitBtnOk->click();
                        }),
                  QLatin1String(c.text));
    }
    // The last typed input, as typed, is stored under SelectNumbers in the lottery folder's
    // settings, named relative to the program folder.
    EXPECT_NE(
        ReadFile(g_sLotteryDir.substr(AppDir().size()) + "Current_Set.ini").find("SelectNumbers=2 2 12"),
        std::string::npos);

    // The random pick marks as many buttons as asked, but no more than 10, so "25" marks 10 and
    // "0" marks none.
    for (const auto& [count, picked] :
         std::vector<std::pair<const char*, int>>{{"3", 3}, {"10", 10}, {"25", 10}, {"0", 0}}) {
        SCOPED_TRACE(count);
        Panel(QStringLiteral("1 2"), [&](TnumPanelForm& p) {
            Answer(QLatin1String(count));
            p.RzButton81->click();
            EXPECT_EQ(Red(p).size(), picked);
        });
    }
    // This button clears every picked button and the selection text.
    Panel(QStringLiteral("1 2"), [](TnumPanelForm& p) {
        p.RzButton83->click();
        EXPECT_TRUE(Red(p).isEmpty());
        EXPECT_EQ(p.RzEditSel->text(), QString());
    });
}

// ---- Looks -----------------------------------------------------------------------------------

TEST_F(ConditionEditorsTest, EditorsReadWellAtTheirSize) {
    // Each editor kind is checked for cut-off texts at its own size, and a screenshot is saved for
    // each.
    Game(4);
    for (const auto& [tag, file] : std::vector<std::pair<int, const char*>>{
             {6, "editor_base"}, {22, "editor_adv1"}, {29, "editor_adv2"}, {39, "editor_adv3"}}) {
        Edit(tag, [&](QDialog& d) {
            EXPECT_THAT(text_fit::CutTexts(&d), ::testing::IsEmpty()) << file;
            SaveScreenshot(&d, file);
        });
    }
    Edit(26, [this](QDialog& d) {
        auto& e = static_cast<Tadv1Form&>(d);
        // The number panel and the text editor open as nested dialogs from the group editor, so
        // each is checked from inside its own handler.
        OnNextModal([this](QDialog& p) {
            EXPECT_THAT(text_fit::CutTexts(&p), ::testing::IsEmpty());
            SaveScreenshot(&p, "editor_numpanel");
        });
        e.senumberRzBitBtn->click();
        OnNextModal([this](QDialog& t) {
            EXPECT_THAT(text_fit::CutTexts(&t), ::testing::IsEmpty());
            SaveScreenshot(&t, "editor_text");
        });
        e.editBitBtn->click();
    });
}

}  // namespace
