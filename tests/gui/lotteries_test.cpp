/*
 * Drives the main window and its drawing dialogs through the program fixture: choosing and
 * creating lotteries, editing the drawing history in the editor, the add and insert dialog with
 * its date field, export, import, split and the download from a local HTTP server. LotteryTest
 * hands each modal dialog to a handler registered for its exact class with OnModal, so a test
 * registers its handlers before pressing the command that opens the dialog, and a dialog still
 * visible after its handler is rejected. Most tests write the history file, start the program or
 * open the editor, act as a user would, then read the file back and compare the messages the
 * recording dialog handler kept. The editor is opened without a modal loop, so a test can press
 * its buttons itself.
 */
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "app/U_addinsert.h"
#include "app/U_drawingsupdateform.h"
#include "app/U_editdrawings.h"
#include "app/U_main.h"
#include "app/U_newlottery.h"
#include "app/U_selectlottery.h"
#include "app/U_split.h"
#include "core/common/exception.h"
#include "core/common/ini_file.h"
#include "core/drawings/drawing_file.h"
#include "generation/U_numberpanel.h"
#include "platform/clock.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "statistics/U_statisticform.h"

namespace fs = std::filesystem;
using platform::Answer;

namespace {

// Relative to the program folder: WriteFile and ReadFile take it as it stands, while AppDir() +
// kDrawings is the full path that messages quote.
const char* const kDrawings = "Drawings/Delaware_Midday_Pick-4.dat";
// Monday, Wednesday, Friday and Monday again.
const std::string kHistory =
    "1/2/2006 1 0 7 4\r\n1/4/2006 2 2 2 2\r\n1/6/2006 3 4 5 6\r\n1/9/2006 9 9 0 1\r\n";
// How the editor lists kHistory: weekday, date, " - ", then the numbers; the weekday comes from
// the date, as 1/2/2006 is a Monday.
const std::vector<std::string> kHistoryItems = {"Monday 1/2/2006 - 1 0 7 4", "Wednesday 1/4/2006 - 2 2 2 2",
                                                "Friday 1/6/2006 - 3 4 5 6", "Monday 1/9/2006 - 9 9 0 1"};

// The file the editor writes for `drawings`.
std::string FileText(const std::vector<std::string>& drawings) {
    std::string text;
    // CRLF follows every line, the last one included, which is the form the editor writes a
    // history in.
    for (const auto& drawing : drawings) text += drawing + "\r\n";
    return text;
}

std::vector<std::string> Items(const QListWidget* list) {
    std::vector<std::string> items;
    // The texts as the list shows them, weekday prefix included, not the file lines.
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
}

// Runs every modal dialog by the handler registered for its class; a dialog without one is closed.
class LotteryTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The dialog is shown first, so a handler works on visible widgets and isVisible
        // afterwards tells whether the handler closed it. typeid of the dereferenced pointer gives
        // the dialog's most derived class, so only a handler registered for exactly that class
        // runs. A dialog the handler left open is rejected, and its result goes back to the code
        // that ran it.
        dialogs_.onModal = [this](QDialog* dialog) {
            dialog->show();
            const auto handler = handlers_.find(std::type_index(typeid(*dialog)));
            if (handler != handlers_.end()) handler->second(dialog);
            if (dialog->isVisible()) dialog->reject();
            return dialog->result();
        };
    }

    template <typename Form>
    void OnModal(std::function<void(Form*)> handler) {
        // Registering again for the same class replaces the earlier handler. The key is the exact
        // class, so a dialog of a class derived from Form does not reach this handler.
        handlers_[std::type_index(typeid(Form))] = [handler](QDialog* d) { handler(dynamic_cast<Form*>(d)); };
    }

    TfrmMaim* StartWithHistory(const std::string& history = kHistory) {
        // The history is written before Start, so the main window reads it while it opens.
        WriteFile(kDrawings, history);
        return Start();
    }

    // The editor, open as the main window opens it (without a modal loop of its own).
    TDrawingsForm* OpenEditor() {
        // Sets the global DrawingsForm the program itself reads, shown without exec, so the test
        // presses its buttons directly. CloseEditor deletes it and sets the global back to null,
        // so each OpenEditor needs its CloseEditor before the next one.
        DrawingsForm = new TDrawingsForm(frmMaim);
        DrawingsForm->show();
        return DrawingsForm;
    }
    void CloseEditor() {
        delete DrawingsForm;
        DrawingsForm = nullptr;
    }

    // Runs a main-menu item as the user does, so that an item without its command fails the test.
    void TriggerMenuItem(const char* name) const {
        // The item is found by object name and triggered, so a missing action fails the test
        // instead of being skipped; ASSERT_NE returns from this void helper.
        QAction* item = frmMaim->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    void SaveDialogPicture(QWidget* dialog, const char* name) const {
        // TICKETS_SCREENSHOT_DIR is a build-time path; the folder is made on first use, and each
        // picture is saved as <name>.png inside it.
        fs::create_directories(TICKETS_SCREENSHOT_DIR);
        dialog->grab().save(
            QString::fromStdString(std::string(TICKETS_SCREENSHOT_DIR) + "/" + name + ".png"));
    }

    QStringList MessageTexts() const {
        QStringList texts;
        // Only the texts, joined by callers into a readable failure message.
        for (const auto& m : dialogs_.messages) texts << m.text;
        return texts;
    }

    std::map<std::type_index, std::function<void(QDialog*)>> handlers_;
};

int CheckedFilterCount() {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    EXPECT_TRUE(query.exec(QStringLiteral("select count(*) from Filters where Checked = '1'")));
    // -1 when the count query returns no row, so a failed query never passes for a real count.
    return query.next() ? query.value(0).toInt() : -1;
}

