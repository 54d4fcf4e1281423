/*
 * Edits a base filter row in a small dialog that holds one condition line and the positions it
 * includes. The dialog works on its own copy of the row. It writes back only through
 * StoreEditedRow when Ok is pressed, and it closes only when that store succeeds. Position ticks
 * are filled on the first show, and the condition's context menu is rebuilt each time it opens.
 * The Assistant can propose a condition, which replaces the edit's text.
 */
#include "filter_editing/U_basefilters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistant/U_assistantfilter.h"
#include "core/common/text_routines.h"
#include "core/filter_editing/condition_editors.h"
#include "core/filter_editing/condition_text.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::SetHint;
using platform::ToQString;
using platform::ToStdString;

TbasefiltersForm* basefiltersForm = nullptr;

TbasefiltersForm::TbasefiltersForm(QWidget* owner, FilterRows& rows, FilterRow row,
                                   AddressSource videoAddress)
    : QDialog(owner), rows_(rows), row_(std::move(row)), videoAddress_(std::move(videoAddress)) {
    setObjectName(QStringLiteral("basefiltersForm"));
    setWindowTitle(QStringLiteral("Base Filters"));
    // Only a title and a close button, with no help, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(430, 190);
    auto* layout = new QVBoxLayout(this);
    Label1 = Named(new QLabel(QStringLiteral("Please inpute your condition:"), this), "Label1");
    filterEdit = Named(new QLineEdit(this), "filterEdit");
    QFont bold = filterEdit->font();
    bold.setBold(true);
    filterEdit->setFont(bold);
    filterEdit->setStyleSheet(
        QStringLiteral("background: %1;").arg(platform::BgrToQColor(platform::kGridBackground).name()));
    // A right-click goes to customContextMenuRequested, where the conditions menu takes the place
    // of QLineEdit's own menu.
    filterEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    filterEdit->installEventFilter(this);
    Label2 = Named(new QLabel(QStringLiteral("Formate: 1-2 5 7"), this), "Label2");
    Label2->setStyleSheet(QStringLiteral("color: navy;"));
    Label3 = Named(new QLabel(QStringLiteral("Filtering include Postion:"), this), "Label3");
    seposCheckList = Named(new QListWidget(this), "seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    // One text line high plus 12 pixels, enough for a single left-to-right row of position items.
    seposCheckList->setFixedHeight(seposCheckList->fontMetrics().height() + 12);
    layout->addWidget(Label1);
    layout->addWidget(filterEdit);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(seposCheckList);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Watch Video Tutorial"), this), "RzBitBtn2");
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Assistant(&A)"), this), "RzBitBtn1");
    SetHint(RzBitBtn1, QStringLiteral("Open Assistant"));
    BitBtnOk = Named(new QPushButton(QStringLiteral("Ok(&O)"), this), "BitBtnOk");
    SetHint(BitBtnOk, QStringLiteral("Save"));
    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Closel(&C)"), this), "BitBtnCnacel");
    SetHint(BitBtnCnacel, QStringLiteral("Close"));
    buttons->addWidget(RzBitBtn2);
    buttons->addStretch();
    // autoDefault is off so that no button becomes default on focus; Enter reaches Ok only through
    // eventFilter.
    for (QPushButton* button : {RzBitBtn1, BitBtnOk, BitBtnCnacel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    RzBitBtn2->setAutoDefault(false);
    layout->addLayout(buttons);

    conditionsPopupMenu = Named(new QMenu(this), "conditionsPopupMenu");
    // The menu is rebuilt on aboutToShow, just before each popup, from the current state of
    // filterEdit.
    connect(conditionsPopupMenu, &QMenu::aboutToShow, this, &TbasefiltersForm::conditionsPopupMenuPopup);
    connect(filterEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { conditionsPopupMenu->popup(filterEdit->mapToGlobal(at)); });
    connect(BitBtnOk, &QPushButton::clicked, this, &TbasefiltersForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TbasefiltersForm::BitBtnCnacelClick);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TbasefiltersForm::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TbasefiltersForm::RzBitBtn2Click);
}

void TbasefiltersForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs on the first show only, so a later hide and show keeps the user's ticks.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

// Enter in the condition is "Ok(&O)".
bool TbasefiltersForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() emits clicked, so Enter takes the same store-and-accept path as a mouse
            // press. Returning true keeps the key from QLineEdit and the dialog.
            BitBtnOk->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TbasefiltersForm::FormShow() {
    platform::RunGuarded(this, [&] { FillPositionList(seposCheckList, row_.IncludePos); });
}

void TbasefiltersForm::BitBtnOkClick() {
    // Edits a copy, so a refused store leaves row_ unchanged and the dialog stays open.
    FilterRow edited = row_;
    edited.Condition = ToStdString(filterEdit->text());
    edited.IncludePos = PositionsText(TickedPositionsOf(seposCheckList));
    if (StoreEditedRow(this, rows_, edited)) accept();
}

void TbasefiltersForm::BitBtnCnacelClick() { reject(); }

void TbasefiltersForm::RzBitBtn1Click() {
    platform::RunGuarded(this, [&] {
        const int tag = StrToInt(row_.Condition_Tag);
        AssistantRequest request;
        // Place tags give the assistant a kind mapped through g_iMatch plus its suffix, and no
        // positions. Other tags pass themselves, the row caption and every position with its tick
        // state.
        if (IsPlaceTag(tag)) {
            const AssistantPlace place = PlaceAssistantKind(tag, g_iMatch);
            request.conditionTag = place.kind;
            request.captionSuffix = place.suffix;
        } else {
            request.conditionTag = tag;
            request.captionSuffix = " - " + row_.Condition_Caption;
            for (int i = 0; i < seposCheckList->count(); ++i)
                request.positions.push_back({ToStdString(seposCheckList->item(i)->text()),
                                             seposCheckList->item(i)->checkState() == Qt::Checked});
        }
        const auto proposal = OpenFilterAssistant(this, request);
        // An absent or empty proposal leaves the condition as it was.
        if (proposal && !proposal->empty()) filterEdit->setText(ToQString(*proposal));
    });
}

// Without an address source, an empty address is passed.
void TbasefiltersForm::RzBitBtn2Click() { OpenVideoTutorial(this, videoAddress_ ? videoAddress_() : ""); }

void TbasefiltersForm::conditionsPopupMenuPopup() { RebuildConditionsMenu(conditionsPopupMenu, filterEdit); }
