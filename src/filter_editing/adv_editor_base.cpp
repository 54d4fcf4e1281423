/*
 * Builds the dialog shared by the advanced filter editors. The left column holds the position
 * check list and the condition field, the middle column holds the delete and edit commands, and
 * the right column holds the list of condition lines. The WithLogicalCondition form adds a
 * logical-condition checkbox and combo. kindBox, extraBox, commandBox and AddNumberRow leave room
 * for the controls of one condition kind, and PutLine adds or replaces list lines after checking
 * them the way Ok does. The dialog edits a copy of one FilterRow: SetConditionMemo loads its
 * lines, and Ok builds the edited row from the list, the logical setting and the ticked positions
 * and hands it to StoreEditedRow. Save and Load move the same state to and from .Ffl files.
 */
#include "filter_editing/adv_editor_base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "assistant/U_assistantfilter.h"
#include "core/common/text_routines.h"
#include "filter_editing/U_filtertextediter.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::SetHint;
using platform::ToQString;
using platform::ToStdString;

namespace {
// The Save and Load dialogs offer only .Ffl files.
const QString kListFilter = QStringLiteral("Filter file(*.Ffl)");

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = Named(new QPushButton(caption, parent), name);
    // With auto-default off, a focused button never becomes the dialog's default button for the
    // Enter key.
    button->setAutoDefault(false);
    return button;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// The lines of the text editor's memo; the line end of the last line closes it.
std::vector<std::string> MemoLines(const QString& text) {
    // For example, "a\nb\n" gives {"a", "b"}, "a\n\nb" keeps the empty middle line, and an empty
    // text gives no lines at all.
    std::vector<std::string> lines;
    if (text.isEmpty()) return lines;
    QStringList memoLines = text.split(QLatin1Char('\n'));
    if (memoLines.back().isEmpty()) memoLines.removeLast();
    for (const QString& line : memoLines) lines.push_back(ToStdString(line));
    return lines;
}
}  // namespace

