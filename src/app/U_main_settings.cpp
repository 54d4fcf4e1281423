// Lottery settings, the current settings file and the drawing list of the main window.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "core/common/file_util.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_file.h"
#include "filter_editing/U_filterpanel.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/protected_files.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/generation_globals.h"

namespace fs = std::filesystem;
using platform::ToQString;

namespace {
const char* const kPlayLottery = "PlayLottery";
const char* const kDefaultLotteryName = "Delaware Midday Pick-4";
const char* const kDefaultLotteryFile = "Delaware_Midday_Pick-4.dat";
const char* const kLotteryParam = "LotteryParam";
const char* const kTitle = "Vexa Generator";
// Each link key of the lottery's settings and the link text it fills.
const struct {
    const char* key;
    std::string TfrmMaim::*text;
} kLinks[] = {
    {"ProgramName", &TfrmMaim::ProgramName},
    {"Websiteurl", &TfrmMaim::Websiteurl},
    {"Websitehelpurl", &TfrmMaim::Websitehelpurl},
    {"WatchVideoTutorialurl", &TfrmMaim::WatchVideoTutorialurl},
    {"Mailtourl", &TfrmMaim::Mailtourl},
    {"Facebook", &TfrmMaim::Facebook},
    {"Twritter", &TfrmMaim::Twritter},
    {"Blog", &TfrmMaim::Blog},
    {"Websitemylotto", &TfrmMaim::Websitemylotto},
    {"Websiteshare", &TfrmMaim::Websiteshare},
};

// A name read from the settings must stay a plain name: it becomes a folder or file path.
std::string PlainNameOrDefault(QWidget* owner, const std::string& name, const char* fallback,
                               const char* what) {
    if (IsPlainFileName(name)) return name;
    platform::MessageBox(
        owner,
        QStringLiteral("The %1 \"%2\" cannot be used as a file name; \"%3\" is used instead.")
            .arg(QString::fromLatin1(what), ToQString(name), QString::fromLatin1(fallback)),
        QStringLiteral("Information"));
    return fallback;
}

}  // namespace

void TfrmMaim::LoadLotterySettings() {
    g_sAppDir = platform::ProgramFolder();
    g_sTicketsFile = g_sAppDir + "Data/Tickets.Txt";
    RzRegIniFile.SetPath(g_sAppDir + "Lottery_Set.ini");
    g_sLotteryName =
        PlainNameOrDefault(this, RzRegIniFile.ReadString(kPlayLottery, "LotteryName", kDefaultLotteryName),
                           kDefaultLotteryName, "lottery name");
    g_sLotteryDir = g_sAppDir + g_sLotteryName + "/";
    g_iFrom = RzRegIniFile.ReadInteger(kPlayLottery, "From", 9);
    g_iMatch = RzRegIniFile.ReadInteger(kPlayLottery, "Match", 4);
    g_iBouns = RzRegIniFile.ReadInteger(kPlayLottery, "Bouns", 1);
    const std::string lotteryFile =
        PlainNameOrDefault(this, RzRegIniFile.ReadString(kPlayLottery, "LotteryFile", kDefaultLotteryFile),
                           kDefaultLotteryFile, "drawing file");
    g_sDrawingsFile = g_sAppDir + "Drawings/" + lotteryFile;
    std::vector<std::string> ownFiles = TDataMod::DatabaseFiles();
    ownFiles.insert(ownFiles.end(), {g_sTicketsFile, g_sDrawingsFile});
    platform::SetProtectedFiles(std::move(ownFiles));

    RzPanel4->ApplyFourthPositionLayout();
    RzPanel4->ApplyStructureClassLayout();
    RzPanel4->LabelLotteryName->setText(QStringLiteral("Lottery  Name: ") + ToQString(g_sLotteryName));
    FillDrawingsCombo();
    const int labels = RzPanel4->IsPick4GameShown() ? 4 : 3;
    for (int i = 0; i < labels; ++i)
        RzPanel4->PositionLabels[i]->setText(QStringLiteral("Position %1:").arg(i + 1));
    RzPanel4->ApplySumBoxesLayout();

    std::error_code ec;
    if (!fs::exists(g_sLotteryDir, ec)) {
        fs::create_directory(g_sLotteryDir, ec);
        RzPanel2->BuildDefaultFilterConditions(20);
    }
    const std::string currentSet = g_sLotteryDir + "Current_Set.ini";
    if (!fs::exists(currentSet, ec) && fs::exists(g_sAppDir + "Current_Set.ini", ec)) {
        try {
            CopyFileReplacing(g_sAppDir + "Current_Set.ini", currentSet);
        } catch (const std::exception&) {
            // A lottery folder that cannot take the template simply starts without saved settings.
        }
    }
}

