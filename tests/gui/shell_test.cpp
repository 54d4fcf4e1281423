/*
 * Drives the started program's shell through its own menus, tool bar, buttons and dialogs, and
 * checks what each command opens, shows or starts. ShellTest replaces the desktop URL opener and
 * the program starter with recorders that only note the request, and opens_ decides whether the
 * desktop reports success. Two subclasses of the fixture's dialog recorder extend it: one also
 * notes the owner of each message, the other shows each box as it is built to measure where it
 * stands. Each test starts the program on the fixture's fresh folder and runs its cases from a
 * table, with SCOPED_TRACE naming the case that fails.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "app/U_aboutform.h"
#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "app/U_video.h"
#include "app/links.h"
#include "core/common/file_util.h"
#include "core/common/ini_file.h"
#include "filter_editing/U_basefilters.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "platform/desktop_links.h"
#include "program_fixture.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"
#include "statistics/U_statisticform.h"

namespace fs = std::filesystem;

namespace {

// Ticket text written to Data/Tickets.Txt, so the ticket pages have content before commands that
// need tickets run.
const char* const kTickets = "1k2k3ktw4k5k6kywp";

class ShellTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Installed after the base SetUp, so every link a test triggers is recorded and none
        // reaches a real browser; the return value is what the program is told about whether the
        // link opened.
        platform::SetUrlOpener([this](const QUrl& url) {
            opened_ << url.toString();
            return opens_;
        });
        // Every start reports success without running anything, so a test sees only the path the
        // program chose.
        SetProgramStarter([this](const QString& program) {
            started_ << program;
            return true;
        });
    }
    void TearDown() override {
        platform::SetUrlOpener({});
        SetProgramStarter({});
        ProgramTest::TearDown();
    }
    // Every URL the program asked the desktop to open, as strings, in order.
    QStringList opened_;
    // Program paths passed to the starter, in order.
    QStringList started_;
    bool opens_ = true;  // false: the desktop has no program for any link
};

// The fixture's recorder, also noting the window each message belongs to.
class OwnerRecordingDialogs : public RecordingDialogs {
public:
    // Pushed before the base call, so owners[i] lines up with messages[i].
    platform::Answer Message(QWidget* owner, const platform::MessageRequest& request) override {
        owners.push_back(owner);
        return RecordingDialogs::Message(owner, request);
    }
    std::vector<QWidget*> owners;
};

// Turns UTF-8 literals into a QStringList, so they compare directly with lists the code builds.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

// "-" is a separator; otherwise "objectName|caption|shortcut".
QStringList MenuEntries(const QMenu* menu) {
    // An action with no shortcut ends in an empty field, e.g. "MnuWidgets|Save Project|".
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                                          : action->objectName() + QLatin1Char('|') + action->text() +
                                                QLatin1Char('|') + action->shortcut().toString());
    return entries;
}

TEST_F(ShellTest, MainMenuAndToolBarHoldEveryItemInOrder) {
    TfrmMaim* w = Start();
    const struct {
        const char* name;
        const char* caption;
        std::initializer_list<const char*>
            entries;  // empty: only the caption is checked (another panel fills the menu)
    } menus[] = {
        {"MnuDemo",
         "File",
         {"MnuWelcome|Select Lottery|Ctrl+Alt+S", "EditDraings|Edit Drawings|Ctrl+Alt+E",
          "DrawingsUpdate2|Drawings Update|Ctrl+U", "-", "MnuCustomFraming|Load Project|",
          "MnuWidgets|Save Project|", "-", "MnuExit|E&xit|Alt+F4"}},
        {"StatCharts1",
         "Statistics",
         {"ComprehensiveAnalyze1|Base|Ctrl+A",
          "DrawingsDistributing1|Drawings Distributing|",
          "DrawingsNumber1|Drawings|",
          "-",
          "HotColdAnalyze1|Hot-Cold|",
          "OddEvenAnalyze1|Odd-Even|",
          "BigSmallAnalyze1|Low-High|",
          "BeJoinedAnalyze1|Successive|",
          "SumAnalyze1|Sum|",
          "ApartAnalyze1|Distance|",
          "IntervalAnalyze1|Range|",
          "ACAnalyze1|AC|",
          "ResidueAnalyze1|Divided|",
          "MultipleAnalyze1|Multiple|",
          "-",
          "SameTheTimeAppearCountAnalyze1|Locked Number|",
          "DraingsAnalyze1|Prior Drawing|",
          "-",
          "ChartGraph1|Chart/Graph|",
          "HitsSkip1|Hits && Skip|"}},
        {"Filters1", "&Filters(&F)", {}},
        {"MnuView",
         "&Tickets(&T)",
         {"Prediction1|Prediction|",
          "-",
          "buildTickets1|Tickets Generate |F9",
          "-",
          "CheckWinning1|Check Winning|F12",
          "-",
          "SaveTicketsFile1|Save Tickets File|",
          "LoadTicketsFile2|Load Tickets File|",
          "LoadDrawings2|Load Drawings...|",
          "-",
          "LoadFromTxtFile2|Save To Txt File|",
          "LoadFromTxtFile3|Load From Txt File|",
          "-",
          "NumbersFrequency1|Numbers Frequency|",
          "ArraySmallBig2|Array: Low->High|",
          "-",
          "AddBounsNumber1|Add Bouns Number|",
          "-",
          "DeleteTag2|Delete 'x' Tag Tickets|",
          "DeleteTag3|Delete  ' ' Tag Tickets|",
          "ClearTickets2|Clear All Tickets...|",
          "-",
          "PrintTickets2|Print Tickets|"}},
        {"System1",
         "&System(S)",
         {"DisplaySet1|System Set|", "-", "Notepad1|Notepad...|", "calculatorcounter1|Counter...|"}},
        {"Help1",
         "&Help(H)",
         {"Manual1|Watch Video Tutorial|F1", "DrawingsUpdate1|Subscribe to my Youtube Channel|F4", "-",
          "Share1|Share|", "VisitUsBlog1|Visit Us Blog|", "VisitUsOnFacebook1|Visit Us On Facebook|",
          "VisitUsOnTwitter1|Visit Us On Twitter|", "CheckUpdate1|Check Update|", "-",
          "VisitHomepage1|Visit Homepage|", "-", "ContactUs1|Contact Us|", "SubmitBug1|Submit Bug...|",
          "About1|About...|"}},
    };
    const QList<QAction*> bar = w->menuBar()->actions();
    // The bar must hold exactly as many menus as the table, so a menu that is added or removed
    // fails before the per-menu checks.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(std::size(menus)));
    for (std::size_t i = 0; i < std::size(menus); ++i) {
        SCOPED_TRACE(menus[i].name);
        // Menus are matched by position, which checks their order as well as their content.
        const QMenu* menu = bar[static_cast<qsizetype>(i)]->menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->objectName(), QLatin1String(menus[i].name));
        EXPECT_EQ(menu->title(), QLatin1String(menus[i].caption));
        if (menus[i].entries.size()) {
            EXPECT_EQ(MenuEntries(menu), Texts(menus[i].entries));
        }
    }

    // "objectName|caption|hint", separators left out.
    QStringList buttons;
    // qt_toolbar_ext_button is Qt's own overflow button, so it is left out of the program's list.
    for (const QToolButton* button : w->TbrMain->findChildren<QToolButton*>())
        if (button->objectName() != QLatin1String("qt_toolbar_ext_button"))
            buttons << button->objectName() + QLatin1Char('|') + button->text() + QLatin1Char('|') +
                           button->toolTip();
    // Separators are not QToolButtons, so the list holds only buttons, in the order findChildren
    // returns them.
    EXPECT_EQ(buttons,
              Texts({"BtnNew|Visit Zelquor Home Page|", "BtnJumptoLine|Drawings|Edit Drawings",
                     "BttPrediction|Prediction|", "BtnInsertImage|Statistics|Statistic Drawings",
                     "BtnOpen|Load Project|", "BtnSave|Save Project|Save Project As",
                     "BtnOK|Check Win|Check Winnings", "BtnVideo|Video|", "BtnPrint|Print|Print Tickets",
                     "onlineToolButton|Online|Onlline Help", "BtnInternet|Home|Home Page",
                     "RzToolButton3|Video Tutorial|", "RzToolButton1|Subscribe Youtube Channel|",
                     "RzToolButton2|Morvane|Morvane", "BtnExit|Exit|Exit Program"}));
}

TEST_F(ShellTest, EveryOpenerOpensItsWindow) {
    TfrmMaim* w = Start();
    // Tickets are loaded first; with none, the print command shows a message instead of its window
    // (see the WidgetInsideTheWindow case in the last test).
    WriteFile("Data/Tickets.Txt", kTickets);
    w->RzPanel3->RestartTicketPages();
    // Each helper returns a deferred call, so the table holds commands that run only inside the
    // loop.
    const auto action = [w](const char* name) {
        return [w, name] { w->findChild<QAction*>(QLatin1String(name))->trigger(); };
    };
    const auto button = [w](const char* name) {
        return [w, name] { w->findChild<QAbstractButton*>(QLatin1String(name))->click(); };
    };
    const struct {
        const char* name;
        std::function<void()> open;
        const char* window;
    } openers[] = {
        {"BttPrediction", button("BttPrediction"), "PredictionForm"},
        {"Prediction1", action("Prediction1"), "PredictionForm"},
        {"BtnOK", button("BtnOK"), "checkForm"},
        {"RzBitBtn5", button("RzBitBtn5"), "checkForm"},
        {"CheckWinning1", action("CheckWinning1"), "checkForm"},
        {"BtnPrint", button("BtnPrint"), "printForm"},
        {"PrintTickets2", action("PrintTickets2"), "printForm"},
        {"RzBitBtn13", button("RzBitBtn13"), "forexpForm"},
        {"RzBitBtn11", button("RzBitBtn11"), "numstatForm"},
        {"About1", action("About1"), "aboutForm"},
        {"BtnVideo", button("BtnVideo"), "FormVideo"},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.name);
        QStringList shown;
        // Each modal dialog records its object name and is rejected with 0 at once. The list must
        // hold exactly the expected window, so an opener that shows two dialogs, or none, fails.
        dialogs_.onModal = [&shown](QDialog* dialog) {
            shown << dialog->objectName();
            return 0;
        };
        opener.open();
        EXPECT_EQ(shown, QStringList{QLatin1String(opener.window)});
    }
    {
        SCOPED_TRACE("BtnVideo without read2.ini");
        // With read2.ini removed, the video button must open no dialog and show no message.
        fs::remove(folder_ / "read2.ini");
        QStringList shown;
        dialogs_.onModal = [&shown](QDialog* dialog) {
            shown << dialog->objectName();
            return 0;
        };
        dialogs_.messages.clear();
        w->BtnVideo->click();
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(dialogs_.messages.empty());
    }
}

TEST_F(ShellTest, StatisticsWindowIsOneWindowRaisedAtThePage) {
    TfrmMaim* w = Start();
    // Counts top-level statistics forms, so a second window left beside the first would count as
    // 2.
    const auto windows = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TstatisticForm*>(top)) ++count;
        return count;
    };
    w->findChild<QAction*>(QStringLiteral("ComprehensiveAnalyze1"))->trigger();
    ASSERT_TRUE(statisticForm);
    TstatisticForm* first = statisticForm;
    w->findChild<QAction*>(QStringLiteral("SumAnalyze1"))->trigger();
    // A second statistics command must reuse the open window rather than create another.
    EXPECT_EQ(statisticForm, first);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 7);
    w->BtnInsertImage->click();
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 7) << "the tool-bar button keeps the page";
    statisticForm->close();
    // Events are processed so the close is handled before the open flag is checked.
    QApplication::processEvents();
    EXPECT_FALSE(g_bStatisticFormOpen);
    // After closing, a menu command must create the window again and select its own page.
    w->findChild<QAction*>(QStringLiteral("HitsSkip1"))->trigger();
    ASSERT_TRUE(statisticForm);
    EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 15);
    EXPECT_EQ(windows(), 1);
    statisticForm->close();
}

TEST_F(ShellTest, LinksOpenOnlyWebAndMailAddresses) {
    TfrmMaim* w = Start();
    const struct {
        const char* name;
        std::string link;
        const char* item;
        const char* opened;  // empty: nothing opens
        bool refused;
    } cases[] = {
        {"Https", "https://share.example/p", "Share1", "https://share.example/p", false},
        {"Http", "http://blog.example/", "VisitUsBlog1", "http://blog.example/", false},
        {"EmptyOpensNothingSilently", "", "VisitUsOnFacebook1", "", false},
        {"FileScheme", "file:///etc/passwd", "Share1", "", true},
        {"ProgramPath", "/usr/bin/xterm", "VisitUsOnTwitter1", "", true},
        {"Javascript", "javascript:alert(1)", "VisitUsBlog1", "", true},
        {"MailWithoutAddress", "", "SubmitBug1", "mailto:", false},
        {"Mail", "bugs@tandrel.example", "SubmitBug1", "mailto:bugs@tandrel.example", false},
        {"MailWithAttachment", "a@b.example?attach=/etc/passwd", "SubmitBug1", "", true},
    };
    // Refused links show exactly one message and open nothing. An empty web link opens nothing
    // silently, while an empty mail link still opens a bare "mailto:".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened_.clear();
        dialogs_.messages.clear();
        // One link string goes into all five fields, so whichever item the case triggers reads the
        // case's value.
        w->Websiteshare = w->Blog = w->Facebook = w->Twritter = w->Mailtourl = c.link;
        w->findChild<QAction*>(QLatin1String(c.item))->trigger();
        EXPECT_EQ(opened_, *c.opened ? Texts({c.opened}) : QStringList());
        EXPECT_EQ(dialogs_.messages.size(), c.refused ? 1u : 0u);
    }
    opened_.clear();
    // The update command uses none of these fields. It must open one https page, and no command in
    // this test may have started a program.
    w->findChild<QAction*>(QStringLiteral("CheckUpdate1"))->trigger();
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_TRUE(opened_[0].startsWith(QStringLiteral("https://")))
        << "the updater opens a web page, never a program";
    EXPECT_TRUE(started_.isEmpty());
}

// Each link key of the lottery's settings reaches the command that opens it.
TEST_F(ShellTest, LinksComeFromTheirOwnKeysOfTheLotterySettings) {
    // A full start and stop come first, and the keys are written while the program is stopped, so
    // the second Start reads them as its settings.
    Start();
    Stop();
    const struct {
        const char* key;
        const char* value;
        const char* command;  // a menu item or a button
        const char* opened;
    } links[] = {
        {"Websitehelpurl", "https://help.example/", "onlineToolButton", "https://help.example/"},
        {"Websitemylotto", "https://play.example/", "playRzBitBtn", "https://play.example/"},
        {"Websiteshare", "https://share.example/", "Share1", "https://share.example/"},
        {"Facebook", "https://facebook.example/", "VisitUsOnFacebook1", "https://facebook.example/"},
        {"Twritter", "https://twitter.example/", "VisitUsOnTwitter1", "https://twitter.example/"},
        {"Blog", "https://blog.example/", "VisitUsBlog1", "https://blog.example/"},
        {"Mailtourl", "bugs@tandrel.example", "SubmitBug1", "mailto:bugs@tandrel.example"},
    };
    IniFile settings(folder_ / "Delaware Midday Pick-4" / "Current_Set.ini");
    for (const auto& link : links) settings.WriteString("LotteryParam", link.key, link.value);
    // The tutorial key has no command in the table; the last check reads it through
    // VideoTutorialAddress.
    settings.WriteString("LotteryParam", "WatchVideoTutorialurl", "https://tutorial.example/");
    TfrmMaim* w = Start();
    for (const auto& link : links) {
        SCOPED_TRACE(link.key);
        opened_.clear();
        // A command name is tried as a menu action first and then as a button, as Press does.
        if (auto* action = w->findChild<QAction*>(QLatin1String(link.command)))
            action->trigger();
        else
            w->findChild<QAbstractButton*>(QLatin1String(link.command))->click();
        EXPECT_EQ(opened_, Texts({link.opened}));
    }
    EXPECT_EQ(w->RzPanel2->VideoTutorialAddress(), "https://tutorial.example/");
}

TEST_F(ShellTest, HelperProgramsStartByAbsolutePathOrSayNoneIsInstalled) {
    TfrmMaim* w = Start();
    for (const char* item : {"Notepad1", "calculatorcounter1"}) {
        SCOPED_TRACE(item);
        started_.clear();
        dialogs_.messages.clear();
        w->findChild<QAction*>(QLatin1String(item))->trigger();
        // Either branch passes, since whether the helper programs are installed depends on the
        // machine. A start must use an absolute path; a miss must give one message beginning "No
        // ".
        if (started_.isEmpty()) {
            ASSERT_EQ(dialogs_.messages.size(), 1u);
            EXPECT_TRUE(dialogs_.messages[0].text.startsWith(QStringLiteral("No ")));
        } else {
            EXPECT_TRUE(started_[0].startsWith(QLatin1Char('/')));
        }
    }
    // A relative name and an absolute path that does not exist both give an empty string.
    EXPECT_EQ(FindInstalledProgram({"relative-name", "/nonexistent/program"}), QString());
    // The only result expected back is the absolute path /bin/sh.
    EXPECT_EQ(FindInstalledProgram({"sh", "/bin/sh"}), QStringLiteral("/bin/sh"));
}

TEST_F(ShellTest, AboutWindowShowsItsTextsAndOpensItsLinks) {
    TfrmMaim* w = Start();
    // Built directly on the stack with the main window as its parent, so its texts are checked
    // without going through a modal dialog.
    TaboutForm form(w);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(form.size(), QSize(297, 234));
    EXPECT_EQ(form.RzPageControl1->tabText(0), QStringLiteral(" About    "));
    EXPECT_EQ(form.Label4->text(), QStringLiteral("Tandrel Tickets Generator"));
    EXPECT_TRUE(form.Label2->text().startsWith(QStringLiteral("Version: ")));
    EXPECT_TRUE(form.Label6->text().startsWith(QStringLiteral("Last Update: ")));
    EXPECT_EQ(form.Label5->toolTip(), form.Label5->text());
    EXPECT_EQ(form.BitBtnOk->text(), QStringLiteral("OK"));
    form.show();
    SaveScreenshot(&form, "about_window");
    // Clicking each label opens its text: the page link as written, and the mail address with
    // "mailto:" in front.
    user_input::Click(&form, "Label5");
    user_input::Click(&form, "Label7");
    EXPECT_EQ(opened_, (QStringList{form.Label5->text(), QStringLiteral("mailto:") + form.Label7->text()}));
}

TEST_F(ShellTest, TutorialWindowFillsItsLabelsFromAShortRead2Ini) {
    TfrmMaim* w = Start();
    w->WatchVideoTutorialurl = "https://tandrel.example/tutorial.html";
    // Three CRLF lines: a title and link pair, a line with two bars, and a line with no bar.
    WriteFile("read2.ini",
              "First steps|https://v.example/1\r\nTwo bars|https://v.example/a|b\r\nno bar line\r\n");
    TFormVideo form(w);
    form.show();
    const char* const expected[10] = {"First steps",
                                      "https://v.example/1",
                                      "Two bars",
                                      "https://v.example/a|b",
                                      "",
                                      "no bar line",
                                      "",
                                      "",
                                      "",
                                      ""};
    for (int tag = 1; tag <= 10; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(form.TaggedLabels[tag - 1]->text(), QString::fromUtf8(expected[tag - 1]));
    }
    // Tag 1 is the label named Label4 and tag 10 is Label12, which ties the tagged array to the
    // form's named labels.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label4")), form.TaggedLabels[0]);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label12")), form.TaggedLabels[9]);
    EXPECT_EQ(form.Label10->text(), QStringLiteral("https://tandrel.example/tutorial.html"));
    EXPECT_EQ(form.size(), QSize(568, 425));
    SaveScreenshot(&form, "tutorial_window");
    user_input::Click(form.TaggedLabels[3]);
    // The bar inside the link reaches the desktop percent-encoded as %7C.
    EXPECT_EQ(opened_, QStringList{QStringLiteral("https://v.example/a%7Cb")});
}

TEST_F(ShellTest, ALinkNoProgramOpensIsToldByTheWindowThatAsked) {
    TfrmMaim* w = Start();
    w->Mailtourl = "bugs@tandrel.example";
    TaboutForm about(w);
    about.show();
    TFormVideo tutorial(w);
    tutorial.show();
    tutorial.Label10->setText(QStringLiteral("https://tandrel.example/tutorial.html"));
    w->WatchVideoTutorialurl = "https://tandrel.example/tutorial.html";
    // The condition editor gets the filter panel's address function, so it reads the tutorial link
    // set on the main window above.
    TbasefiltersForm conditionEditor(w, *DataMod, FilterRow{}, w->RzPanel2->VideoTutorialAddress);
    conditionEditor.show();
    const auto menu = [w](const char* item) {
        return [w, item] { w->findChild<QAction*>(QLatin1String(item))->trigger(); };
    };
    const QString web = QStringLiteral("No web browser is installed on this computer to open ");
    const QString mail = QStringLiteral("No mail program is installed on this computer to open mailto:");
    const struct {
        const char* name;
        std::function<void()> click;
        QWidget* owner;
        QString message;
    } cases[] = {
        {"HelpPageF1", menu("Manual1"), w, web + links::VideoChannel()},
        {"CheckUpdate", menu("CheckUpdate1"), w, web + links::UpdatePage()},
        {"ContactUs", menu("ContactUs1"), w, mail + links::ContactMail()},
        {"SubmitBug", menu("SubmitBug1"), w, mail + QStringLiteral("bugs@tandrel.example")},
        {"AboutPage", [&] { user_input::Click(&about, "Label5"); }, &about, web + about.Label5->text()},
        {"AboutMail", [&] { user_input::Click(&about, "Label7"); }, &about, mail + about.Label7->text()},
        {"Tutorial", [&] { user_input::Click(tutorial.Label10); }, &tutorial,
         web + QStringLiteral("https://tandrel.example/tutorial.html")},
        {"ConditionEditorTutorial", [&] { user_input::Click(&conditionEditor, "RzBitBtn2"); },
         &conditionEditor, web + QStringLiteral("https://tandrel.example/tutorial.html")},
    };
    // A local recorder replaces the fixture's for this test and is put back at the end, so
    // messages from TearDown go to dialogs_ again.
    OwnerRecordingDialogs dialogs;
    platform::SetDialogHandler(&dialogs);
    // From here on, the desktop reports failure for every link, so each command must fall back to
    // a message.
    opens_ = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened_.clear();
        dialogs.messages.clear();
        dialogs.owners.clear();
        c.click();
        // The desktop is still asked exactly once; the message comes only after it refuses.
        EXPECT_EQ(opened_.size(), 1) << "the desktop was asked";
        EXPECT_EQ(dialogs.messages.size(), 1u);
        // Skips the remaining checks when the count is wrong, so messages[0] and owners[0] are
        // never read out of range.
        if (dialogs.messages.size() != 1u) continue;
        EXPECT_EQ(dialogs.messages[0].text, c.message + QLatin1Char('.'));
        EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
        // The owner must be the window the click came from, e.g. the About form rather than the
        // main window.
        EXPECT_EQ(dialogs.owners[0], c.owner);
    }
    platform::SetDialogHandler(&dialogs_);
}

// The recorder, also showing each message box as the program builds it, to see where it stands.
class PlacedBoxDialogs : public RecordingDialogs {
public:
    platform::Answer Message(QWidget* owner, const platform::MessageRequest& request) override {
        // Each box is built as the program builds it for this owner. It is then shown and events
        // are processed, so the box is placed before frameGeometry is read.
        const auto box = platform::CreateMessageBox(owner, request);
        box->show();
        QCoreApplication::processEvents();
        boxes.push_back(box->frameGeometry());
        // Hidden before the answer is returned, so no box stays on screen behind the next case.
        box->hide();
        return RecordingDialogs::Message(owner, request);
    }
    std::vector<QRect> boxes;
};

// An item of a pop-up menu, chosen with the mouse on the open menu.
void ChooseFromMenu(QWidget* button, QMenu* menu, const char* name) {
    user_input::Click(button);
    // Waiting until the menu is exposed gives actionGeometry real positions to click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* item = user_input::Find<QAction>(menu, name);
    ASSERT_NE(item, nullptr);
    auto* itsMenu = qobject_cast<QMenu*>(item->parent());
    if (itsMenu != menu) {  // a submenu opens from its item first
        QTest::mouseMove(menu, menu->actionGeometry(itsMenu->menuAction()).center());
        // The right arrow opens the submenu under the hovered item; the next line waits until that
        // submenu is on screen.
        QTest::keyClick(menu, Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(itsMenu));
    }
    // The click lands on the centre of the item's own rectangle, in whichever menu holds it.
    QTest::mouseClick(itsMenu, Qt::LeftButton, {}, itsMenu->actionGeometry(item).center());
}

// Wherever a command is raised from (a button, a widget inside the window, a pop-up menu or its
// submenu, an exception), its message stands centred on the window the user worked in.
TEST_F(ShellTest, AMessageStandsCentredOnTheWindowThatRaisedIt) {
    TfrmMaim* w = Start();
    PlacedBoxDialogs dialogs;
    platform::SetDialogHandler(&dialogs);
    // The guard puts the fixture's recorder back on every exit, including an ASSERT that returns
    // early.
    const auto restore = qScopeGuard([this] { platform::SetDialogHandler(&dialogs_); });
    // Away from the screen's middle, as a user leaves a window.
    w->move(w->screen()->availableGeometry().topLeft() + QPoint(-160, -110));
    // Events are processed so the move has taken effect before any box is measured against the
    // window.
    QCoreApplication::processEvents();
    // A line of letters among numbers, for the case that loads tickets from a text file through
    // the pop-up menu.
    WriteFile("letters.Txt", "1 2 3\r\na b c\r\n");
    QWidget* menuButton = user_input::Find<QWidget>(w->RzPanel3, "MenuButtonThree");
    QMenu* menu = w->RzPanel3->PopupMenu3;
    const struct {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"ButtonWithAMissingFile",
         [&] {
             dialogs.fileNames.push_back(QString::fromStdString(AppDir() + "no such tickets.Txt"));
             user_input::Click(w->RzPanel3, "RzBitBtn8");  // Load Tickets From Txt File
         }},
        {"WidgetInsideTheWindow", [&] { user_input::Click(w, "BitBtnPrint"); }},  // no tickets
        {"MenuItemOfAFileWithLetters",
         [&] {
             dialogs.fileNames.push_back(QString::fromStdString(AppDir() + "letters.Txt"));
             ChooseFromMenu(menuButton, menu, "LoadFromTxtFile1");
         }},
        {"SubmenuItemOfAnEmptyHistory",
         [&] {
             // Cutting AppDir's length off the drawings path makes it relative for WriteFile; this
             // assumes the path begins with AppDir.
             WriteFile(g_sDrawingsFile.substr(AppDir().size()), "");
             ChooseFromMenu(menuButton, menu, "Last10Drawings1");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.boxes.clear();
        c.command();
        QCoreApplication::processEvents();
        // Each case must build exactly one box.
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        // The box frame's centre is compared with the main window frame's centre. A Manhattan
        // offset of at most 3 pixels allows for rounding: (2, -1) sums to 3 and passes, while (3,
        // 1) sums to 4 and fails.
        const QPoint offset = dialogs.boxes[0].center() - w->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 3) << offset.x() << ", " << offset.y();
    }
}

}  // namespace
