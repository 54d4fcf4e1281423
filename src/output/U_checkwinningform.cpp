/*
 * Runs the Check Winning dialog: one drawing and one bet type are checked against every ticket,
 * and the winning rows fill a grid. FormShow opens the check table through DataMod, lists the bet
 * types of g_iMatch and the drawing keys of the current history, and selects the last key.
 * Choosing a key copies that drawing's numbers into the read-only edit, and choosing a bet type
 * writes its description into MemInfo. CheckTickets checks the tickets and the drawing, runs the
 * core check behind a progress dialog and hands the rows to DataMod, whose query model the grid
 * shows.
 */
#include "output/U_checkwinningform.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/common/exception.h"
#include "core/drawings/drawing_file.h"
#include "core/output/bet_types.h"
#include "core/output/winnings_check.h"
#include "output/result_grid.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/grid_export.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/current_history.h"

namespace fs = std::filesystem;
using platform::Named;
using platform::ToQString;
using platform::ToStdString;

TcheckForm* checkForm = nullptr;

namespace {

// Orange-red text for the result grid and the memo.
const int kResultTextColor = platform::kOrangeRed;

// Gives the named widget type the pale grid background and bold text.
QString InputStyle(const char* widget) {
    return QStringLiteral("%1 { background: %2; font-weight: bold; }")
        .arg(QString::fromLatin1(widget), platform::BgrToQColor(platform::kGridBackground).name());
}

// A drop-down list on the pale background. Its items are drawn as list items, so that the sheet's
// selection colours reach them: dark text on light blue, as the grids show their current cell.
// Drawn as menu items, the highlighted one would be white on the pale background.
void SetListLook(QComboBox* combo) {
    constexpr int kHighlight = platform::kSkyBlue;
    // The delegate is parented to the combo, so the combo deletes it.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    QFont bold = combo->view()->font();
    bold.setBold(true);
    combo->view()->setFont(bold);
    combo->setStyleSheet(InputStyle("QComboBox") +
                         QStringLiteral("QComboBox QAbstractItemView { background: %1; color: black;"
                                        " selection-background-color: %2; selection-color: black; }")
                             .arg(platform::BgrToQColor(platform::kGridBackground).name(),
                                  platform::BgrToQColor(kHighlight).name()));
}

// Same as InputStyle, plus the result text colour.
QString ResultStyle(const char* widget) {
    return QStringLiteral("%1 { background: %2; color: %3; font-weight: bold; }")
        .arg(QString::fromLatin1(widget), platform::BgrToQColor(platform::kGridBackground).name(),
             platform::BgrToQColor(kResultTextColor).name());
}

QLabel* ColouredLabel(const char* caption, const char* colour, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(colour)));
    return label;
}

QToolButton* ToolButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(QString::fromLatin1(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(72);
    return button;
}

}  // namespace

TcheckForm::TcheckForm(QWidget* owner) : TOutputDialog(owner) {
    setObjectName(QStringLiteral("checkForm"));
    setWindowTitle(QStringLiteral("Check Winning"));
    resize(680, 480);

    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    fromComboBox = Named(new QComboBox(this), "fromComboBox");
    fromComboBox->setMaxVisibleItems(20);
    fromComboBox->setMinimumWidth(100);
    SetListLook(fromComboBox);
    winRzEdit = Named(new QLineEdit(this), "winRzEdit");
    // The drawing is only taken from the history list, never typed here.
    winRzEdit->setReadOnly(true);
    winRzEdit->setStyleSheet(InputStyle("QLineEdit"));
    winfhRzComboBox = Named(new QComboBox(this), "winfhRzComboBox");
    winfhRzComboBox->setMinimumWidth(110);
    SetListLook(winfhRzComboBox);
    choices->addWidget(ColouredLabel("  Check: ", "navy", this));
    choices->addWidget(fromComboBox);
    choices->addWidget(ColouredLabel("Drawing: ", "navy", this));
    choices->addWidget(winRzEdit, 1);
    choices->addWidget(ColouredLabel("Bet Types: ", "blue", this));
    choices->addWidget(winfhRzComboBox);
    layout->addLayout(choices);

    auto* commands = new QHBoxLayout;
    BtnPost = ToolButton("BtnPost", "Check ", this);
    QFont bold = BtnPost->font();
    bold.setBold(true);
    BtnPost->setFont(bold);
    BtnHelp = ToolButton("BtnHelp", "Clear", this);
    BtnCancel = ToolButton("BtnCancel", "Close", this);
    commands->addWidget(BtnPost);
    commands->addWidget(BtnHelp);
    commands->addStretch();
    commands->addWidget(BtnCancel);
    layout->addLayout(commands);

    RzPageControl = Named(new QTabWidget(this), "RzPageControl");
    auto* sheet = Named(new QWidget, "winTabSheet");
    auto* sheetLayout = new QVBoxLayout(sheet);
    // The grid shows DataMod->checkQuery's model, so new results appear through DataMod alone.
    checkDBGridEh = NewResultGrid(sheet, "checkDBGridEh", DataMod->checkQuery.Model());
    checkDBGridEh->setStyleSheet(ResultStyle("QTableView") +
                                 QStringLiteral("QHeaderView::section { color: navy; }"));
    MemInfo = Named(new QPlainTextEdit(sheet), "MemInfo");
    MemInfo->setReadOnly(true);
    MemInfo->setStyleSheet(ResultStyle("QPlainTextEdit"));
    // The height is sized to five text lines plus 12 pixels.
    MemInfo->setFixedHeight(5 * MemInfo->fontMetrics().lineSpacing() + 12);
    MemInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    platform::SetHint(MemInfo, QStringLiteral("Selected Numbers Information"));
    sheetLayout->addWidget(checkDBGridEh, 1);
    sheetLayout->addWidget(MemInfo);
    RzPageControl->addTab(sheet, QStringLiteral("You Win Combinations "));
    layout->addWidget(RzPageControl, 1);

    // The grid's popup menu routes its clear command to Clear1Click.
    editPopupMenu = BuildGridPopupMenu(this, checkDBGridEh, &TcheckForm::Clear1Click);

    // activated fires only on a user's choice, not on setCurrentIndex. FormShow therefore calls
    // the change handlers itself.
    connect(fromComboBox, &QComboBox::activated, this, &TcheckForm::fromComboBoxChange);
    connect(winfhRzComboBox, &QComboBox::activated, this, &TcheckForm::winfhRzComboBoxChange);
    connect(BtnPost, &QToolButton::clicked, this, &TcheckForm::BtnPostClick);
    connect(BtnHelp, &QToolButton::clicked, this, &TcheckForm::Clear1Click);
    connect(BtnCancel, &QToolButton::clicked, this, &TcheckForm::BtnCancelClick);
}