TAdvEditorBase::TAdvEditorBase(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress,
                               ConditionListForm form, QSize clientSize)
    : QDialog(owner), rows_(rows), row_(std::move(row)), videoAddress_(std::move(videoAddress)), form_(form) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(clientSize);
    // Only the logical form creates CheckRight, ComboRight and the condition context menu. It also
    // connects Sel All and Clear. On the other form these pointers stay null.
    const bool logical = form == ConditionListForm::WithLogicalCondition;
    auto* layout = new QVBoxLayout(this);
    RzPageControl1 = Named(new QTabWidget(this), "RzPageControl1");
    auto* page = new QWidget;
    RzPageControl1->addTab(page, QStringLiteral("Advanced Filters"));
    layout->addWidget(RzPageControl1, 1);
    auto* columns = new QHBoxLayout(page);

    auto* left = leftBox = new QVBoxLayout;
    kindBox = new QVBoxLayout;
    left->addLayout(kindBox);
    seposLabel = Named(new QLabel(QStringLiteral("Filtering Contain Position:"), page), "seposLabel");
    seposCheckList = Named(new QListWidget(page), "seposCheckList");
    // The position list runs left to right and is held one text row high.
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setFixedHeight(seposCheckList->fontMetrics().height() + 12);
    selallBitBtn = Button(page, "selallBitBtn", QStringLiteral("Sel All"));
    clearBitBtn = Button(page, "clearBitBtn", QStringLiteral("Clear"));
    auto* positionButtons = new QHBoxLayout;
    positionButtons->addWidget(selallBitBtn);
    positionButtons->addWidget(clearBitBtn);
    positionButtons->addStretch();
    left->addWidget(seposLabel);
    left->addWidget(seposCheckList);
    left->addLayout(positionButtons);
    tjLabel = Named(new QLabel(QStringLiteral("Condition:"), page), "tjLabel");
    fconditionEdit = Named(new QLineEdit(page), "fconditionEdit");
    fconditionEdit->setFont(Bold(fconditionEdit->font()));
    Label4 = Named(new QLabel(QStringLiteral("Formate: 1-2 5 7"), page), "Label4");
    Label4->setStyleSheet(QStringLiteral("color: navy;"));
    left->addWidget(tjLabel);
    left->addWidget(fconditionEdit);
    left->addWidget(Label4);
    extraBox = new QGridLayout;
    left->addLayout(extraBox);
    left->addStretch();
    // Close rows, so that every kind's controls fit the window's height.
    constexpr int kRowGap = 3;
    // Each layout that holds the kind's controls gets the same small gap between rows.
    for (QBoxLayout* box : {left, kindBox}) box->setSpacing(kRowGap);
    extraBox->setVerticalSpacing(kRowGap);
    columns->addLayout(left, 3);

    auto* middle = new QVBoxLayout;
    commandBox = new QVBoxLayout;
    middle->addLayout(commandBox);
    delBitBtn = Button(page, "delBitBtn", QStringLiteral("Delete <="));
    delallBitBtn = Button(page, "delallBitBtn", QStringLiteral("Del All"));
    editBitBtn = Button(page, "editBitBtn", QStringLiteral("Edit"));
    for (QPushButton* button : {delBitBtn, delallBitBtn, editBitBtn}) middle->addWidget(button);
    middle->addStretch();
    columns->addLayout(middle);

    auto* right = new QVBoxLayout;
    conLabel = Named(new QLabel(QStringLiteral("Conditions:"), page), "conLabel");
    conListBox = Named(new QListWidget(page), "conListBox");
    conListBox->setFont(Bold(conListBox->font()));
    conListBox->setStyleSheet(QStringLiteral("QListWidget { background: %1; }")
                                  .arg(platform::BgrToQColor(platform::kGridBackground).name()));
    totalLabel = Named(new QLabel(QStringLiteral("Total: 0"), page), "totalLabel");
    right->addWidget(conLabel);
    right->addWidget(conListBox, 1);
    right->addWidget(totalLabel);
    if (logical) {
        CheckRight = Named(new QCheckBox(QStringLiteral("Logical Condition:"), page), "CheckRight");
        ComboRight = Named(new QComboBox(page), "ComboRight");
        ComboRight->setEditable(true);
        // Only AND and OR are offered, but the combo stays editable for typed values. It stays
        // disabled until the checkbox is ticked.
        ComboRight->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
        ComboRight->setCurrentText(QStringLiteral("AND"));
        ComboRight->setFont(Bold(ComboRight->font()));
        ComboRight->setEnabled(false);
        SetHint(ComboRight, QStringLiteral("Formate: N1-N2 N3"));
        auto* logicalRow = new QHBoxLayout;
        logicalRow->addWidget(CheckRight);
        logicalRow->addWidget(ComboRight, 1);
        right->addLayout(logicalRow);
        connect(CheckRight, &QCheckBox::clicked, this, &TAdvEditorBase::CheckRightClick);
        connect(selallBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::selallBitBtnClick);
        connect(clearBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::clearBitBtnClick);
        conditionsPopupMenu = Named(new QMenu(this), "conditionsPopupMenu");
        fconditionEdit->setContextMenuPolicy(Qt::CustomContextMenu);
        // The context menu is rebuilt each time it is about to show, so its entries follow the
        // current state of the condition field.
        connect(conditionsPopupMenu, &QMenu::aboutToShow, this, &TAdvEditorBase::conditionsPopupMenuPopup);
        connect(fconditionEdit, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { conditionsPopupMenu->popup(fconditionEdit->mapToGlobal(at)); });
    }
    columns->addLayout(right, 4);

    auto* bottom = new QHBoxLayout;
    RzBitBtn2 = Button(this, "RzBitBtn2", QStringLiteral("Watch Video Tutorial"));
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    saveBitBtn = Button(this, "saveBitBtn", QStringLiteral("Save"));
    loadBitBtn = Button(this, "loadBitBtn", QStringLiteral("Load"));
    BitBtnOk = Button(this, "BitBtnOk", QStringLiteral("Ok(&O)"));
    BitBtnCnacel = Button(this, "BitBtnCnacel", QStringLiteral("Closel(&C)"));
    bottom->addWidget(RzBitBtn2);
    bottom->addStretch();
    for (QPushButton* button : {saveBitBtn, loadBitBtn, BitBtnOk, BitBtnCnacel}) bottom->addWidget(button);
    layout->addLayout(bottom);

    connect(delBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::delBitBtnClick);
    connect(delallBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::delallBitBtnClick);
    connect(editBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::editBitBtnClick);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TAdvEditorBase::RzBitBtn2Click);
    connect(saveBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::saveBitBtnClick);
    connect(loadBitBtn, &QPushButton::clicked, this, &TAdvEditorBase::loadBitBtnClick);
    connect(BitBtnOk, &QPushButton::clicked, this, &TAdvEditorBase::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TAdvEditorBase::BitBtnCnacelClick);
}

