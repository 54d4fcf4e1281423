// The print preview of 1,048,576 Pick 4 tickets through the real windows (offscreen): from the
// click on "Preview" until the preview has drawn its first page and the event loop is idle,
// beside the core work the preview cannot avoid on the same bytes.
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/U_main.h"
#include "app/U_ticketpanel.h"
#include "app/startup.h"
#include "bench_files.h"
#include "copy_tree.h"
#include "core/common/file_util.h"
#include "core/output/ticket_print.h"
#include "core/tickets/ticket_file.h"
#include "output/U_printform.h"
#include "output/print_preview.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "shared/U_globals.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Runs the event loop until it has nothing left to do.
void RunUntilIdle() {
    QEventLoop loop;
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                         &QEventLoop::quit);
    QTimer::singleShot(0, &loop, [] {});  // so that the loop runs at least once
    loop.exec();
    QObject::disconnect(connection);
}

// Answers every question with OK and shows each modal window to `onModal`.
class BenchDialogs : public platform::DialogHandler {
public:
    std::function<int(QDialog*)> onModal;
    platform::Answer Message(QWidget*, const platform::MessageRequest&) override {
        return platform::Answer::Ok;
    }
    std::optional<QString> FileName(QWidget*, const platform::FileDialogRequest&) override { return {}; }
    int Modal(QDialog* dialog) override { return onModal ? onModal(dialog) : QDialog::Rejected; }
};

// A program folder with a Pick 4 lottery and its tickets, the program started on it.
class BenchProgram {
public:
    BenchProgram() {
        fs::create_directories(folder_);
        CopyTree(TICKETS_DIST_DIR, folder_);
        CopyTree(TICKETS_GENERATED_DIR, folder_);
        WriteText(folder_ / "Lottery_Set.ini",
                  "[PlayLottery]\r\nLotteryName=Bench Pick 4\r\nFrom=9\r\nMatch=4\r\nBouns=0\r\n"
                  "LotteryFile=pick4.txt\r\n");
        WriteText(folder_ / "Drawings/pick4.txt", "3/14/2024 1 2 3 4\r\n3/15/2024 2 2 3 4\r\n");
        bench::WriteRandomPick4Tickets(Tickets());
        platform::SetProgramFolderForTests(folder_.string());
        platform::SetDialogHandler(&dialogs_);
        CreateProgramWindows()->show();
        frmMaim->RzPanel3->RestartTicketPages();
    }
    ~BenchProgram() {
        frmMaim->close();
        DestroyProgramWindows();
        platform::SetDialogHandler(nullptr);
        fs::remove_all(folder_);
    }

    // Opens "Print to Paper" and hands it to `use` while it is shown.
    void OnPrintForm(const std::function<void(TprintForm*, BenchDialogs&)>& use) {
        dialogs_.onModal = [&](QDialog* dialog) {
            auto* form = qobject_cast<TprintForm*>(dialog);
            if (!form) return 0;
            form->show();
            RunUntilIdle();
            use(form, dialogs_);
            form->close();
            return 0;
        };
        frmMaim->RzPanel3->BitBtnPrintClick();
        dialogs_.onModal = nullptr;
    }

    fs::path Tickets() const { return folder_ / "Data/Tickets.Txt"; }

private:
    fs::path folder_ = UniqueTempPath(fs::temp_directory_path(), "print_preview_bench");
    BenchDialogs dialogs_;
};

// The core work a preview cannot avoid, on the same tickets and page size: the print file
// written as a new installation lays it out, its pages found, the first page read.
double CoreSeconds(const fs::path& tickets, const fs::path& printFile, PrintPageSize size) {
    PrintLayout layout;
    layout.blankLineAfterBlock = true;
    layout.printTitle = true;
    layout.printDateTime = true;
    const Clock::time_point start = Clock::now();
    WritePrintFile(tickets, printFile, layout, "12/13/2026 5:00:00 AM");
    const PrintPageIndex index(printFile, size);
    benchmark::DoNotOptimize(index.Page(0));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// From the click on "Preview" until the preview shows its first page and the loop is idle,
// each run beside the core work on the same bytes:
//   core_ms   the core work per run
//   x_core    the preview over the core work
//   goal_ms   three times the core work and 100 ms
void BM_PrintPreviewToFirstPage(benchmark::State& state) {
    BenchProgram program;
    double previewSeconds = 0, coreSeconds = 0;
    std::uint64_t pages = 0;
    program.OnPrintForm([&](TprintForm* form, BenchDialogs& dialogs) {
        for (auto _ : state) {
            Clock::time_point shown;
            dialogs.onModal = [&](QDialog* dialog) {
                dialog->show();
                RunUntilIdle();
                shown = Clock::now();
                pages = qobject_cast<TPrintPreview*>(dialog)->View->pageCount();
                dialog->close();
                return 0;
            };
            const Clock::time_point start = Clock::now();
            QTest::mouseClick(form->RzBitBtn1, Qt::LeftButton);
            const double seconds = std::chrono::duration<double>(shown - start).count();
            state.SetIterationTime(seconds);
            previewSeconds += seconds;
            coreSeconds += CoreSeconds(program.Tickets(), program.Tickets().parent_path() / "Core_Print.Txt",
                                       PageSizeOf(&form->Printer()));
        }
    });
    const double runs = static_cast<double>(state.iterations());
    state.counters["core_ms"] = coreSeconds * 1e3 / runs;
    state.counters["x_core"] = previewSeconds / coreSeconds;
    state.counters["goal_ms"] = 3 * coreSeconds * 1e3 / runs + 100;
    state.counters["pages"] = static_cast<double>(pages);
}

}  // namespace

BENCHMARK(BM_PrintPreviewToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);  // set up as the program starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