void SetAllFiltersChecked(bool checked) {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    query.prepare(QStringLiteral("update Filters set Checked = ?"));
    // Checked holds the text '1' or '0', and the same value is written to every row of Filters.
    query.addBindValue(checked ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_TRUE(query.exec());
}

void ChooseLottery(TLotteryForm* form, const QString& state, const QString& name) {
    // ComboBoxStateChange is called after the index is set. The loop then visits every record of
    // QueLottery and makes current each one whose field 2 equals `name`, so the last match wins,
    // and with no match the form's current record is left as it was.
    form->ComboBoxState->setCurrentIndex(form->ComboBoxState->findText(state));
    form->ComboBoxStateChange();
    for (int recNo = 1; recNo <= DataMod->QueLottery.RecordCount(); ++recNo) {
        DataMod->QueLottery.SetRecNo(recNo);
        if (DataMod->QueLottery.Field(2) == name) form->SetCurrentRecNo(recNo);
    }
}

TEST_F(LotteryTest, ChoosingALotterySwitchesFolderFiltersAndDrawingList) {
    // New York's history holds three drawings, the last being 1/4/2006 6 7 8 9, so after the
    // switch the list shows 3 items with that date current and those numbers as the last drawn.
    WriteFile("Drawings/New_York_Midday_Pick-4.dat",
              "1/2/2006 1 0 7 4\r\n1/3/2006 5 5 5 5\r\n1/4/2006 6 7 8 9\r\n");
    TfrmMaim* w = Start();
    QComboBox* drawingList = w->RzPanel4->ComboDrawndata;
    const int delawareDrawings = drawingList->count();
    // Every Delaware filter is checked now, so the count after switching back shows whether
    // Delaware's filter data was kept.
    SetAllFiltersChecked(true);
    const int delawareChecked = CheckedFilterCount();
    ASSERT_GT(delawareChecked, 0);

    OnModal<TLotteryForm>([&](TLotteryForm* form) {
        // The first time the dialog opens there is no saved choice, so the group shows "United
        // States".
        EXPECT_EQ(form->ComboGroups->currentText().toStdString(), "United States") << "no saved choice yet";
        SaveDialogPicture(form, "select_lottery");
        ChooseLottery(form, QStringLiteral("New York"), QStringLiteral("New York Midday Pick-4"));
        form->RzBitBtn2->click();
    });
    // MnuWelcome opens the lottery selection dialog, which the handler above answers.
    TriggerMenuItem("MnuWelcome");
    EXPECT_EQ(g_sLotteryName, "New York Midday Pick-4");
    EXPECT_EQ(g_sLotteryDir, AppDir() + "New York Midday Pick-4/");
    EXPECT_TRUE(fs::is_directory(g_sLotteryDir));
    EXPECT_TRUE(fs::exists(AppDir() + "Delaware Midday Pick-4/Filters_Data.mdb"))
        << "the left lottery keeps its filters";
    EXPECT_EQ(drawingList->count(), 3);
    EXPECT_EQ(drawingList->currentText().toStdString(), "1/4/2006");
    EXPECT_EQ(g_vLastDrawnNumbers, (std::vector<int>{6, 7, 8, 9}));
    IniFile settings(AppDir() + "Lottery_Set.ini");
    // The saved file name has underscores where the lottery name has blanks.
    EXPECT_EQ(settings.ReadString("PlayLottery", "LotteryFile", ""), "New_York_Midday_Pick-4.dat");
    // New York is not the first state in the list, so a saved state of "0" would mean the choice
    // was not stored.
    EXPECT_NE(settings.ReadString("SelectForm", "State", "0"), "0") << "New York is not the first state";

    // Filters are unchecked while New York is current, so only New York's data changes and
    // Delaware's count must come back as it was.
    SetAllFiltersChecked(false);
    OnModal<TLotteryForm>([&](TLotteryForm* form) {
        EXPECT_EQ(form->ComboBoxState->currentText().toStdString(), "New York")
            << "the last choice is restored";
        // The form's current record number is applied to the query, so field 2 reads the lottery
        // the dialog restored.
        DataMod->QueLottery.SetRecNo(form->CurrentRecNo());
        EXPECT_EQ(DataMod->QueLottery.Field(2).toStdString(), "New York Midday Pick-4");
        ChooseLottery(form, QStringLiteral("Delaware"), QStringLiteral("Delaware Midday Pick-4"));
        form->RzBitBtn2->click();
    });
    TriggerMenuItem("MnuWelcome");
    EXPECT_EQ(g_sLotteryName, "Delaware Midday Pick-4");
    EXPECT_EQ(CheckedFilterCount(), delawareChecked) << "Delaware's saved filters are back";
    EXPECT_EQ(drawingList->count(), delawareDrawings);
}

int ValidationRowCount() {
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    // -1 when the count query returns no row.
    EXPECT_TRUE(query.exec(QStringLiteral("select count(*) from Validation")));
    return query.next() ? query.value(0).toInt() : -1;
}

// A lottery without a drawing file shows no drawing of the lottery left behind, and its
// "Same Last Drawing" numbers and back-test rows are empty too.
TEST_F(LotteryTest, ALotteryWithoutDrawingsShowsNothingOfThePreviousOne) {
    TfrmMaim* w = StartWithHistory();
    // kHistory's last drawing is 1/9/2006 9 9 0 1, which is read as the last drawn numbers.
    ASSERT_EQ(g_vLastDrawnNumbers, (std::vector<int>{9, 9, 0, 1}));
    // One back-test row is written, so an empty table afterwards shows the switch cleared it.
    DataMod->WriteValidationRows(4, {{"1/9/2006", "9 9 0 1", "1", "2", "3", "4", "XXXX", "0"}});
    ASSERT_EQ(ValidationRowCount(), 1);
    // The new lottery has no drawing file, so the window must show nothing rather than Delaware's
    // drawings.
    ASSERT_FALSE(fs::exists(folder_ / "Drawings/New_York_Midday_Pick-4.dat"));

    OnModal<TLotteryForm>([&](TLotteryForm* form) {
        ChooseLottery(form, QStringLiteral("New York"), QStringLiteral("New York Midday Pick-4"));
        form->RzBitBtn2->click();
    });
    TriggerMenuItem("MnuWelcome");
    ASSERT_EQ(g_sLotteryName, "New York Midday Pick-4");
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->count(), 0);
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->currentText(), QString());
    EXPECT_TRUE(g_vLastDrawnNumbers.empty());
    EXPECT_EQ(ValidationRowCount(), 0);
}

// The commands that change the drawings under the statistics window close it before their dialog.
TEST_F(LotteryTest, DrawingCommandsCloseTheStatisticsWindowFirst) {
    TfrmMaim* w = StartWithHistory();
    // Each command is tried with the statistics window freshly opened on page 7.
    for (const char* item : {"MnuWelcome", "EditDraings", "DrawingsUpdate2"}) {
        SCOPED_TRACE(item);
        ShowStatisticsPage(w, 7);
        ASSERT_NE(statisticForm, nullptr);
        bool statisticsGone = false;
        // This replaces the handler SetUp installed, so OnModal handlers do not run here. The
        // state is read at the moment the command's dialog appears, which proves the statistics
        // window closed before the dialog opened, not after it.
        dialogs_.onModal = [&](QDialog* dialog) {
            statisticsGone = statisticForm == nullptr && !g_bStatisticFormOpen &&
                             w->findChildren<TstatisticForm*>().isEmpty();
            dialog->reject();
            return dialog->result();
        };
        TriggerMenuItem(item);
        EXPECT_TRUE(statisticsGone);
    }
}

TEST_F(LotteryTest, NewLotteryNamesAreCheckedBeforeARowIsAdded) {
    Start();
    // The last two names are refused with a message whose text is not checked here; for those, the
    // test only asks that one message appears and the dialog stays open.
    const struct {
        const char* name;
        QString typed;
        std::string message;
    } refused[] = {
        {"Empty", QString(), "Lottery Name is empty!"},
        {"OnlyBlanks", QStringLiteral("   "), "Lottery Name is empty!"},
        {"Duplicate", QStringLiteral("Delaware Midday Pick-4"), "Lottery Name already exist!"},
        {"DuplicateWithBlanks", QStringLiteral(" Delaware Midday Pick-4 "), "Lottery Name already exist!"},
        {"PathSeparator", QStringLiteral("../Data"), ""},
        {"Colon", QStringLiteral("C:Daily"), ""},
    };
    // Runs nested inside the selection dialog's handler below, when that handler presses
    // RzBitBtn1.
    OnModal<TNewLotteryForm>([&](TNewLotteryForm* form) {
        SaveDialogPicture(form, "new_lottery");
        // The new-lottery dialog shows the state label that the selection dialog uses.
        EXPECT_EQ(form->Label1->text().toStdString(), "State:") << "the selection dialog's label";
        EXPECT_EQ(form->ComboGroups->count(), 3);
        for (const auto& r : refused) {
            SCOPED_TRACE(r.name);
            dialogs_.messages.clear();
            form->Edit1->setText(r.typed);
            form->RzBitBtn2->click();
            // One message for each refused name, and the dialog stays open so the user can type
            // again.
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            if (!r.message.empty()) {
                EXPECT_EQ(dialogs_.messages[0].text.toStdString(), r.message);
            }
            EXPECT_TRUE(form->isVisible());
        }
        form->RzComboBox3->setCurrentText(QStringLiteral("4"));
        // The leading blank is kept in the stored name, while " Delaware Midday Pick-4 " was
        // judged after trimming; the query below finds the row under the name with its blank.
        form->Edit1->setText(QStringLiteral(" River Daily"));
        form->RzBitBtn2->click();
        EXPECT_FALSE(form->isVisible());
    });
    int rowsBefore = 0;
    QString currentBefore;
    OnModal<TLotteryForm>([&](TLotteryForm* form) {
        // The row current before the add must still be current afterwards.
        ChooseLottery(form, QStringLiteral("Delaware"), QStringLiteral("Delaware Evening Pick-3"));
        rowsBefore = DataMod->QueLottery.RecordCount();
        const int recNo = form->CurrentRecNo();
        form->RzBitBtn1->click();
        EXPECT_EQ(DataMod->QueLottery.RecordCount(), rowsBefore + 1) << "the new lottery is listed";
        EXPECT_EQ(form->CurrentRecNo(), recNo) << "the row that was current stays current";
    });
    TriggerMenuItem("MnuWelcome");
    QSqlQuery query(QSqlDatabase::database(TDataMod::daConnect));
    ASSERT_TRUE(query.exec(
        QStringLiteral("select Groups, Country_State, \"From\", \"Match\", Bouns, Lottery_File from lottery "
                       "where Lottery_Name = ' River Daily'")));
    ASSERT_TRUE(query.next());
    for (int column = 0; column < 6; ++column) {
        const char* expected[] = {"United States", "Delaware", "9", "4", "0", " River Daily49.dat"};
        EXPECT_EQ(query.value(column).toString(), QString::fromUtf8(expected[column]));
    }
    // The name was stored once only.
    EXPECT_FALSE(query.next());
}