// The label, edit and button come back through the reference parameters. Their object names are
// fixed, so a second call would give the same names again.
void TAdvEditorBase::AddNumberRow(QLabel*& label, QLineEdit*& edit, QPushButton*& select) {
    QWidget* page = RzPageControl1->widget(0);
    auto* row = new QHBoxLayout;
    label = Named(new QLabel(QStringLiteral("Numbers:"), page), "numberLabel");
    edit = Named(new QLineEdit(page), "RzEdit1");
    edit->setFont(Bold(edit->font()));
    select = Button(page, "senumberRzBitBtn", QStringLiteral("Select Number"));
    // The edit has a line of its own, so that ten numbers read whole beside the narrow column.
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(select);
    kindBox->addLayout(row);
    kindBox->addWidget(edit);
}

// FormShow runs once, after the base class has handled the first show.
void TAdvEditorBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TAdvEditorBase::FormShow() {
    ShowTotal();
    if (ComboRight) {
        // Older rules typed as "&&" and "##" read as the words the run knows.
        if (ComboRight->currentText() == QLatin1String("&&"))
            ComboRight->setCurrentText(QStringLiteral("AND"));
        if (ComboRight->currentText() == QLatin1String("##"))
            ComboRight->setCurrentText(QStringLiteral("OR"));
    }
    // The check list is filled from the row's IncludePos inside RunGuarded, after the total and
    // the combo's wording are set.
    platform::RunGuarded(this, [&] { FillPositionList(seposCheckList, row_.IncludePos); });
}

// Lines are appended to whatever the list already holds. CheckRightClick is called by hand because
// setChecked does not emit clicked, so without the call the combo's enabled state would not follow
// the checkbox.
void TAdvEditorBase::SetConditionMemo(const ConditionMemo& memo) {
    for (const auto& line : memo.lines) conListBox->addItem(ToQString(line));
    if (CheckRight) {
        CheckRight->setChecked(memo.logicalChecked);
        CheckRightClick();
        ComboRight->setCurrentText(ToQString(memo.logicalCondition));
    }
    ShowTotal();
}

// Gives the list's lines top to bottom, as Save, Ok and the text editor use them.
std::vector<std::string> TAdvEditorBase::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(conListBox->count());
    for (int i = 0; i < conListBox->count(); ++i) lines.push_back(ToStdString(conListBox->item(i)->text()));
    return lines;
}

void TAdvEditorBase::ShowTotal() {
    totalLabel->setText(QStringLiteral("Total: %1").arg(conListBox->count()));
}

// The old lines are dropped before the new ones are added, and the total is refreshed.
void TAdvEditorBase::ReplaceLines(const std::vector<std::string>& lines) {
    conListBox->clear();
    for (const auto& line : lines) conListBox->addItem(ToQString(line));
    ShowTotal();
}

void TAdvEditorBase::delBitBtnClick() {
    const int selected = SelectedLine();
    if (selected >= 0) {
        delete conListBox->takeItem(selected);
        if (selected < conListBox->count())
            conListBox->setCurrentRow(selected);
        else
            conListBox->setCurrentRow(-1);
    }
    ShowTotal();
    ListChanged();
}

void TAdvEditorBase::delallBitBtnClick() {
    conListBox->clear();
    ShowTotal();
    ListChanged();
}

