/*
 * The Edit Drawings dialog lists the drawing history file, one item per drawing. Its edit box
 * follows the selected row, and its buttons modify, add, insert, delete, split by weekday, import,
 * export, download and step through the rows. Commands that change drawings read the whole file,
 * apply the change, write it back and list it again; each listing also puts the file's first
 * problem line into totalLabel. WeekDayNames gathers weekday names while listing and fills the
 * split dialog. DrawingsChanged and OpenedDrawingCount decide what the main window reloads when
 * the dialog closes.
 */
#include "app/U_editdrawings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "app/U_addinsert.h"
#include "app/U_drawingsupdateform.h"
#include "app/U_main.h"
#include "app/U_split.h"
#include "app/dialog_frame.h"
#include "core/common/exception.h"
#include "core/common/text_routines.h"
#include "core/drawings/drawing_history.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/protected_files.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

TDrawingsForm* DrawingsForm = nullptr;

namespace {
const QString kTextFilter = QStringLiteral("Text file(*.Txt)");
// The current lottery's drawing shape, made from g_iMatch and g_iBouns, passed to every check and
// listing.
DrawingShape CurrentShape() { return {g_iMatch, g_iBouns}; }

// A list whose view holds whole rows: the height of a row that would show cut stays empty under
// the last row, however the dialog's size and the text under the list change.
class WholeRowsList : public QListWidget {
public:
    explicit WholeRowsList(QWidget* parent) : QListWidget(parent) {
        // With uniform sizes, row 0's height holds for every row, which FitWholeRows relies on.
        setUniformItemSizes(true);
        // Scrolling by item keeps the top row whole, so any cut can only fall at the bottom.
        setVerticalScrollMode(ScrollPerItem);
        // The empty height shows the list's own background.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        // The row height is known once the list holds a row.
        connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
            // Runs when rows arrive at the top, which includes the first row of an empty list.
            if (first == 0) FitWholeRows();
        });
    }

protected:
    // Called whenever the view's height changes (a scroll bar shown, the dialog resized).
    void resizeEvent(QResizeEvent* event) override {
        QListWidget::resizeEvent(event);
        FitWholeRows();
    }

private:
    // Adds the current bottom margin back to measure the full height, so margins never pile up.
    // For example, with 18-pixel rows, a 200-pixel viewport and no margin, 200 % 18 gives a margin
    // of 2, which leaves 198 pixels for 11 whole rows. The next pass measures 198 + 2 = 200 again
    // and changes nothing. An empty list, or one shorter than a row, gets no margin.
    void FitWholeRows() {
        const int row = count() > 0 ? sizeHintForRow(0) : 0;
        const int height = viewport()->height() + viewportMargins().bottom();
        const int spare = row > 0 && height > row ? height % row : 0;
        if (spare != viewportMargins().bottom()) setViewportMargins(0, 0, 0, spare);
    }
};

}  // namespace