TEST_F(LotteryTest, EditorCommandsRewriteTheHistoryAndListIt) {
    const QDate today(2031, 2, 3);
    // The clock stops on 2031-02-03, so each add dialog must open on that day, which addOn checks
    // before it sets its own date.
    platform::StopClockForTests(today);
    // Registers the answer to the next add or insert dialog: check its title and starting date,
    // set the date and numbers, press OK.
    const auto addOn = [this, today](int year, int month, int day, const QString& numbers) {
        OnModal<TAddInsertForm>([=](TAddInsertForm* form) {
            EXPECT_EQ(form->windowTitle().toStdString(), "Insert Drawings");
            EXPECT_EQ(form->RzDateTimePicker1->date(), today);
            form->RzDateTimePicker1->setDate(QDate(year, month, day));
            form->RzEdit1->setText(numbers);
            form->RzBitBtn2->click();
        });
    };
    // Per case: the row selected before the command (-1 for none), the command, the file
    // afterwards, the edit box afterwards, and the editor's DrawingsChanged flag.
    const struct {
        const char* name;
        int selected;
        std::function<void(TDrawingsForm*)> command;
        std::string file;
        std::string editBox;
        bool changed;
    } cases[] = {
        {"ModifyWritesTheTrimmedEditBox", 1,
         [](TDrawingsForm* f) {
             // Modify writes the edit box trimmed of blanks; in this case DrawingsChanged stays
             // false.
             f->RzEdit1->setText(QStringLiteral("  1/5/2006 8 8 8 8 "));
             f->RzBitBtn1->click();
         },
         "1/2/2006 1 0 7 4\r\n1/5/2006 8 8 8 8\r\n1/6/2006 3 4 5 6\r\n1/9/2006 9 9 0 1\r\n",
         "1/5/2006 8 8 8 8", false},
        {"DeleteAnsweredYes", 1,
         [this](TDrawingsForm* f) {
             // After a Yes, the line that moves up into row 1 (1/6/2006) fills the edit box.
             dialogs_.answers.push_back(Answer::Yes);
             f->RzBitBtn4->click();
         },
         "1/2/2006 1 0 7 4\r\n1/6/2006 3 4 5 6\r\n1/9/2006 9 9 0 1\r\n", "1/6/2006 3 4 5 6", true},
        {"DeleteAnsweredNo", 1,
         [this](TDrawingsForm* f) {
             dialogs_.answers.push_back(Answer::No);
             f->RzBitBtn4->click();
         },
         kHistory, "1/4/2006 2 2 2 2", false},
        {"DeleteLastLine", 3,
         [this](TDrawingsForm* f) {
             // Deleting the last row leaves the new last line (1/6/2006) in the edit box.
             dialogs_.answers.push_back(Answer::Yes);
             f->RzBitBtn4->click();
         },
         "1/2/2006 1 0 7 4\r\n1/4/2006 2 2 2 2\r\n1/6/2006 3 4 5 6\r\n", "1/6/2006 3 4 5 6", true},
        {"AddAppendsWithTheDateOfThePicker", 1,
         [&](TDrawingsForm* f) {
             // The added line goes to the end of the file even though its date, 1/3/2006, comes
             // before later lines; the edit box keeps the selected row's line.
             addOn(2006, 1, 3, QStringLiteral(" 1 0 7 3 "));
             f->RzBitBtn2->click();
         },
         kHistory + "1/3/2006 1 0 7 3\r\n", "1/4/2006 2 2 2 2", true},
        {"InsertBeforeTheSelectedLine", 2,
         [&](TDrawingsForm* f) {
             // Insert puts the new line before selected row 2 and shows it in the edit box.
             addOn(2006, 1, 5, QStringLiteral("5 5 5 5"));
             f->RzBitBtn7->click();
         },
         "1/2/2006 1 0 7 4\r\n1/4/2006 2 2 2 2\r\n1/5/2006 5 5 5 5\r\n1/6/2006 3 4 5 6\r\n1/9/2006 9 9 0 "
         "1\r\n",
         "1/5/2006 5 5 5 5", true},
        {"InsertWithoutSelectionWritesNothing", -1,
         [&](TDrawingsForm* f) {
             addOn(2006, 1, 5, QStringLiteral("5 5 5 5"));
             f->RzBitBtn7->click();
         },
         kHistory, "1/9/2006 9 9 0 1", true},
    };
    StartWithHistory();
    // Each case rewrites the file and opens a fresh editor, which reads the file as it opens, so
    // the cases do not depend on each other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kDrawings, kHistory);
        TDrawingsForm* form = OpenEditor();
        EXPECT_EQ(Items(form->drawsListBox), kHistoryItems);
        // Setting the current row to -1 clears the selection without a click.
        if (c.selected >= 0)
            user_input::ClickRow(form->drawsListBox, c.selected);
        else
            form->drawsListBox->setCurrentRow(-1);
        c.command(form);
        EXPECT_EQ(ReadFile(kDrawings), c.file);
        EXPECT_EQ(form->RzEdit1->text().toStdString(), c.editBox);
        EXPECT_EQ(form->DrawingsChanged, c.changed);
        // The total is the number of lines in the expected file, as 3 after a delete.
        EXPECT_EQ(form->totalLabel->text(),
                  QStringLiteral("Total Drawings: %1.").arg(std::count(c.file.begin(), c.file.end(), '\n')));
        CloseEditor();
    }
}

// The lottery is a Pick 4 game with one bonus number: every command checks its new line by the
// rule that import and download use, before the file is read or written.
TEST_F(LotteryTest, ModifyAddAndInsertRefuseALineThatIsNoDrawing) {
    enum Command { Modify, Add, Insert };
    const struct {
        const char* name;
        Command command;
        // Add and Insert take their date from the dialog's picker, set to 1/5/2006 below, so every
        // good case writes "1/5/2006 8 8 8 8 12".
        const char* text;  // Modify: the edit box; Add and Insert: the dialog's numbers
        bool good;
    } cases[] = {
        {"ModifyEmpty", Modify, "", false},
        {"ModifyBlanks", Modify, "   ", false},
        {"ModifyLetters", Modify, "abc", false},
        {"ModifyDateOnly", Modify, "1/5/2006", false},
        {"ModifyNoDate", Modify, "Friday 8 8 8 8", false},
        {"ModifyImpossibleDate", Modify, "13/5/2006 8 8 8 8", false},
        {"ModifyTooFewNumbers", Modify, "1/5/2006 8 8 8", false},
        {"ModifyTooManyNumbers", Modify, "1/5/2006 8 8 8 8 1 2", false},
        {"ModifyLetterAmongDigits", Modify, "1/5/2006 8 8 x 8", false},
        {"ModifyGood", Modify, " 1/5/2006 8 8 8 8 12 ", true},
        {"AddBlanks", Add, "   ", false},
        {"AddLetters", Add, "abc", false},
        {"AddTooFewNumbers", Add, "8 8 8", false},
        {"AddTwoDigitNumber", Add, "8 18 8 8", false},
        {"AddDoubleBlank", Add, "8  8 8 8", false},
        {"AddGood", Add, "8 8 8 8 12", true},
        {"InsertBlanks", Insert, "   ", false},
        {"InsertLetters", Insert, "abc", false},
        {"InsertTooFewNumbers", Insert, "8 8 8", false},
        {"InsertRange", Insert, "0-9 8 8 8", false},
        {"InsertGood", Insert, "8 8 8 8 12", true},
    };
    StartWithHistory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kDrawings, kHistory);
        dialogs_.messages.clear();
        TDrawingsForm* form = OpenEditor();
        user_input::ClickRow(form->drawsListBox, 1);
        // Registered in every case but only runs for Add and Insert, since Modify opens no dialog.
        OnModal<TAddInsertForm>([&](TAddInsertForm* dialog) {
            dialog->RzDateTimePicker1->setDate(QDate(2006, 1, 5));
            dialog->RzEdit1->setText(QString::fromUtf8(c.text));
            dialog->RzBitBtn2->click();
        });
        if (c.command == Modify) form->RzEdit1->setText(QString::fromUtf8(c.text));
        (c.command == Modify ? form->RzBitBtn1
         : c.command == Add  ? form->RzBitBtn2
                             : form->RzBitBtn7)
            ->click();
        if (c.good) {
            EXPECT_TRUE(dialogs_.messages.empty());
            // Four single digits plus one bonus number of two digits are accepted, and Modify's
            // blanks around the line are trimmed before writing.
            EXPECT_NE(ReadFile(kDrawings).find("1/5/2006 8 8 8 8 12\r\n"), std::string::npos);
        } else {
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral(" is not a drawing line: ")))
                << dialogs_.messages[0].text.toStdString();
            EXPECT_TRUE(
                dialogs_.messages[0].text.endsWith(QStringLiteral("\nThe drawings were not changed.")));
            // A refused line leaves the file, the list and the changed flag untouched.
            EXPECT_EQ(ReadFile(kDrawings), kHistory);
            EXPECT_EQ(Items(form->drawsListBox), kHistoryItems);
            EXPECT_FALSE(form->DrawingsChanged);
        }
        CloseEditor();
    }
    // The empty edit box named in the report: the message says why, and the drawing stays.
    WriteFile(kDrawings, kHistory);
    dialogs_.messages.clear();
    TDrawingsForm* form = OpenEditor();
    // The edit box is empty and no row is clicked first.
    form->RzEdit1->clear();
    form->RzBitBtn1->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(),
              "\"\" is not a drawing line: the line is empty.\nThe drawings were not changed.");
    EXPECT_EQ(dialogs_.messages[0].caption.toStdString(), "Information");
    CloseEditor();
}