// The lines are joined with '\n' and no final line end. Only an accepted edit replaces the list,
// but ListChanged runs either way.
void TAdvEditorBase::editBitBtnClick() {
    std::optional<std::vector<std::string>> edited;
    {
        // The editor gets this row's tag, so its Ok refuses lines that allow no value for this
        // kind.
        platform::OwnedWindow<TftexteditForm> editor(ftexteditForm, this);
        editor->ConditionTag = Tag();
        QStringList lines;
        for (const auto& line : Lines()) lines << ToQString(line);
        editor->textMemo->setPlainText(lines.join(QLatin1Char('\n')));
        editor.ShowModal();
        if (editor->Accepted) edited = MemoLines(editor->textMemo->toPlainText());
    }
    if (edited) ReplaceLines(*edited);
    ListChanged();
}

// Does nothing on the form without the logical checkbox.
void TAdvEditorBase::CheckRightClick() {
    if (CheckRight) ComboRight->setEnabled(CheckRight->isChecked());
}

void TAdvEditorBase::selallBitBtnClick() { TickAllPositions(seposCheckList, true); }

void TAdvEditorBase::clearBitBtnClick() { TickAllPositions(seposCheckList, false); }

void TAdvEditorBase::BitBtnCnacelClick() { reject(); }

// An empty address is passed when no address source was given.
void TAdvEditorBase::RzBitBtn2Click() { OpenVideoTutorial(this, videoAddress_ ? videoAddress_() : ""); }

void TAdvEditorBase::conditionsPopupMenuPopup() {
    if (conditionsPopupMenu) RebuildConditionsMenu(conditionsPopupMenu, fconditionEdit);
}

// Cancelling the dialog saves nothing. The logical setting is written only when the checkbox
// exists, and otherwise the list's defaults go to the file.
void TAdvEditorBase::saveBitBtnClick() {
    const auto name = platform::GetSaveFileName(this, QStringLiteral("Save"), QString(), kListFilter);
    if (!name) return;
    ConditionList list;
    list.positions = TickedPositionsOf(seposCheckList);
    if (CheckRight) {
        list.logicalChecked = CheckRight->isChecked();
        list.logicalCondition = ToStdString(ComboRight->currentText());
    }
    list.lines = Lines();
    platform::RunGuarded(this, [&] { SaveConditionListFile(ToStdString(*name), list, form_); });
}

void TAdvEditorBase::loadBitBtnClick() {
    const auto name = platform::GetOpenFileName(this, QStringLiteral("Open"), QString(), kListFilter);
    if (!name) return;
    ConditionList list;
    // The whole file is checked before anything is applied.
    const bool read = platform::RunGuarded(
        this, [&] { list = LoadConditionListFile(ToStdString(*name), form_, seposCheckList->count()); });
    if (!read) return;
    TickAllPositions(seposCheckList, false);
    // Positions in the file are numbered from 1, so position p ticks list item p - 1. The list's
    // item count is passed to the loader for its check.
    for (const int p : list.positions) seposCheckList->item(p - 1)->setCheckState(Qt::Checked);
    if (CheckRight) {
        // CheckRightClick runs only when the ticked state actually changes, and the combo text is
        // set in either case.
        if (CheckRight->isChecked() != list.logicalChecked) {
            CheckRight->setChecked(list.logicalChecked);
            CheckRightClick();
        }
        ComboRight->setCurrentText(ToQString(list.logicalCondition));
    }
    ReplaceLines(list.lines);
}

// The editor's copy of the row is changed and returned; the row passed in stays as it was.
// Condition is set to the fixed text "......", and IncludePos is rebuilt from the ticked
// positions.
FilterRow TAdvEditorBase::EditedRow() const {
    FilterRow edited = row_;
    edited.Condition_Memo =
        BuildConditionMemo({Lines(), CheckRight->isChecked(), ToStdString(ComboRight->currentText())});
    edited.Condition = "......";
    edited.IncludePos = PositionsText(TickedPositionsOf(seposCheckList));
    return edited;
}