TDrawingsForm::TDrawingsForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "DrawingsForm", QStringLiteral("Edit Drawings"),
                                         QStringLiteral("Edit Drawings"), QSize(430, 440));
    QWidget* page = frame.page;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Drawings:"), page), 0, 0);
    drawsListBox = Named(new WholeRowsList(page), "drawsListBox");
    grid->addWidget(drawsListBox, 1, 0, 1, 2);
    RzEdit1 = Named(new QLineEdit(page), "RzEdit1");
    grid->addWidget(RzEdit1, 2, 0);
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Modify(&M)"), page), "RzBitBtn1");
    grid->addWidget(RzBitBtn1, 2, 1);
    auto* column = new QVBoxLayout;
    // Each entry's button is created, named, added to the right-hand column and connected to its
    // handler through RunGuarded. Modify and Close are connected separately below.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        void (TDrawingsForm::*handler)();
    } commands[] = {
        {&splitRzBitBtn1, "splitRzBitBtn1", "Split(&S)", &TDrawingsForm::splitRzBitBtn1Click},
        {&RzBitBtn2, "RzBitBtn2", "Add(&A)", &TDrawingsForm::RzBitBtn2Click},
        {&RzBitBtn7, "RzBitBtn7", "Insert(&T)", &TDrawingsForm::RzBitBtn7Click},
        {&RzBitBtn4, "RzBitBtn4", "Delete(&D)", &TDrawingsForm::RzBitBtn4Click},
        {&RzBitBtn5, "RzBitBtn5", "Export(&E)", &TDrawingsForm::RzBitBtn5Click},
        {&RzBitBtn6, "RzBitBtn6", "Import(&I)", &TDrawingsForm::RzBitBtn6Click},
        {&RzBitBtn10, "RzBitBtn10", "Update", &TDrawingsForm::RzBitBtn10Click},
        {&RzBitBtn9, "RzBitBtn9", "Next(&E)", &TDrawingsForm::RzBitBtn9Click},
        {&RzBitBtn8, "RzBitBtn8", "Previous(&P)", &TDrawingsForm::RzBitBtn8Click},
    };
    for (const auto& command : commands) {
        *command.button = Named(new QPushButton(QString::fromLatin1(command.caption), page), command.name);
        column->addWidget(*command.button);
        connect(*command.button, &QPushButton::clicked, this, [this, handler = command.handler] {
            platform::RunGuarded(this, [this, handler] { (this->*handler)(); });
        });
    }
    column->addStretch();
    grid->addLayout(column, 1, 2, 2, 1);
    grid->setColumnStretch(0, 1);
    totalLabel = Named(new QLabel(QStringLiteral("totalLabel"), this), "totalLabel");
    // A row of its own: it may name a bad line of the file, with the file's whole path.
    totalLabel->setTextFormat(Qt::PlainText);
    totalLabel->setWordWrap(true);
    totalLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The dialog's layout from BuildDialogFrame must be a QBoxLayout; the label goes in at index
    // 1.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, totalLabel);
    RzBitBtn3 = frame.AddButton("RzBitBtn3", QStringLiteral("Close(&C)"));

    // The edit box follows the selected line however it moved (mouse, arrows, pages, a typed
    // letter), so Modify writes what the user sees over the line the user sees.
    connect(drawsListBox, &QListWidget::currentRowChanged, this, [this] { drawsListBoxClick(); });
    connect(RzBitBtn1, &QPushButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this,
            [this] { platform::RunGuarded(this, [this] { RzBitBtn3Click(); }); });
}

void TDrawingsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so reopening a hidden dialog keeps its list and count.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TDrawingsForm::FormShow() {
    // A file that cannot be read or listed shows what was listed before the fault.
    try {
        const HistoryProblem problem = ListDrawings(ReadDrawingHistory(g_sDrawingsFile), Weekdays::Collect);
        // A refused history's message sends the user here: the editor opens on the line to mend,
        // selected, in view and in the edit box.
        if (problem.drawing && static_cast<int>(*problem.drawing) < drawsListBox->count())
            drawsListBox->setCurrentRow(static_cast<int>(*problem.drawing));
    } catch (const std::exception&) {
    }
    // The count is taken even after a failure, from whatever was listed, and FormClose compares
    // against it.
    OpenedDrawingCount = drawsListBox->count();
}

// Clears the list, adds each drawing as formatted by ListItemOf and gathers weekday names only in
// Collect mode. The problem text comes from the file itself, not from `drawings`, so callers write
// the file before listing.
HistoryProblem TDrawingsForm::ListDrawings(const Drawings& drawings, Weekdays weekdays) {
    drawsListBox->clear();
    for (const auto& drawing : drawings) {
        const DrawingListItem item = ListItemOf(drawing, CurrentShape());
        if (weekdays == Weekdays::Collect && !item.weekday.empty()) WeekDayNames.insert(item.weekday);
        drawsListBox->addItem(ToQString(item.text));
    }
    // Selects the last row; an empty list gives -1, which is no selection.
    drawsListBox->setCurrentRow(drawsListBox->count() - 1);
    // A line that stops every other command is named here, so the user can find and mend it.
    HistoryProblem problem = DrawingHistoryProblem(g_sDrawingsFile, CurrentShape());
    totalLabel->setText(problem.text.empty() ? QStringLiteral("Total Drawings: %1.").arg(drawings.size())
                                             : ToQString(problem.text));
    if (!drawings.empty()) RzEdit1->setText(ToQString(drawings.back()));
    return problem;
}