// A date that is no day of the calendar is refused wherever a drawing line enters or is read.
TEST_F(LotteryTest, DrawingKeysMustBeCalendarDates) {
    const struct {
        const char* key;
        bool real;
    } keys[] = {
        {"2/30/2025", false}, {"4/31/2025", false}, {"2/29/2025", false}, {"2-30-2025", false},
        {"4-31-2025", false}, {"2-29-2025", false}, {"2/29/1900", false}, {"2/29/2024", true},
        {"2-29-2024", true},  {"2/29/2000", true},
    };
    StartWithHistory();
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        const std::string line = std::string(k.key) + " 8 8 8 8";
        const std::string problem = "'" + std::string(k.key) + "' is not a date";

        WriteFile(kDrawings, kHistory);
        dialogs_.messages.clear();
        TDrawingsForm* form = OpenEditor();
        user_input::ClickRow(form->drawsListBox, 1);
        form->RzEdit1->clear();
        // Typed key by key as a user would, rather than set with setText.
        QTest::keyClicks(form->RzEdit1, QString::fromStdString(line));
        user_input::Click(form->RzBitBtn1);
        if (k.real) {
            EXPECT_TRUE(dialogs_.messages.empty());
            EXPECT_NE(ReadFile(kDrawings).find(line + "\r\n"), std::string::npos);
        } else {
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_EQ(
                dialogs_.messages[0].text.toStdString(),
                "\"" + line + "\" is not a drawing line: " + problem + ".\nThe drawings were not changed.");
            EXPECT_EQ(ReadFile(kDrawings), kHistory);
        }
        if (k.real) {
            // The picker holds real days only: Add writes the date in its own form.
            const QDate date =
                QDate::fromString(QString::fromLatin1(k.key).replace(QLatin1Char('-'), QLatin1Char('/')),
                                  QStringLiteral("M/d/yyyy"));
            OnModal<TAddInsertForm>([date](TAddInsertForm* dialog) {
                dialog->RzDateTimePicker1->setDate(date);
                QTest::keyClicks(dialog->RzEdit1, QStringLiteral("1 2 3 4"));
                user_input::Click(dialog->RzBitBtn2);
            });
            dialogs_.messages.clear();
            user_input::Click(form->RzBitBtn2);
            EXPECT_TRUE(dialogs_.messages.empty());
            EXPECT_TRUE(ReadFile(kDrawings).ends_with(
                date.toString(QStringLiteral("M/d/yyyy")).toStdString() + " 1 2 3 4\r\n"));
        }

        WriteFile(kDrawings, kHistory);
        WriteFile("import.Txt", "1/2/2007 1 2 3 4\r\n" + line + "\r\n");
        dialogs_.messages.clear();
        dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "import.Txt"));
        user_input::Click(form->RzBitBtn6);
        if (k.real) {
            EXPECT_TRUE(dialogs_.messages.empty());
            EXPECT_EQ(ReadFile(kDrawings), "1/2/2007 1 2 3 4\r\n" + line + "\r\n");
        } else {
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_EQ(
                dialogs_.messages[0].text.toStdString(),
                "Line 2 of " + AppDir() + "import.Txt: " + problem + ".\nThe drawings were not changed.");
            EXPECT_EQ(ReadFile(kDrawings), kHistory);
        }
        // The editor is closed before the history is written and read directly below.
        CloseEditor();

        WriteFile(kDrawings, kHistory + line + "\r\n");
        const fs::path history = folder_ / kDrawings;
        try {
            // If a bad key is read without an exception, EXPECT_TRUE(k.real) fails; if a real key
            // throws, EXPECT_FALSE(k.real) in the catch fails.
            EXPECT_EQ(ReadDrawingRecords(history, {4, 1})->size(), 5u);
            EXPECT_TRUE(k.real);
        } catch (const Exception& e) {
            EXPECT_FALSE(k.real);
            EXPECT_EQ(std::string(e.what()), "Line 5 of " + history.string() + ": " + problem + ".");
        }
    }
}

// Every command over the drawings refuses this history; the editor lists it whole, names its
// first bad line, and mends it line by line.
TEST_F(LotteryTest, EditorListsBadLinesSoTheyCanBeMended) {
    const std::string range = "1/5/2006 1 2 3 1-89220";
    const std::string noDate = "Friday 3 4 5 6";
    const std::string history =
        "1/2/2006 1 0 7 4\r\n1/4/2006 2 2 2 2\r\n" + range + "\r\n" + noDate + "\r\n1/9/2006 9 9 0 1\r\n";
    StartWithHistory(history);
    const std::string file = AppDir() + kDrawings;
    TDrawingsForm* form = OpenEditor();
    QCoreApplication::processEvents();  // the label's new text lays the dialog out again
    SaveDialogPicture(form, "edit_drawings_bad_line");
    // The editor lists the bad lines raw, without a weekday prefix, and its label names the first
    // bad line instead of the total.
    EXPECT_EQ(Items(form->drawsListBox), (std::vector<std::string>{kHistoryItems[0], kHistoryItems[1], range,
                                                                   noDate, kHistoryItems[3]}));
    EXPECT_EQ(form->OpenedDrawingCount, 5);
    EXPECT_EQ(form->totalLabel->text().toStdString(), "Line 3 of " + file + ": '1-89220' is not a digit.");
    // Weekdays come only from the good lines: 1/2 and 1/9 are Mondays and 1/4 is a Wednesday.
    EXPECT_EQ(form->WeekDayNames, (std::set<std::string>{"Monday", "Wednesday"}));

    // Split refuses the history as every other command does.
    dialogs_.messages.clear();
    OnModal<TSplitForm>([this](TSplitForm* split) {
        split->SplitRzComboBox->setCurrentText(QStringLiteral("Monday"));
        dialogs_.answers.push_back(Answer::Yes);
        split->RzBitBtn2->click();
    });
    user_input::Click(form->splitRzBitBtn1);
    // The first message is the Yes/No question answered in the split handler; the second is the
    // refusal, and the file stays as it was.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[1].text.toStdString(), "Line 3 of " + file + ": '1-89220' is not a digit.");
    EXPECT_EQ(ReadFile(kDrawings), history);

    // A bad text does not replace the bad line; a drawing does.
    user_input::ClickRow(form->drawsListBox, 2);
    EXPECT_EQ(form->RzEdit1->text().toStdString(), range);
    dialogs_.messages.clear();
    form->RzEdit1->clear();
    QTest::keyClicks(form->RzEdit1, QStringLiteral("1/5/2006 1 2 3 45"));
    user_input::Click(form->RzBitBtn1);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(ReadFile(kDrawings), history);
    form->RzEdit1->clear();
    QTest::keyClicks(form->RzEdit1, QStringLiteral("1/5/2006 1 2 3 4"));
    user_input::Click(form->RzBitBtn1);
    EXPECT_EQ(form->drawsListBox->item(2)->text().toStdString(), "Thursday 1/5/2006 - 1 2 3 4");
    EXPECT_EQ(form->totalLabel->text().toStdString(), "Line 4 of " + file + ": 'Friday' is not a date.");

    user_input::ClickRow(form->drawsListBox, 3);
    dialogs_.answers.push_back(Answer::Yes);
    user_input::Click(form->RzBitBtn4);
    EXPECT_EQ(ReadFile(kDrawings),
              "1/2/2006 1 0 7 4\r\n1/4/2006 2 2 2 2\r\n1/5/2006 1 2 3 4\r\n1/9/2006 9 9 0 1\r\n");
    EXPECT_EQ(form->totalLabel->text().toStdString(), "Total Drawings: 4.");
    EXPECT_EQ(form->drawsListBox->count(), 4);
    CloseEditor();
}