void TAdvEditorBase::BitBtnOkClick() {
    // When SaveSettings fails inside RunGuarded, the dialog stays open and nothing is stored.
    if (!platform::RunGuarded(this, [&] { SaveSettings(); })) return;
    // The dialog closes only once StoreEditedRow reports that the row was stored.
    if (StoreEditedRow(this, rows_, EditedRow())) accept();
}

// Condition_Tag as a number, or 0 when it is not numeric.
int TAdvEditorBase::Tag() const { return StrToIntDef(row_.Condition_Tag, 0); }

// The current row counts only while its item is also selected, otherwise the result is -1.
int TAdvEditorBase::SelectedLine() const {
    const QListWidgetItem* item = conListBox->currentItem();
    return item && item->isSelected() ? conListBox->currentRow() : -1;
}

std::optional<ConditionLineParts> TAdvEditorBase::SelectedLineParts() const {
    const int selected = SelectedLine();
    // With no selected line there are no parts to split.
    if (selected < 0) return std::nullopt;
    return SplitConditionLine(ToStdString(conListBox->item(selected)->text()));
}

bool TAdvEditorBase::ConditionGiven() {
    // A hidden condition field counts as given, so kinds that hide it pass this check.
    if (fconditionEdit->isHidden() || !fconditionEdit->text().isEmpty()) return true;
    platform::ShowMessage(QStringLiteral("[Condition] can't empty!"), this);
    fconditionEdit->setFocus();
    return false;
}

bool TAdvEditorBase::NumbersGiven(QLineEdit* numbers) {
    // Like ConditionGiven, a hidden numbers edit counts as given.
    if (numbers->isHidden() || !numbers->text().isEmpty()) return true;
    platform::ShowMessage(QStringLiteral("[Number] can't empty!"), this);
    numbers->setFocus();
    return false;
}

void TAdvEditorBase::PutLine(const std::string& line, bool replace) {
    // The line is checked as OK will check it, so that the list holds only lines the run reads.
    if (RefuseUnreadableLine(this, row_, line) || RefuseNoValueLines(this, {line}, Tag())) {
        fconditionEdit->setFocus();
        return;
    }
    // Replacing with no line selected does nothing, and a replaced line leaves the total
    // unchanged.
    if (replace) {
        const int selected = SelectedLine();
        if (selected >= 0) conListBox->item(selected)->setText(ToQString(line));
        return;
    }
    conListBox->addItem(ToQString(line));
    ShowTotal();
}

void TAdvEditorBase::TickPositions(const std::string& positions) {
    const std::vector<int> listed = ParseNumberList(Trim(positions));
    // Every position is unticked first, so the parsed list replaces the current ticks.
    TickAllPositions(seposCheckList, false);
    for (const int p : listed)
        if (p >= 1 && p <= seposCheckList->count()) seposCheckList->item(p - 1)->setCheckState(Qt::Checked);
}

void TAdvEditorBase::OpenAssistant(const AssistantEditorInputs& inputs) {
    AssistantRequest request;
    request.conditionTag = Tag();
    request.captionSuffix = " - " + row_.Condition_Caption;
    // The assistant gets every position's caption along with whether it is ticked.
    for (int i = 0; i < seposCheckList->count(); ++i)
        request.positions.push_back({ToStdString(seposCheckList->item(i)->text()),
                                     seposCheckList->item(i)->checkState() == Qt::Checked});
    request.editor = inputs;
    platform::RunGuarded(this, [&] {
        const auto proposal = OpenFilterAssistant(this, request);
        // Only a non-empty proposal replaces the condition field, so closing the assistant without
        // one keeps the current text.
        if (proposal && !proposal->empty()) fconditionEdit->setText(ToQString(*proposal));
    });
}

// The dialog itself watches the edit, and eventFilter below handles its mouse presses.
void TAdvEditorBase::HintOnClick(QLineEdit* edit) { edit->installEventFilter(this); }

bool TAdvEditorBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) SetHint(edit, edit->text());
    // The event is always passed on, so the click still reaches the edit.
    return QDialog::eventFilter(watched, event);
}
