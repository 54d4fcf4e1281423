/*
 * Runs the Print to Paper dialog: the layout choices (columns, a blank line after each block of
 * rows, a title, the date and time) turn the ticket file into a text print file in the lottery
 * folder. That file is then previewed or painted page by page on a QPrinter the dialog owns.
 * FormShow loads the choices from Print_Set.ini in the program folder when that file exists;
 * FormClose saves them and deletes the print file. Print and Select Printer rebuild the print file
 * each time, while the preview builds it once and prints what it shows. Failures and cancels are
 * shown as messages over the window that started them.
 */
#include "output/U_printform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/common/exception.h"
#include "core/common/file_util.h"
#include "core/output/ticket_print.h"
#include "output/print_preview.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"

namespace fs = std::filesystem;
using platform::Named;
using platform::ToQString;
using platform::ToStdString;

TprintForm* printForm = nullptr;

namespace {

const char* const kSection = "Print_Set";
// Defaults are list indexes; the lists start at 1, so index 0 shows "1" and index 4 shows "5".
constexpr int kColumnsDefault = 0;       // "1"
constexpr int kRowsPerBlockDefault = 4;  // "5"

std::string PrintFilePath() { return g_sLotteryDir + "Tickets_Print.Txt"; }
std::string SettingsPath() { return g_sAppDir + "Print_Set.ini"; }

QComboBox* NumberList(const char* name, int last, QWidget* parent) {
    auto* box = Named(new QComboBox(parent), name);
    // Items run from 1 to `last`, so an item's index is its value minus one.
    for (int i = 1; i <= last; ++i) box->addItem(QString::number(i));
    return box;
}

// A stored index the list does not hold would leave no choice, and no print could be built.
void SelectStoredIndex(QComboBox* box, int stored, int fallback) {
    // For example, a stored 30 for the 16-item column list selects the fallback index 0.
    box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : fallback);
}

// The desktop's date and time; midnight shows the date alone.
std::string DateTimeText() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    // Uses the system locale: a short date, and a long time unless it is exactly midnight.
    QString text = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(now.time(), QLocale::LongFormat);
    return ToStdString(text);
}

// Draws every page of the print file on `printer`, behind a progress dialog. A cancel throws
// WorkCancelled and drops the print job.
void PaintPrintFile(QWidget* owner, const std::string& path, QPrinter* printer) {
    const PrintPageSize size = PageSizeOf(printer);
    // The pages are counted first so the progress dialog can show how far printing has got.
    const std::uint64_t pages = CountPrintPages(path, size);
    ProgressScope scope(owner, 0, QStringLiteral("Printing..."), Qt::ApplicationModal, Cancel::Allowed);
    const WorkProgress progress = scope.Reporter();
    QPainter painter;
    // A printer that cannot start, such as an output file that cannot be written, raises an
    // Exception naming that file.
    if (!painter.begin(printer)) throw Exception(CannotWriteMessage(ToStdString(printer->outputFileName())));
    painter.setFont(PrintFont());
    const QFontMetricsF metrics(PrintFont(), printer);
    std::uint64_t done = 0;
    try {
        ForEachPrintPage(path, size, UINT64_MAX, [&](const std::vector<std::string>& lines) {
            ReportProgress(progress, done, pages);
            // A new page is started only between pages, so no blank page comes before the first.
            if (done++ > 0) printer->newPage();
            DrawPrintPage(painter, metrics, lines);
        });
    } catch (...) {
        // abort drops the partly printed job, and the rethrow hands the failure or cancel to the
        // caller.
        printer->abort();
        throw;
    }
}

// A print into a file goes to a work file first and replaces the chosen file only when it is
// whole, so that a cancel or a failure leaves that file as it was. The work file is named like
// the program's other work files, which the start-up clean-up removes after a crash.
class PrintIntoWorkFile {
public:
    explicit PrintIntoWorkFile(QPrinter* printer)
        : printer_(printer), target_(printer->outputFileName()), work_(g_sLotteryDir) {
        printer_->setOutputFileName(ToQString(work_.path().string()));
    }
    // The destructor restores the chosen target even when painting throws, so the next print aims
    // at it again.
    ~PrintIntoWorkFile() { printer_->setOutputFileName(target_); }
    PrintIntoWorkFile(const PrintIntoWorkFile&) = delete;
    PrintIntoWorkFile& operator=(const PrintIntoWorkFile&) = delete;

    // Copies the finished work file over the chosen file.
    void ReplaceTarget() const { CopyFileReplacing(work_.path(), ToStdString(target_)); }

private:
    QPrinter* printer_;
    QString target_;
    HeldWorkFile work_;
};