// Every item the list shows lies whole between the top and the bottom of its view.
void ExpectItemsInViewWhole(const QListWidget* list) {
    const QRect view = list->viewport()->rect();
    int shown = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        // Items wholly above or below the view are skipped; every item at least partly in view
        // must lie wholly inside it.
        if (item.bottom() < view.top() || item.top() > view.bottom()) continue;
        ++shown;
        EXPECT_TRUE(item.top() >= view.top() && item.bottom() <= view.bottom())
            << "row " << row << " spans " << item.top() << ".." << item.bottom() << " of a view 0.."
            << view.bottom();
    }
    // At least two items in view, so a list squeezed to one row or none does not pass.
    EXPECT_GT(shown, 1);
}

// A refused history's message sends the user to the editor: it opens on the first refused line,
// in view with its text in the edit box, so Modify mends it at once. The refused line's message
// takes room from the list, whose items still read whole at the start size and maximised.
TEST_F(LotteryTest, TheEditorOpensOnTheFirstRefusedLineOfALongHistory) {
    // A real history of more than 6000 drawings from the test data; index 3000 gets a letter and
    // index 5000 one number too few.
    std::vector<std::string> drawings = *LoadDrawingTexts(TestDataFile("NY_Win4_Midday.txt"));
    ASSERT_GT(drawings.size(), 6000u);
    const std::size_t bad = 3000;
    const std::string mended = drawings[bad];
    drawings[bad] = DrawingKey(mended) + " 1 2 x 4";
    drawings[5000] = DrawingKey(drawings[5000]) + " 1 2 3";
    std::string history;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        history += drawings[i] + "\n";
        if (i == 10) history += "\n";  // a blank line: file line 3002 is drawing 3001
    }
    StartWithHistory(history);
    // Starting the program already met the bad line and recorded a message, which is cleared here.
    dialogs_.messages.clear();  // the default conditions of the new lottery folder met the line
    bool opened = false;
    // Opened by the EditDraings menu item as a modal dialog, unlike the directly opened editor of
    // OpenEditor.
    OnModal<TDrawingsForm>([&](TDrawingsForm* form) {
        opened = true;
        QListWidget* list = form->drawsListBox;
        QCoreApplication::processEvents();  // the refused line's message lays the dialog out again
        EXPECT_EQ(form->totalLabel->text().toStdString(),
                  "Line 3002 of " + AppDir() + kDrawings + ": 'x' is not a digit.");
        // The list counts drawings rather than file lines, so the blank line does not shift the
        // current row, which is index 3000.
        ASSERT_EQ(list->currentRow(), static_cast<int>(bad));
        EXPECT_EQ(form->RzEdit1->text().toStdString(), drawings[bad]);
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
        ExpectItemsInViewWhole(list);
        SaveDialogPicture(form, "edit_drawings_refused_line");
        form->showMaximized();
        QCoreApplication::processEvents();
        ExpectItemsInViewWhole(list);
        SaveDialogPicture(form, "edit_drawings_refused_line_maximised");
        form->showNormal();
        QCoreApplication::processEvents();

        form->RzEdit1->clear();
        QTest::keyClicks(form->RzEdit1, QString::fromStdString(mended));
        user_input::Click(form->RzBitBtn1);
        // The blank line went with the rewrite.
        EXPECT_EQ(form->totalLabel->text().toStdString(), "Line 5001 of " + AppDir() + kDrawings +
                                                              ": expected 4 digits and at most 1 bonus "
                                                              "numbers after the date.");
        // RzBitBtn3 closes the editor, ending the modal run started by the menu item.
        user_input::Click(form->RzBitBtn3);
    });
    TriggerMenuItem("EditDraings");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(dialogs_.messages.empty()) << MessageTexts().join(QLatin1Char('\n')).toStdString();
    drawings[bad] = mended;
    const std::string written = ReadFile(kDrawings), expected = FileText(drawings);
    // The whole file is compared; on a difference, up to 40 characters from the first differing
    // place are shown. The file read with LF endings is written back with CRLF, as FileText builds
    // it.
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_TRUE(written == expected) << "the file differs at \""
                                     << std::string(differ.first, std::min(differ.first + 40, written.end()))
                                     << "\"";
}

// The add and insert dialog opens with the focus in "Drawn Numbers:", so the numbers typed at
// once and Enter make the drawing, dated today.
TEST_F(LotteryTest, TheAddDialogTakesTheNumbersTypedAtOnce) {
    platform::StopClockForTests(QDate(2026, 12, 28));
    const struct {
        const char* name;
        // A pointer to the editor's button member, so one loop presses either Add or Insert.
        QPushButton* TDrawingsForm::*button;
        std::string file;
    } cases[] = {
        {"Add", &TDrawingsForm::RzBitBtn2, kHistory + "12/28/2026 5 6 7 8\r\n"},
        {"Insert", &TDrawingsForm::RzBitBtn7,
         FileText({"1/2/2006 1 0 7 4", "12/28/2026 5 6 7 8", "1/4/2006 2 2 2 2", "1/6/2006 3 4 5 6",
                   "1/9/2006 9 9 0 1"})},
    };
    StartWithHistory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kDrawings, kHistory);
        TDrawingsForm* form = OpenEditor();
        user_input::ClickRow(form->drawsListBox, 1);
        QString shownDate;
        OnModal<TAddInsertForm>([&](TAddInsertForm* dialog) {
            shownDate = dialog->RzDateTimePicker1->text();
            // The widget with focus when the dialog opens takes the typed numbers, and Enter
            // confirms the dialog.
            QWidget* typing = dialog->focusWidget();
            ASSERT_NE(typing, nullptr);
            QTest::keyClicks(typing, QStringLiteral("5 6 7 8"));
            SaveDialogPicture(dialog, "add_drawing_typed");
            dialog->showMaximized();
            QCoreApplication::processEvents();
            SaveDialogPicture(dialog, "add_drawing_typed_maximised");
            QTest::keyClick(typing, Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible()) << "Enter adds the drawing";
        });
        user_input::Click(form->*c.button);
        // The field shows today's stopped date in M/d/yyyy form.
        EXPECT_EQ(shownDate, QStringLiteral("12/28/2026"));
        EXPECT_EQ(ReadFile(kDrawings), c.file);
        CloseEditor();
    }
}

// A mouse click on part `part` (0 the month, 1 the day, 2 the year) of the date `field` shows,
// after the part's first character.
void ClickDatePart(QLineEdit* field, int part) {
    int first = 0;
    // first is the index after the part-th '/': for "12/28/2026", part 1 gives 3 and part 2 gives
    // 6.
    for (int p = 0; p < part; ++p)
        first = static_cast<int>(field->text().indexOf(QLatin1Char('/'), first)) + 1;
    const int y = field->height() / 2;
    int x = 0;
    while (x < field->width() && field->cursorPositionAt(QPoint(x, y)) <= first) ++x;
    user_input::Click(field, QPoint(x, y));
    ASSERT_EQ(field->cursorPosition(), first + 1);
}