void TDrawingsForm::ChangeDrawings(const std::function<void(Drawings&)>& change, Weekdays weekdays) {
    // The row is remembered before ListDrawings moves the selection to the last row.
    const int selected = drawsListBox->currentRow();
    Drawings drawings = ReadDrawingHistory(g_sDrawingsFile);
    bool changed = true;
    try {
        change(drawings);
    } catch (const Exception&) {
        changed = false;  // no line to work on: nothing is written
    }
    if (changed) {
        try {
            WriteDrawingHistory(g_sDrawingsFile, drawings);
        } catch (const Exception&) {
            platform::ShowCurrentException(this);
            drawings = ReadDrawingHistory(g_sDrawingsFile);
        }
    }
    ListDrawings(drawings, weekdays);
    // drawsListBoxClick is called directly, because selecting a row that is already current emits
    // no currentRowChanged, and the edit box would then keep the last drawing.
    drawsListBox->setCurrentRow(selected);
    drawsListBoxClick();
}

// Reads the file on every move, so the edit box shows the file's own line rather than the list
// item's formatted text. A row beyond the file's length leaves the edit box unchanged.
void TDrawingsForm::drawsListBoxClick() {
    const int row = drawsListBox->currentRow();
    if (row < 0) return;
    try {
        const Drawings drawings = ReadDrawingHistory(g_sDrawingsFile);
        if (static_cast<std::size_t>(row) < drawings.size())
            RzEdit1->setText(ToQString(drawings[static_cast<std::size_t>(row)]));
    } catch (const std::exception&) {
        // An unreadable file leaves the edit box as it is.
    }
}

void TDrawingsForm::RzBitBtn1Click() {
    const int selected = drawsListBox->currentRow();
    const std::string line = Trim(ToStdString(RzEdit1->text()));
    // A refused line returns before anything is read or written.
    if (RefuseBadDrawing(this, line)) return;
    // Collect mode is used because the modified line may carry a weekday not yet gathered.
    ChangeDrawings([&](Drawings& drawings) { ModifyDrawing(drawings, selected, line); }, Weekdays::Collect);
}

void TDrawingsForm::RzBitBtn4Click() {
    // Only an explicit Yes deletes.
    if (platform::MessageBox(this, QStringLiteral("Delete this line?"), QStringLiteral("Tip"),
                             platform::Buttons::YesNo, platform::Icon::Information) != platform::Answer::Yes)
        return;
    const int selected = drawsListBox->currentRow();
    ChangeDrawings([&](Drawings& drawings) { DeleteDrawing(drawings, selected); }, Weekdays::Keep);
    DrawingsChanged = true;
}

// The line is read even after a cancel; the return value tells whether it counts.
bool TDrawingsForm::AskNewDrawing(std::string& line) {
    platform::OwnedWindow<TAddInsertForm> form(AddInsertForm, this);
    form->setWindowTitle(QStringLiteral("Insert Drawings"));
    form->RzPageControl1->setTabText(0, QStringLiteral("Insert Drawings"));
    form.ShowModal();
    line = form->NewLine();
    return form->OkClicked;
}

void TDrawingsForm::RzBitBtn2Click() {
    std::string line;
    if (!AskNewDrawing(line)) return;
    ChangeDrawings([&](Drawings& drawings) { AddDrawing(drawings, line); }, Weekdays::Keep);
    DrawingsChanged = true;
}

void TDrawingsForm::RzBitBtn7Click() {
    std::string line;
    if (!AskNewDrawing(line)) return;
    const int selected = drawsListBox->currentRow();
    ChangeDrawings([&](Drawings& drawings) { InsertDrawing(drawings, selected, line); }, Weekdays::Keep);
    DrawingsChanged = true;
}

void TDrawingsForm::RzBitBtn5Click() {
    // The proposed name is the history file's name up to its first ';', trimmed: "Draws.txt ; x"
    // proposes "Draws.txt".
    const std::string proposed = Trim(g_sDrawingsFile.substr(0, g_sDrawingsFile.find(';')));
    const auto chosen =
        platform::GetSaveFileName(this, QStringLiteral("Export"), ToQString(proposed), kTextFilter);
    if (!chosen) return;
    const std::string target = DrawingsExportTarget(ToStdString(*chosen));
    if (platform::RefuseProtectedTarget(this, ToQString(target))) return;
    // An existing target is overwritten only after an explicit Yes.
    if (std::filesystem::exists(target) &&
        platform::MessageBox(this, QStringLiteral("The file already exist, replace? "),
                             QStringLiteral("Replace?"), platform::Buttons::YesNo,
                             platform::Icon::Warning) != platform::Answer::Yes)
        return;
    ExportDrawingHistory(g_sDrawingsFile, target);
}