// Prints every page on `printer`, or into the file it is set to and then names that file.
void PrintEveryPage(QWidget* owner, const std::string& path, QPrinter* printer) {
    // An empty output name means a real printer, with no work file and no message.
    const QString file = printer->outputFileName();
    if (file.isEmpty()) {
        PaintPrintFile(owner, path, printer);
        return;
    }
    {
        const PrintIntoWorkFile work(printer);
        PaintPrintFile(owner, path, printer);
        // Reached only when painting returned normally, so the chosen file is replaced only by a
        // whole print.
        work.ReplaceTarget();
    }
    // The message names the file read before the printer was redirected.
    platform::MessageBox(owner, QStringLiteral("The tickets have been printed to %1.").arg(file),
                         QStringLiteral("Information"));
}

// Runs a command; what it throws, a cancel too, is shown over `owner`. False when it threw.
bool ShowFailures(QWidget* owner, const std::function<void()>& command) {
    // Only exceptions derived from std::exception are caught here and shown.
    try {
        command();
        return true;
    } catch (const std::exception&) {
        platform::ShowCurrentException(owner);
        return false;
    }
}

}  // namespace

// The dialog owns the printer, so the choices made in the print dialog last as long as the dialog
// does.
TprintForm::TprintForm(QWidget* owner) : TOutputDialog(owner), printer_(std::make_unique<QPrinter>()) {
    setObjectName(QStringLiteral("printForm"));
    setWindowTitle(QStringLiteral("Print to Paper"));
    resize(380, 250);

    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* paper = new QGroupBox(QStringLiteral("Paper Set: "), page);
    auto* grid = new QGridLayout(paper);
    ComboBox1 = NumberList("ComboBox1", 16, paper);
    SelectStoredIndex(ComboBox1, kColumnsDefault, kColumnsDefault);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Lines:"), paper), "CheckBox1");
    CheckBox1->setChecked(true);
    ComboBox2 = NumberList("ComboBox2", 20, paper);
    ComboBox2->setCurrentIndex(kRowsPerBlockDefault);
    // The rows-per-block list is enabled only while "Lines:" is ticked; FormShow calls
    // CheckBox1Click to match them.
    ComboBox2->setEnabled(false);
    CheckBox4 = Named(new QCheckBox(QStringLiteral("Print Title:"), paper), "CheckBox4");
    CheckBox4->setChecked(true);
    RzEdit1 = Named(new QLineEdit(paper), "RzEdit1");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("Print Date/Time"), paper), "CheckBox3");
    CheckBox3->setChecked(true);
    grid->addWidget(new QLabel(QStringLiteral("Columns:"), paper), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(CheckBox1, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(CheckBox4, 2, 0);
    grid->addWidget(RzEdit1, 2, 1);
    grid->addWidget(CheckBox3, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    pageLayout->addWidget(paper);
    pageLayout->addStretch();
    pages->addTab(page, QStringLiteral("Print Tickets"));
    layout->addWidget(pages, 1);

    auto* buttons = new QHBoxLayout;
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Select Printer"), this), "RzBitBtn3");
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Preview"), this), "RzBitBtn1");
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Print"), this), "RzBitBtn2");
    BitBtnOk = Named(new QPushButton(QStringLiteral("Close"), this), "BitBtnOk");
    for (QPushButton* button : {RzBitBtn3, RzBitBtn1, RzBitBtn2, BitBtnOk}) {
        // No button is a default, so Enter in the title edit clicks none of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(CheckBox1, &QCheckBox::clicked, this, &TprintForm::CheckBox1Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TprintForm::RzBitBtn3Click);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TprintForm::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TprintForm::RzBitBtn2Click);
    connect(BitBtnOk, &QPushButton::clicked, this, &TprintForm::BitBtnOkClick);
}

TprintForm::~TprintForm() = default;

void TprintForm::FormShow() {
    std::error_code ec;
    // Without a settings file, the constructor's choices stay, and CheckBox1Click still runs.
    if (fs::exists(SettingsPath(), ec)) {
        RzRegIniFile.SetPath(SettingsPath());
        SelectStoredIndex(ComboBox1, RzRegIniFile.ReadInteger(kSection, "ComboBox1", kColumnsDefault),
                          kColumnsDefault);
        SelectStoredIndex(ComboBox2, RzRegIniFile.ReadInteger(kSection, "ComboBox2", kRowsPerBlockDefault),
                          kRowsPerBlockDefault);
        RzEdit1->setText(ToQString(RzRegIniFile.ReadString(kSection, "RzEdit1", "")));
        // A check box with no stored value reads 0 and ends up unticked.
        CheckBox1->setChecked(RzRegIniFile.ReadInteger(kSection, "CheckBox1", 0) == 1);
        CheckBox4->setChecked(RzRegIniFile.ReadInteger(kSection, "CheckBox4", 0) == 1);
        CheckBox3->setChecked(RzRegIniFile.ReadInteger(kSection, "CheckBox3", 0) == 1);
    }
    CheckBox1Click();
}

void TprintForm::FormClose() {
    // The print file is read whole before printing starts, so no job still needs it.
    std::error_code ec;
    // The error_code form of remove ignores a print file that is already gone.
    fs::remove(PrintFilePath(), ec);
    RzRegIniFile.SetPath(SettingsPath());
    RzRegIniFile.WriteInteger(kSection, "ComboBox1", ComboBox1->currentIndex());
    RzRegIniFile.WriteInteger(kSection, "ComboBox2", ComboBox2->currentIndex());
    RzRegIniFile.WriteString(kSection, "RzEdit1", ToStdString(RzEdit1->text()));
    RzRegIniFile.WriteInteger(kSection, "CheckBox1", CheckBox1->isChecked() ? 1 : 0);
    RzRegIniFile.WriteInteger(kSection, "CheckBox4", CheckBox4->isChecked() ? 1 : 0);
    RzRegIniFile.WriteInteger(kSection, "CheckBox3", CheckBox3->isChecked() ? 1 : 0);
}

void TprintForm::CheckBox1Click() { ComboBox2->setEnabled(CheckBox1->isChecked()); }

void TprintForm::RzBitBtn3Click() {
    // Select Printer prints as soon as the print dialog is accepted.
    PrintAfterDialog(this, [this] { PrintTickets(); });
}

void TprintForm::RzBitBtn1Click() {
    ShowFailures(this, [this] { Preview(); });
}

void TprintForm::RzBitBtn2Click() {
    // A printer set up to print into a file needs no installed printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty() && printer_->outputFileName().isEmpty()) {
        platform::MessageBox(this, QStringLiteral("Please install the printer!"), QStringLiteral("Error!"),
                             platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    ShowFailures(this, [this] { PrintTickets(); });
}

void TprintForm::BitBtnOkClick() { close(); }

void TprintForm::Preview() {
    BuildPrintFile();
    const std::string path = PrintFilePath();
    // The lambda runs at once, so the progress dialog closes before the preview opens.
    const PrintPageIndex pages = [&] {
        ProgressScope scope(this, 0, QStringLiteral("Preparing the preview..."), Qt::ApplicationModal,
                            Cancel::Allowed);
        return PrintPageIndex(path, PageSizeOf(printer_.get()), scope.Reporter());
    }();
    // The preview prints the print file it shows, without building it again.
    TPrintPreview preview(
        printer_.get(), pages,
        [this, &path](QWidget* owner) {
            return PrintAfterDialog(owner,
                                    [this, owner, &path] { PrintEveryPage(owner, path, printer_.get()); });
        },
        this);
    // The preview opens maximized and modal, and this function returns only after it closes.
    preview.setWindowState(Qt::WindowMaximized);
    platform::ShowModal(&preview);
}

// Returns false when the print dialog is cancelled. Returns true once it is accepted, even if
// printing then failed; that failure is already shown.
bool TprintForm::PrintAfterDialog(QWidget* owner, const std::function<void()>& print) {
    QPrintDialog dialog(printer_.get(), owner);
    // The dialog's own button says "Print": it prints, on the printer or into the file chosen.
    if (platform::ShowModal(&dialog) != QDialog::Accepted) return false;
    ShowFailures(owner, print);
    return true;
}

void TprintForm::PrintTickets() {
    BuildPrintFile();
    PrintEveryPage(this, PrintFilePath(), printer_.get());
}

void TprintForm::BuildPrintFile() {
    PrintLayout layout;
    // Reads the item text as the number, for example "3" gives three columns.
    layout.columns = ComboBox1->currentText().toInt();
    layout.blankLineAfterBlock = CheckBox1->isChecked();
    layout.rowsPerBlock = ComboBox2->currentText().toInt();
    layout.printTitle = CheckBox4->isChecked();
    layout.title = ToStdString(RzEdit1->text());
    layout.printDateTime = CheckBox3->isChecked();
    // The date and time are taken only when they will be printed.
    const std::string dateTime = layout.printDateTime ? DateTimeText() : std::string();
    ProgressScope scope(this, 0, QStringLiteral("Writing the print file..."), Qt::ApplicationModal,
                        Cancel::Allowed);
    WritePrintFile(g_sTicketsFile, PrintFilePath(), layout, dateTime,
                   [&scope](std::uint64_t written, std::uint64_t) {
                       // Reports written tickets against iz_Count, at least 1. Report's result is
                       // passed back to WritePrintFile.
                       return scope.Report(written, static_cast<std::uint64_t>(std::max(iz_Count, 1)));
                   });
}
