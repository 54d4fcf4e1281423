/*
 * Tests the grid export against a three-row table model shown in a QTableView, with every save
 * dialog and message box answered by a recording dialog handler instead of a user. Each test
 * queues the file name the user "chooses", calls platform::ExportGridToFile with the all-rows flag
 * and a type number, then checks which file appears in a per-test folder, what it starts with or
 * holds, the save-dialog request and any message shown. SetUp installs the handler process-wide
 * and TearDown removes it, so queued names, answers and recorded messages belong to one test only.
 */
#include "platform/grid_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <filesystem>

#include "core/common/file_util.h"
#include "platform/protected_files.h"
#include "program_fixture.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Also keeps what the save dialogs were asked with.
class ExportDialogs : public RecordingDialogs {
public:
    // Each FileName call appends its request here before the base class hands back the next queued
    // name, so a test can check the kind, caption and filter the export asked with; back() is the
    // latest dialog.
    std::vector<platform::FileDialogRequest> fileDialogs;
    std::optional<QString> FileName(QWidget* owner, const platform::FileDialogRequest& request) override {
        fileDialogs.push_back(request);
        return RecordingDialogs::FileName(owner, request);
    }
};

class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three columns whose third cell is empty in rows 1 and 3, so the text export must still
        // write the separator before an empty last cell, as kAllRowsText shows.
        model_.setHorizontalHeaderLabels(
            {QStringLiteral("ID"), QStringLiteral("Tickets"), QStringLiteral("Tag")});
        AddRow({QStringLiteral("1"), QStringLiteral("1k2k3k"), QString()});
        AddRow({QStringLiteral("2"), QStringLiteral("4k5k6k"), QStringLiteral("x")});
        AddRow({QStringLiteral("3"), QStringLiteral("7k8k9k"), QString()});
        grid_.setModel(&model_);
        // The handler is global to the program; TearDown sets it back to null so no later code
        // reaches this fixture's dialogs_ after the fixture is gone.
        platform::SetDialogHandler(&dialogs_);
    }
    void TearDown() override { platform::SetDialogHandler(nullptr); }

    void AddRow(const QStringList& cells) {
        QList<QStandardItem*> items;
        // appendRow hands the new items to the model, which deletes them with itself.
        for (const QString& cell : cells) items << new QStandardItem(cell);
        model_.appendRow(items);
    }
    // Exports after the user chose `name` in the folder.
    void Export(const std::string& name, int type, bool saveAllRows = true) {
        // The queued full path is the answer to the next save dialog the export opens. A test that
        // calls ExportGridToFile without queuing a name, as CancelledDialogWritesNothing does,
        // relies on an empty queue acting as a cancelled dialog.
        dialogs_.fileNames.push_back(QString::fromStdString((folder_ / name).string()));
        platform::ExportGridToFile(&grid_, saveAllRows, type);
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        // Recursive, so a file written into the my.lists subfolder counts too; names are relative
        // to folder_, as "my.lists/e.txt".
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder_).string());
        return names;
    }

    // The text export of every row: header first, cells split by tabs, CRLF after each row; an
    // empty Tag cell leaves the row ending in a tab, as "1\t1k2k3k\t\r\n".
    static constexpr const char* kAllRowsText =
        "ID\tTickets\tTag\r\n1\t1k2k3k\t\r\n2\t4k5k6k\tx\r\n3\t7k8k9k\t\r\n";

    // Declared before folder_ so it is built first: members are built in declaration order and
    // folder_'s initializer reads its path.
    TestFolder testFolder_{"grid_export"};
    fs::path folder_ = testFolder_.path();
    QStandardItemModel model_;
    QTableView grid_;
    ExportDialogs dialogs_;
};

}  // namespace