void TDrawingsForm::RzBitBtn6Click() {
    const auto chosen = platform::GetOpenFileName(this, QStringLiteral("Import"), QString(), kTextFilter);
    if (!chosen) return;
    Drawings drawings;
    try {
        // The chosen file is checked against the current shape before anything is written; a
        // refused file leaves the history as it was.
        drawings = ReadImportDrawings(ToStdString(*chosen), CurrentShape());
    } catch (const Exception& e) {
        platform::MessageBox(this, ToQString(e.what()) + QStringLiteral("\nThe drawings were not changed."),
                             QStringLiteral("Information"));
        return;
    }
    WriteDrawingHistory(g_sDrawingsFile, drawings);
    DrawingsChanged = true;
    ListDrawings(drawings, Weekdays::Keep);
}

void TDrawingsForm::RzBitBtn10Click() {
    {
        platform::OwnedWindow<TupdateForm> form(updateForm, this);
        // The update form is told how many drawings the history holds now.
        form->PreviousCount = static_cast<int>(ReadDrawingHistory(g_sDrawingsFile).size());
        form.ShowModal();
        // The main window's list was refilled by the download itself.
        if (form->DrawingsReplaced) DrawingsChanged = false;
    }
    // The edit box still shows a line of the old file: the new file is listed, nothing is written.
    ListDrawings(ReadDrawingHistory(g_sDrawingsFile), Weekdays::Collect);
}

void TDrawingsForm::RzBitBtn9Click() {
    // On the last row nothing moves, but the edit box is still refreshed from the file.
    if (drawsListBox->currentRow() + 1 < drawsListBox->count())
        drawsListBox->setCurrentRow(drawsListBox->currentRow() + 1);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn8Click() {
    drawsListBox->setCurrentRow(drawsListBox->currentRow() - 1);
    // From the first row this asks for row -1, which drawsListBoxClick ignores.
    drawsListBoxClick();
}

void TDrawingsForm::splitRzBitBtn1Click() {
    std::string weekday;
    {
        platform::OwnedWindow<TSplitForm> form(SplitForm, this);
        for (const auto& name : WeekDayNames) form->SplitRzComboBox->addItem(ToQString(name));
        // The first gathered weekday is preselected, if there is any.
        form->SplitRzComboBox->setCurrentIndex(form->SplitRzComboBox->count() > 0 ? 0 : -1);
        form.ShowModal();
        if (!form->OkClicked) return;
        weekday = ToStdString(form->SplitRzComboBox->currentText());
    }
    Drawings kept;
    try {
        // Lines are read checked against the current shape; a failure shows its message and leaves
        // the file unchanged.
        kept = SplitByWeekday(ReadCheckedDrawingLines(g_sDrawingsFile, CurrentShape()), weekday);
    } catch (const Exception& e) {
        platform::MessageBox(this, ToQString(e.what()), QStringLiteral("Information"));
        return;
    }
    WriteDrawingHistory(g_sDrawingsFile, kept);
    DrawingsChanged = true;
    ListDrawings(kept, Weekdays::Keep);
}

void TDrawingsForm::RzBitBtn3Click() {
    // The main window's list is refilled only when DrawingsChanged is set.
    if (DrawingsChanged) frmMaim->FillDrawingsCombo();
    close();
}

void TDrawingsForm::done(int result) {
    // Runs however the dialog closes: the Close button, Esc or the window's close box.
    platform::RunGuarded(this, [this] { FormClose(); });
    QDialog::done(result);
}

void TDrawingsForm::FormClose() {
    // The main settings are reloaded only when the list ends longer than at opening: opened with
    // 500 drawings, 503 reloads, while 498 does not.
    if (drawsListBox->count() > OpenedDrawingCount) frmMaim->LoadLotterySettings();
}