void TfrmMaim::LoadCurrentSettings() {
    const std::string path = g_sLotteryDir + "Current_Set.ini";
    std::error_code ec;
    if (fs::exists(path, ec)) {
        RzRegIniFile.SetPath(path);
        const int drawingIndex = RzRegIniFile.ReadInteger(kLotteryParam, "DraingsIndex", -1);
        // A saved drawing that the history no longer holds (its last lines were cut outside the
        // program) leaves the newest selected, as a saved 0 does.
        if (drawingIndex > 0 && drawingIndex < RzPanel4->ComboDrawndata->count())
            RzPanel4->ComboDrawndata->setCurrentIndex(drawingIndex);
        std::string picks[4];
        for (int i = 0; i < 4; ++i)
            picks[i] = RzRegIniFile.ReadString(kLotteryParam, "SelectedNumbers_" + std::to_string(i + 1), "");
        for (const auto& link : kLinks)
            this->*link.text = RzRegIniFile.ReadString(kLotteryParam, link.key, "");
        RzPanel4->ApplySelectedNumbers(picks[0], picks[1], picks[2], picks[3]);
        ComboRight->setCurrentText(
            ToQString(RzRegIniFile.ReadString(kLotteryParam, "RightCountValue", "AND")));
        g_iCurrentPage = RzRegIniFile.ReadInteger(kLotteryParam, "g_iCurrentPage", 0);
        ComboDrawndataChange();
        RzPanel4->GenRzPageControl->setCurrentIndex(
            RzRegIniFile.ReadInteger("GenActivePageIndex", "PageIndex", 0));
        RzPanel4->randomRzComboBox->setCurrentIndex(
            RzRegIniFile.ReadInteger("randomComboBox", "ranComboBox", 0));
        RzPanel2->RzPageControl2Change();
    }
    // The counters come from the ticket file, not from the saved settings: a crash skips the
    // save that keeps the two in step. The saved page is shown, limited to the file's pages.
    try {
        RzPanel3->ReloadTicketPages(g_iCurrentPage);
    } catch (const std::exception&) {
        i_TotalPage = iz_Count = 0;  // an unreadable ticket file shows no tickets
    }
    const std::string randomLines = g_sAppDir + "randomlines.txt";
    if (fs::exists(randomLines, ec)) {
        RzPanel4->randomRzListBox->clear();
        try {
            for (const auto& line : LoadLines(randomLines))
                RzPanel4->randomRzListBox->addItem(ToQString(line));
        } catch (const std::exception& e) {
            // The settings and tickets are loaded all the same.
            TellOfSettings(ToQString(std::string(e.what()) + "\nThe random lines were not loaded."));
        }
    }
    ShowTitle();
}

void TfrmMaim::ShowTitle() {
    RzFieldStatus->setText(QString::fromLatin1(kTitle));
    platform::SetApplicationTitle(QString::fromLatin1(kTitle));
}

void TfrmMaim::SaveCurrentSettings() {
    // Before the lottery settings were ever loaded there is no lottery folder to save into.
    if (g_sLotteryDir.empty()) return;
    std::string picks[4];
    for (int position = 1; position <= 4; ++position)
        for (const auto& entry : SelectedNumbers(position)) picks[position - 1] += entry + " ";
    RzRegIniFile.SetPath(g_sLotteryDir + "Current_Set.ini");
    for (int i = 0; i < 4; ++i)
        RzRegIniFile.WriteString(kLotteryParam, "SelectedNumbers_" + std::to_string(i + 1), picks[i]);
    RzRegIniFile.WriteInteger(kLotteryParam, "DraingsIndex", RzPanel4->ComboDrawndata->currentIndex());
    RzRegIniFile.WriteString(kLotteryParam, "RightCountValue",
                             platform::ToStdString(ComboRight->currentText()));
    RzRegIniFile.WriteInteger(kLotteryParam, "i_TotalPage", i_TotalPage);
    RzRegIniFile.WriteInteger(kLotteryParam, "g_iCurrentPage", g_iCurrentPage);
    RzRegIniFile.WriteInteger(kLotteryParam, "iz_Count", iz_Count);
    RzRegIniFile.WriteInteger(kLotteryParam, "Width", width());
    RzRegIniFile.WriteInteger(kLotteryParam, "Height", height());
    RzRegIniFile.WriteInteger("GenActivePageIndex", "PageIndex", RzPanel4->GenRzPageControl->currentIndex());
    RzRegIniFile.WriteInteger("randomComboBox", "ranComboBox", RzPanel4->randomRzComboBox->currentIndex());
    RzRegIniFile.WriteInteger(kLotteryParam, "Run", Run);
}

void TfrmMaim::FillDrawingsCombo() {
    // The list and the drawn numbers belong to the current lottery: without its drawing file
    // they are empty, not the previous lottery's.
    RzPanel4->ComboDrawndata->clear();
    g_vLastDrawnNumbers.clear();
    const auto keys = LoadDrawingKeys(g_sDrawingsFile);
    if (!keys) return;
    for (const auto& key : *keys) RzPanel4->ComboDrawndata->addItem(ToQString(key));
    RzPanel4->ComboDrawndata->setCurrentIndex(static_cast<int>(keys->size()) - 1);
    ComboDrawndataChange();
}

void TfrmMaim::ComboDrawndataChange() {
    // Without a selection, or with a line that breaks the drawing-line rule, the numbers stay as
    // they were.
    if (auto numbers =
            LoadDrawnNumbers(g_sDrawingsFile, RzPanel4->ComboDrawndata->currentIndex(), {g_iMatch, g_iBouns}))
        g_vLastDrawnNumbers = std::move(*numbers);
}

void TfrmMaim::LoadFiltersFromFile(const std::string& path) {
    DataMod->CopyFiltersFromFile(path);
    RzPanel2->RzPageControl2Change();
}