TEST_F(GridExportTest, CancelledDialogWritesNothing) {
    // Type 1 with no queued name: the single Save dialog is cancelled, so neither a file nor a
    // message may appear.
    platform::ExportGridToFile(&grid_, true, 1);
    ASSERT_EQ(dialogs_.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs_.fileDialogs[0].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(dialogs_.fileDialogs[0].caption, QStringLiteral("Save As"));
    EXPECT_TRUE(FilesInFolder().empty());
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A chosen extension is kept only when it matches the type's extension in lower, capitalised or
// upper case; "d.tXt" gets ".txt" added, and ".htm" is not ".html", so "i.htm" becomes
// "i.htm.html". A dot in a folder name, as in "my.lists/e", does not count as an extension.
TEST_F(GridExportTest, NameKeepsItsExtensionOnlyInTheListedLetterCases) {
    fs::create_directories(folder_ / "my.lists");
    const struct {
        int type;
        const char* chosen;
        const char* written;
        const char* filter;
        const char* contentStart;
    } cases[] = {
        {1, "plain", "plain.txt", "Txt File(*.txt)", "ID\tTickets"},
        {1, "a.txt", "a.txt", "Txt File(*.txt)", "ID\tTickets"},
        {1, "b.Txt", "b.Txt", "Txt File(*.txt)", "ID\tTickets"},
        {1, "c.TXT", "c.TXT", "Txt File(*.txt)", "ID\tTickets"},
        {1, "d.tXt", "d.tXt.txt", "Txt File(*.txt)", "ID\tTickets"},
        {1, "my.lists/e", "my.lists/e.txt", "Txt File(*.txt)", "ID\tTickets"},
        {2, "f", "f.xls", "Excel File(*.xls)", "\xD0\xCF\x11\xE0"},
        {2, "g.XLS", "g.XLS", "Excel File(*.xls)", "\xD0\xCF\x11\xE0"},
        {3, "h.Html", "h.Html", "Html File(*.html)", "<!DOCTYPE html>"},
        {3, "i.htm", "i.htm.html", "Html File(*.html)", "<!DOCTYPE html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Export(c.chosen, c.type);
        EXPECT_EQ(dialogs_.fileDialogs.back().filter, QString::fromLatin1(c.filter));
        const fs::path written = folder_ / c.written;
        ASSERT_TRUE(fs::exists(written));
        // rfind with position 0 searches only at the start, so the result is 0 exactly when the
        // file begins with contentStart.
        EXPECT_EQ(ReadWholeFile(written).rfind(c.contentStart, 0), 0u);
        fs::remove(written);
        // Removing the expected file and then finding the folder empty proves the export wrote no
        // second copy under another name.
        EXPECT_TRUE(FilesInFolder().empty()) << "written under another name too";
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(GridExportTest, ExistingFileIsReplacedOnlyAfterYes) {
    const fs::path target = folder_ / "grid.txt";
    // No first, then Yes; the target is rewritten with "old" and the recorded messages cleared
    // before each round, so each answer is judged alone.
    for (const auto answer : {platform::Answer::No, platform::Answer::Yes}) {
        ReplaceFileWithText(target, "old");
        dialogs_.messages.clear();
        dialogs_.answers.push_back(answer);
        Export("grid.txt", 1);

        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const auto& question = dialogs_.messages[0];
        // The question wraps the full path between a fullwidth colon (U+FF1A) and a fullwidth
        // question mark (U+FF1F).
        EXPECT_EQ(question.text, QStringLiteral("File") + QChar(0xFF1A) +
                                     QString::fromStdString(target.string()) +
                                     QStringLiteral("Exists Replace ") + QChar(0xFF1F));
        EXPECT_EQ(question.caption, QStringLiteral("Tip!"));
        EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(question.icon, platform::Icon::Warning);
        EXPECT_EQ(ReadWholeFile(target), answer == platform::Answer::Yes ? kAllRowsText : "old");
    }
}

TEST_F(GridExportTest, ProgramsOwnFileIsRefused) {
    const fs::path own = folder_ / "own.txt";
    ReplaceFileWithText(own, "store");
    platform::SetProtectedFiles({own.string()});
    Export("own.txt", 1);
    // Cleared before the checks, so an ASSERT that ends the test early cannot leave the file
    // protected for later tests.
    platform::SetProtectedFiles({});
    EXPECT_EQ(ReadWholeFile(own), "store");
    // One message, captioned Information rather than a Yes/No question, and the protected file
    // keeps its text.
    ASSERT_EQ(dialogs_.messages.size(), 1u) << "refused, not asked whether to replace";
    EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Information"));
}

TEST_F(GridExportTest, UnknownTypeWritesNothing) {
    // Type 4 is not among the listed types: the save dialog gets an empty filter and nothing is
    // written.
    Export("grid", 4);
    EXPECT_EQ(dialogs_.fileDialogs.back().filter, QString());
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(GridExportTest, SavesShownColumnsInShownOrderOfAllOrSelectedRows) {
    // Tag is hidden and Tickets is moved to the left of ID; rows 2 and 0 are selected through
    // different columns, in that order.
    grid_.setColumnHidden(2, true);
    grid_.horizontalHeader()->moveSection(1, 0);
    grid_.selectionModel()->select(model_.index(2, 0), QItemSelectionModel::Select);
    grid_.selectionModel()->select(model_.index(0, 1), QItemSelectionModel::Select);

    Export("selected.txt", 1, false);
    // Only the shown columns in shown order, and the selected rows in model order, not the order
    // they were selected in.
    EXPECT_EQ(ReadWholeFile(folder_ / "selected.txt"), "Tickets\tID\r\n1k2k3k\t1\r\n7k8k9k\t3\r\n");
    Export("all.txt", 1, true);
    // With all rows the hidden column is still left out and the moved column still comes first.
    EXPECT_EQ(ReadWholeFile(folder_ / "all.txt"), "Tickets\tID\r\n1k2k3k\t1\r\n4k5k6k\t2\r\n7k8k9k\t3\r\n");
}