void TcheckForm::FormShow() {
    DataMod->OpenCheckWinning();
    winfhRzComboBox->clear();
    for (const std::string& name : BetTypeNames(g_iMatch)) winfhRzComboBox->addItem(ToQString(name));
    winfhRzComboBox->setCurrentIndex(0);
    // A direct call because setCurrentIndex does not emit activated.
    winfhRzComboBoxChange();
    fromComboBox->setFocus();
    // Last, so that a history the drawing reader refuses leaves a window ready for typed numbers.
    fromComboBox->clear();
    if (const auto history = ReadCurrentHistory()) {
        fromComboBox->addItems(DrawingKeyList(*history));
        fromComboBox->setCurrentIndex(fromComboBox->count() - 1);
        // The selection was set by code, so the drawing's numbers are filled in by this explicit
        // call.
        fromComboBoxChange();
    }
}

void TcheckForm::fromComboBoxChange() {
    winRzEdit->clear();
    // The history is read again on every choice. The index check covers -1 on an empty list and a
    // history shorter than the list.
    const auto drawings = ReadCurrentHistory();
    const int index = fromComboBox->currentIndex();
    if (drawings && index >= 0 && index < static_cast<int>(drawings->size()))
        winRzEdit->setText(ToQString(std::string(drawings->NumbersText(static_cast<std::size_t>(index)))));
}

void TcheckForm::winfhRzComboBoxChange() {
    MemInfo->clear();
    for (const std::string& line : BetTypeInfo(g_iMatch, ToStdString(winfhRzComboBox->currentText())))
        MemInfo->appendPlainText(ToQString(line));
    // Moves the cursor back to the start so the description shows from its first line.
    MemInfo->moveCursor(QTextCursor::Start);
}

void TcheckForm::BtnPostClick() { CheckTickets(); }

void TcheckForm::Clear1Click() { DataMod->ClearCheckWinning(); }

void TcheckForm::SaveGridToHtmlH1Click() { platform::ExportGridToFile(checkDBGridEh, true, 3); }
void TcheckForm::SaveGridToTxtT1Click() { platform::ExportGridToFile(checkDBGridEh, true, 1); }
void TcheckForm::SaveToExcel1Click() { platform::ExportGridToFile(checkDBGridEh, true, 2); }

void TcheckForm::BtnCancelClick() { close(); }

// Both the ticket query and the ticket file must hold tickets before anything is checked.
void TcheckForm::CheckTickets() {
    std::error_code ec;
    // The error_code form of exists reports a failure as false instead of throwing.
    if (DataMod->QueTickets.RecordCount() == 0 || !fs::exists(g_sTicketsFile, ec)) {
        platform::MessageBox(this, QStringLiteral("Tickets is emptry!"), QStringLiteral("Information"));
        return;
    }
    // The drawing is checked before anything else, so a bad one leaves the last results.
    CheckRequest request;
    try {
        // ParseDrawnNumbers throws an Exception for text that is not a valid drawing of g_iMatch
        // numbers; the grid keeps its rows.
        request.drawn = ParseDrawnNumbers(ToStdString(winRzEdit->text()), g_iMatch);
    } catch (const Exception& e) {
        platform::MessageBox(this, ToQString(e.what()), QStringLiteral("Error"));
        winRzEdit->setFocus();
        return;
    }
    request.ticketFile = g_sTicketsFile;
    request.betType = ToStdString(winfhRzComboBox->currentText());
    request.match = g_iMatch;

    std::optional<CheckOutcome> outcome;
    {
        // std::max keeps the progress range at 1 or more when iz_Count is 0 or negative.
        ProgressScope progress(this, std::max(iz_Count, 1));
        // The core check reports how many tickets it has checked; the progress dialog closes when
        // this scope ends.
        request.progress = [&progress](int checked) { progress.SetPosition(checked); };
        // The leading :: calls the free CheckTickets, not this member.
        outcome = ::CheckTickets(request);
    }
    if (!outcome) return;  // an empty ticket file: nothing to replace the last results with
    // The new rows replace the table's rows, and the message counts the rows the query now holds.
    DataMod->ReplaceCheckWinningRows(outcome->rows);
    platform::MessageBox(this,
                         ToQString(TotalWinText(static_cast<std::size_t>(DataMod->checkQuery.RecordCount()))),
                         QStringLiteral("Information"));
    // Moves the grid's query back to its first row.
    DataMod->checkQuery.First();
}