// The ways to the date field from "Drawn Numbers:", where the dialog opens.
const struct {
    const char* name;
    std::function<void(TAddInsertForm*)> reach;
} kWaysToTheDate[] = {
    {"Shift+Tab from the numbers",
     [](TAddInsertForm* d) { QTest::keyClick(d->RzEdit1, Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"a click on the month", [](TAddInsertForm* d) { ClickDatePart(d->RzDateTimePicker1, 0); }},
    {"a click on the day", [](TAddInsertForm* d) { ClickDatePart(d->RzDateTimePicker1, 1); }},
    {"a click on the year", [](TAddInsertForm* d) { ClickDatePart(d->RzDateTimePicker1, 2); }},
};

// The dialog made ready for a date typed by hand: the numbers typed, the focus in the date field
// by `way`.
void TypeNumbersAndReachTheDate(TAddInsertForm* dialog, const std::function<void(TAddInsertForm*)>& way) {
    dialog->activateWindow();
    // Waits until the dialog is the active window, so focus and key clicks reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_EQ(dialog->focusWidget(), dialog->RzEdit1);
    QTest::keyClicks(dialog->RzEdit1, QStringLiteral("5 6 7 8"));
    way(dialog);
    ASSERT_EQ(dialog->focusWidget(), dialog->RzDateTimePicker1);
}

// A date typed into the date field replaces the whole date, whichever part the user came to:
// Shift+Tab from the numbers, or a click on the month, the day or the year. The field shows it
// as typed, and Enter adds the drawing with exactly that date.
TEST_F(LotteryTest, TheAddDialogWritesTheDateTypedWhole) {
    // Every typed date differs from the one the field opens with in every part.
    platform::StopClockForTests(QDate(2027, 12, 31));
    const char* const dates[] = {"6/23/2005", "12/1/2014", "3/14/2027", "10/13/1999"};
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    for (const auto& way : kWaysToTheDate) {
        for (const char* date : dates) {
            SCOPED_TRACE(std::string(way.name) + ", " + date);
            WriteFile(kDrawings, kHistory);
            QString shown;
            OnModal<TAddInsertForm>([&](TAddInsertForm* dialog) {
                TypeNumbersAndReachTheDate(dialog, way.reach);
                // Typed into whichever widget has focus, which TypeNumbersAndReachTheDate has
                // checked is the date field.
                QTest::keyClicks(dialog->focusWidget(), QString::fromLatin1(date));
                shown = dialog->RzDateTimePicker1->text();
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                EXPECT_FALSE(dialog->isVisible()) << "Enter adds the drawing";
            });
            user_input::Click(form->RzBitBtn2);
            EXPECT_EQ(shown.toStdString(), date);
            // The file gets the typed date exactly as typed.
            EXPECT_EQ(ReadFile(kDrawings), kHistory + date + " 5 6 7 8\r\n");
            EXPECT_TRUE(dialogs_.messages.empty());
        }
    }
    CloseEditor();
}

// The date field's button drops down a calendar; the day chosen there is the drawing's date.
TEST_F(LotteryTest, TheAddDialogTakesTheDayChosenInItsCalendar) {
    platform::StopClockForTests(QDate(2026, 12, 13));
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    OnModal<TAddInsertForm>([this](TAddInsertForm* dialog) {
        QTest::keyClicks(dialog->RzEdit1, QStringLiteral("5 6 7 8"));
        const auto buttons = dialog->RzDateTimePicker1->findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), 1);
        user_input::Click(buttons[0]);
        auto* calendar = dialog->RzDateTimePicker1->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar));
        SaveDialogPicture(calendar, "add_drawing_calendar");
        QWidget* days = calendar->findChild<QTableView*>();
        // Key_Left moves the calendar one day back, from 12/13 to 12/12, and Return chooses it and
        // closes the calendar.
        QTest::keyClick(days, Qt::Key_Left);
        QTest::keyClick(days, Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(dialog->RzDateTimePicker1->text(), QStringLiteral("12/12/2026"));
        user_input::Click(dialog->RzBitBtn2);
    });
    user_input::Click(form->RzBitBtn2);
    EXPECT_EQ(ReadFile(kDrawings), kHistory + "12/12/2026 5 6 7 8\r\n");
    CloseEditor();
}

// A date not typed whole, no day of the calendar, or after today is refused by a message over
// the dialog, which stays open with what was typed; nothing is written.
TEST_F(LotteryTest, TheAddDialogRefusesADateNotWholeOrToCome) {
    platform::StopClockForTests(QDate(2026, 12, 13));
    const std::string notADate = "\" is not a date: type the month, the day and the year, as 12/13/2026.";
    const std::string toCome = " is after today, 12/13/2026: a drawing is added once it is drawn.";
    const struct {
        const char* typed;
        std::string message;
    } cases[] = {
        {"6/23", "\"6/23" + notADate},         {"6/23/", "\"6/23/" + notADate},
        {"6/23/20", "\"6/23/20" + notADate},   {"2/30/2025", "\"2/30/2025" + notADate},
        {"12/14/2026", "12/14/2026" + toCome}, {"1/2/2027", "1/2/2027" + toCome},
    };
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs_.messages.clear();
        bool stayedOpen = false;
        QString kept;
        OnModal<TAddInsertForm>([&](TAddInsertForm* dialog) {
            // Every case reaches the date field by Shift+Tab from the numbers.
            TypeNumbersAndReachTheDate(dialog, kWaysToTheDate[0].reach);
            QTest::keyClicks(dialog->focusWidget(), QString::fromLatin1(c.typed));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            kept = dialog->RzDateTimePicker1->text();
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            // The message is owned by the add dialog, so it shows over it.
            EXPECT_EQ(dialogs_.messages[0].owner, dialog);
            // RzBitBtn3 closes the dialog without adding.
            user_input::Click(dialog->RzBitBtn3);
        });
        user_input::Click(form->RzBitBtn2);
        EXPECT_TRUE(stayedOpen);
        // The field keeps the typed text, so the user corrects it there.
        EXPECT_EQ(kept.toStdString(), c.typed);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text.toStdString(), c.message + "\nThe drawings were not changed.");
        EXPECT_EQ(dialogs_.messages[0].caption.toStdString(), "Information");
        EXPECT_EQ(ReadFile(kDrawings), kHistory);
        EXPECT_FALSE(form->DrawingsChanged);
    }
    CloseEditor();
}

TEST_F(LotteryTest, ClickNextAndPreviousShowFileLines) {
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    SaveDialogPicture(form, "edit_drawings");
    EXPECT_EQ(form->totalLabel->text().toStdString(), "Total Drawings: 4.");
    // The editor opens on the last line of the file.
    EXPECT_EQ(form->RzEdit1->text().toStdString(), "1/9/2006 9 9 0 1");
    user_input::ClickRow(form->drawsListBox, 0);
    EXPECT_EQ(form->RzEdit1->text().toStdString(), "1/2/2006 1 0 7 4") << "the file line, not the list item";
    // RzBitBtn9 steps to the next line and RzBitBtn8 to the previous one. Stepping back from row 0
    // leaves no row current, and stepping on from there selects row 0 again.
    form->RzBitBtn9->click();
    EXPECT_EQ(form->RzEdit1->text().toStdString(), "1/4/2006 2 2 2 2");
    form->RzBitBtn8->click();
    form->RzBitBtn8->click();
    EXPECT_EQ(form->drawsListBox->currentRow(), -1);
    form->RzBitBtn9->click();
    EXPECT_EQ(form->drawsListBox->currentRow(), 0);
    CloseEditor();
}

// However the highlight moves, the edit box shows its line, and a change typed there lands on
// that line alone, not on the line clicked before (still under the pointer).
TEST_F(LotteryTest, TheEditBoxFollowsTheHighlightMovedByKeyboard) {
    const std::vector<std::string> lines = {"1/2/2006 1 0 7 4", "1/4/2006 2 2 2 2", "1/6/2006 3 4 5 6",
                                            "1/9/2006 9 9 0 1"};
    // Each move starts from row 1. A typed "f" goes to the item starting with Friday, row 2, and
    // PageDown lands on the last of the four rows.
    const struct {
        const char* name;
        std::function<void(QListWidget*)> move;
        int row;
    } moves[] = {
        {"Down", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Down); }, 2},
        {"Up", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Up); }, 0},
        {"Home", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_Home); }, 0},
        {"End", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_End); }, 3},
        {"PageDown", [](QListWidget* l) { QTest::keyClick(l, Qt::Key_PageDown); }, 3},
        {"TypedLetter", [](QListWidget* l) { QTest::keyClicks(l, QStringLiteral("f")); }, 2},
    };
    StartWithHistory();
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        WriteFile(kDrawings, kHistory);
        TDrawingsForm* form = OpenEditor();
        user_input::ClickRow(form->drawsListBox, 1);
        m.move(form->drawsListBox);
        ASSERT_EQ(form->drawsListBox->currentRow(), m.row);
        EXPECT_EQ(form->RzEdit1->text().toStdString(), lines[static_cast<std::size_t>(m.row)]);
        const std::string changed = "1/31/2006 5 5 5 5";
        form->RzEdit1->clear();
        QTest::keyClicks(form->RzEdit1, QString::fromStdString(changed));
        // Modify writes to the highlighted row, not the row clicked before.
        user_input::Click(form->RzBitBtn1);
        std::vector<std::string> expected = lines;
        expected[static_cast<std::size_t>(m.row)] = changed;
        EXPECT_EQ(ReadFile(kDrawings), FileText(expected));
        CloseEditor();
    }
}

// A refused line keeps the add dialog open with what was typed, so the user corrects it there.
TEST_F(LotteryTest, TheAddDialogStaysOpenWithARefusedLine) {
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    bool stayedOpen = false;
    QString keptText;
    OnModal<TAddInsertForm>([&](TAddInsertForm* dialog) {
        dialog->RzDateTimePicker1->setDate(QDate(2006, 1, 10));
        // Three numbers are too few for this lottery, so the first OK is refused and the dialog
        // stays open; the second try with four numbers is written.
        QTest::keyClicks(dialog->RzEdit1, QStringLiteral("1 2 3"));
        user_input::Click(dialog->RzBitBtn2);
        stayedOpen = dialog->isVisible();
        keptText = dialog->RzEdit1->text();
        dialog->RzEdit1->clear();
        QTest::keyClicks(dialog->RzEdit1, QStringLiteral("1 2 3 4"));
        user_input::Click(dialog->RzBitBtn2);
    });
    user_input::Click(form->RzBitBtn2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(keptText, QStringLiteral("1 2 3"));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(
        dialogs_.messages[0].text.startsWith(QStringLiteral("\"1/10/2006 1 2 3\" is not a drawing line: ")))
        << dialogs_.messages[0].text.toStdString();
    // Only the accepted line reaches the file, with the date set in the picker.
    EXPECT_EQ(ReadFile(kDrawings), kHistory + "1/10/2006 1 2 3 4\r\n");
    CloseEditor();
}

TEST_F(LotteryTest, ClosingAfterAnAddRefreshesTheMainWindow) {
    TfrmMaim* w = StartWithHistory();
    ASSERT_EQ(w->RzPanel4->ComboDrawndata->count(), 4);
    OnModal<TAddInsertForm>([](TAddInsertForm* form) {
        form->RzDateTimePicker1->setDate(QDate(2006, 1, 10));
        form->RzEdit1->setText(QStringLiteral("4 3 2 1"));
        form->RzBitBtn2->click();
    });
    OnModal<TDrawingsForm>([](TDrawingsForm* form) {
        // Add runs the add dialog answered above, then RzBitBtn3 closes the editor.
        form->RzBitBtn2->click();
        form->RzBitBtn3->click();
    });
    TriggerMenuItem("EditDraings");
    // Closing the editor after the add refreshed the main window: five drawings, the new one
    // current, its numbers as the last drawn, and no editor left.
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->count(), 5);
    EXPECT_EQ(w->RzPanel4->ComboDrawndata->currentText().toStdString(), "1/10/2006");
    EXPECT_EQ(g_vLastDrawnNumbers, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(DrawingsForm, nullptr);
}

TEST_F(LotteryTest, ExportAsksBeforeReplacingAFile) {
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    const std::string target = AppDir() + "out.Txt";
    WriteFile("out.Txt", "old");
    const struct {
        const char* name;
        Answer answer;
        std::string content;
    } cases[] = {{"No", Answer::No, "old"}, {"Yes", Answer::Yes, kHistory}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        // The chosen name differs from the existing file only in the case of the extension, and
        // the question still appears.
        dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "out.TXT"));
        dialogs_.answers.push_back(c.answer);
        form->RzBitBtn5->click();
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text.toStdString(), "The file already exist, replace? ");
        EXPECT_EQ(dialogs_.messages[0].caption.toStdString(), "Replace?");
        EXPECT_EQ(ReadFile("out.Txt"), c.content);
    }
    // Choosing the drawing file itself writes a copy with ".Txt" added beside it.
    dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + kDrawings));
    form->RzBitBtn5->click();
    EXPECT_EQ(ReadFile(std::string(kDrawings) + ".Txt"), kHistory) << "beside the drawing file";
    CloseEditor();
}

TEST_F(LotteryTest, ImportTakesACheckedFileOnly) {
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    WriteFile("bad.Txt", "1/2/2007 1 2 3 4\r\n1/3/2007 1 2 3\r\n");
    dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "bad.Txt"));
    form->RzBitBtn6->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // A refused import names the line of the import file and leaves the history unchanged.
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(),
              "Line 2 of " + AppDir() + "bad.Txt" +
                  ": expected 4 digits and at most 1 bonus numbers after the date."
                  "\nThe drawings were not changed.");
    EXPECT_EQ(ReadFile(kDrawings), kHistory);
    EXPECT_FALSE(form->DrawingsChanged);

    WriteFile("good.Txt", "1/2/2007 1 2 3 4\n1/3/2007 5 6 7 8\n");
    dialogs_.fileNames.push_back(QString::fromStdString(AppDir() + "good.Txt"));
    form->RzBitBtn6->click();
    // The LF lines of the import file are written with CRLF, and the list shows them with
    // weekdays.
    EXPECT_EQ(ReadFile(kDrawings), "1/2/2007 1 2 3 4\r\n1/3/2007 5 6 7 8\r\n");
    EXPECT_EQ(Items(form->drawsListBox),
              (std::vector<std::string>{"Tuesday 1/2/2007 - 1 2 3 4", "Wednesday 1/3/2007 - 5 6 7 8"}));
    EXPECT_TRUE(form->DrawingsChanged);
    CloseEditor();
}

TEST_F(LotteryTest, SplitKeepsOneWeekdayAndRefusesAnEmptyResult) {
    StartWithHistory();
    TDrawingsForm* form = OpenEditor();
    OnModal<TSplitForm>([this](TSplitForm* split) {
        SaveDialogPicture(split, "split_drawings");
        // The opened history's weekdays are offered, Friday among them.
        EXPECT_EQ(split->SplitRzComboBox->count(), 3);
        EXPECT_EQ(split->SplitRzComboBox->currentText().toStdString(), "Friday");
        split->SplitRzComboBox->setCurrentText(QStringLiteral("Monday"));
        dialogs_.answers.push_back(Answer::No);
        split->RzBitBtn2->click();
        // No keeps the dialog open without writing; the Yes that follows keeps only the Monday
        // drawings.
        EXPECT_TRUE(split->isVisible()) << "No keeps the dialog open";
        dialogs_.answers.push_back(Answer::Yes);
        split->RzBitBtn2->click();
    });
    form->splitRzBitBtn1->click();
    EXPECT_EQ(ReadFile(kDrawings), "1/2/2006 1 0 7 4\r\n1/9/2006 9 9 0 1\r\n");
    EXPECT_EQ(Items(form->drawsListBox), (std::vector<std::string>{kHistoryItems[0], kHistoryItems[3]}));
    EXPECT_EQ(form->totalLabel->text().toStdString(), "Total Drawings: 2.");
    EXPECT_TRUE(form->DrawingsChanged);

    // Wednesday is still offered: it was met when the editor opened.
    dialogs_.messages.clear();
    OnModal<TSplitForm>([this](TSplitForm* split) {
        split->SplitRzComboBox->setCurrentText(QStringLiteral("Wednesday"));
        dialogs_.answers.push_back(Answer::Yes);
        split->RzBitBtn2->click();
    });
    form->splitRzBitBtn1->click();
    // The first message is the Yes/No question; the second refuses the split because no kept
    // drawing falls on a Wednesday.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[1].text.toStdString(),
              "No drawing falls on a Wednesday: the drawings were not changed.");
    EXPECT_EQ(ReadFile(kDrawings), "1/2/2006 1 0 7 4\r\n1/9/2006 9 9 0 1\r\n");
    CloseEditor();
}

// A one-reply HTTP server on 127.0.0.1 for the download: it answers every request with `response`,
// or never answers when that is empty.
class TinyHttpServer : public QObject {
public:
    explicit TinyHttpServer(QByteArray response) : response_(std::move(response)) {
        // Port 0 lets the system pick a free port, which Base reads back.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    // Reads build up across readyRead calls, and the reply goes out only once the
                    // request's headers have ended with a blank line. With an empty response
                    // nothing is sent, so the client must time out. request_ is shared by every
                    // connection.
                    if (!request_.contains("\r\n\r\n") || response_.isEmpty()) return;
                    socket->write(response_);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    bool Answers() const { return !response_.isEmpty(); }
    static QByteArray Ok(const std::string& body) {
        // Content-Length is the body's byte count, and Connection: close matches the disconnect
        // after the write.
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(static_cast<qsizetype>(body.size())) + "\r\n\r\n" +
               QByteArray::fromStdString(body);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
    const QByteArray& Request() const { return request_; }

private:
    QTcpServer server_;
    QByteArray response_;
    QByteArray request_;
};

const QString kConnectError = QStringLiteral(
    "Unable to connect to remote server!\n\n Please try again later or check your Internet, ISP, Firewall or "
    "Proxy Server settings.");
// Three drawings after kHistory's last date.
const std::string kThreeMore = "1/10/2006 1 1 1 1\r\n1/11/2006 2 2 2 2\r\n1/12/2006 3 3 3 3\r\n";

class DownloadTest : public LotteryTest {
protected:
    void PointAt(const TinyHttpServer& server) {
        // The current lottery's Current_Set.ini points the download at this server.
        IniFile(AppDir() + "Delaware Midday Pick-4/Current_Set.ini")
            .WriteString("LotteryParam", "DrawingsServer", server.Base());
    }
    // Presses "Update" and waits until the download closes the window. An answer is waited for
    // as long as the window itself waits; only a server that never answers gets a short time-out.
    void DownloadOnOpening(const TinyHttpServer& server) {
        OnModal<TupdateForm>([this, answers = server.Answers()](TupdateForm* form) {
            SaveDialogPicture(form, "drawings_update");
            // Only a server that never answers gets the short 500 ms time-out; an answered
            // download runs with the window's own time-out.
            if (!answers) form->TimeoutMs = 500;
            form->RzBitBtn1->click();
            EXPECT_TRUE(form->Label1->isVisible());
            // A 10 ms interval makes the window's timer run quickly.
            form->Timer1->setInterval(10);
            QEventLoop loop;
            QObject::connect(form, &QDialog::finished, &loop, &QEventLoop::quit);
            // Only a broken download meets this bound: the time-out ends every other one before it.
            QTimer::singleShot(form->TimeoutMs + 30000, &loop, &QEventLoop::quit);
            // The loop runs only while the window is still open, and ends when it finishes or when
            // the bound is reached.
            if (form->isVisible()) loop.exec();
            EXPECT_FALSE(form->isVisible()) << "the download ends by closing the window";
        });
    }
};

TEST_F(DownloadTest, AnswersAreCheckedBeforeTheyReplaceTheHistory) {
    const struct {
        const char* name;
        QByteArray response;
        std::string fileAfter;
        std::string message;
        std::string caption;
    } cases[] = {
        {"ThreeMore", TinyHttpServer::Ok(kHistory + kThreeMore), kHistory + kThreeMore,
         "Total added: 3 drawings.", "Tip!"},
        {"Equal", TinyHttpServer::Ok(kHistory), kHistory,
         "You will need either enter past drawings manually or import \npast drawings to bring the "
         "lottery database up-to-date.",
         "Tip!"},
        {"Shorter", TinyHttpServer::Ok("1/2/2006 1 0 7 4\n1/4/2006 2 2 2 2\n"), kHistory,
         "The server sent 2 drawings, fewer than the 4 of the history. The drawings were not changed.",
         "File Error"},
        {"Garbled", TinyHttpServer::Ok(kHistory + "<html>Moved</html>\n"), kHistory,
         "Line 5 of the downloaded file: no blank between the date and the numbers. The drawings "
         "were not changed.",
         "File Error"},
        {"Empty", TinyHttpServer::Ok(""), kHistory,
         "The server sent no drawings. The drawings were not changed.", "File Error"},
        {"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", kHistory,
         "Can't find the drawing file, please contact the developer.", "File Error"},
        {"NoAnswer", QByteArray(), kHistory, kConnectError.toStdString(), "Connect Error"},
    };
    TfrmMaim* w = StartWithHistory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(kDrawings, kHistory);
        // The history was rewritten after Start, so the main list is refilled before each case.
        w->FillDrawingsCombo();
        TinyHttpServer server(c.response);
        PointAt(server);
        dialogs_.messages.clear();
        DownloadOnOpening(server);
        TriggerMenuItem("DrawingsUpdate2");
        EXPECT_TRUE(
            server.Request().startsWith("GET /download2/drawingsdownload/Delaware_Midday_Pick-4.Txt "));
        EXPECT_EQ(ReadFile(kDrawings), c.fileAfter);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text.toStdString(), c.message);
        EXPECT_EQ(dialogs_.messages[0].caption.toStdString(), c.caption);
        // The main list holds one item for each line of the file afterwards, so a refused download
        // leaves it as before.
        EXPECT_EQ(w->RzPanel4->ComboDrawndata->count(),
                  std::count(c.fileAfter.begin(), c.fileAfter.end(), '\n'));
        // A work file starting with ".replace_" must not be left behind in the program folder.
        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".replace_"))
                << "the body's work file goes";
    }
}

TEST_F(DownloadTest, EditorRelistsTheNewFileWithoutWritingItsEditBox) {
    StartWithHistory();
    TinyHttpServer server(TinyHttpServer::Ok(kHistory + kThreeMore));
    PointAt(server);
    TDrawingsForm* form = OpenEditor();
    dialogs_.answers.push_back(Answer::Yes);
    form->drawsListBox->setCurrentRow(0);
    // Row 0 is deleted, leaving three drawings, so the seven downloaded are four more than the
    // current history.
    form->RzBitBtn4->click();  // the history is one shorter now
    ASSERT_TRUE(form->DrawingsChanged);
    form->drawsListBox->setCurrentRow(0);
    // The edit box holds text that is not a drawing, and the download must replace it rather than
    // write it to the file.
    form->RzEdit1->setText(QStringLiteral("stale text"));
    dialogs_.messages.clear();
    DownloadOnOpening(server);
    form->RzBitBtn10->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text.toStdString(), "Total added: 4 drawings.")
        << "counted from the current history";
    EXPECT_EQ(ReadFile(kDrawings), kHistory + kThreeMore);
    EXPECT_EQ(form->drawsListBox->count(), 7);
    EXPECT_EQ(form->drawsListBox->currentRow(), 6);
    EXPECT_EQ(form->RzEdit1->text().toStdString(), "1/12/2006 3 3 3 3");
    // The download relists the new file with its last line current and shown in the edit box,
    // clears the changed flag, and refreshes the main window's list.
    EXPECT_FALSE(form->DrawingsChanged);
    EXPECT_EQ(frmMaim->RzPanel4->ComboDrawndata->count(), 7);
    CloseEditor();
}

}  // namespace
