/*
 * Runs a modal dialog that asks either for a count of random numbers or for a typed list of
 * numbers; the caption decides which. Ok ignores empty text, rejects non-integer text under the
 * "Random" caption, then sets OkClicked and accepts. Cancel clears OkClicked and rejects, and
 * Enter in the edit clicks Ok. Every close passes through done, whose FormClose saves the typed
 * text in the lottery folder's Current_Set.ini under the caption's section and key, for the number
 * panel to read back next time.
 */
#include "generation/U_random.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/text_routines.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

using platform::Named;

TrandomForm* randomForm = nullptr;

namespace {
const QString kRandomCaption = QStringLiteral("Random");
const QString kInputCaption = QStringLiteral("Input Numbers");

// Text counts as an integer when StrToInt accepts it after trimming; any std::exception means it
// does not.
bool IsInteger(const std::string& text) {
    try {
        StrToInt(Trim(text));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

TrandomForm::TrandomForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("randomForm"));
    setWindowTitle(kRandomCaption);
    // Keeps only a title bar with a close button on the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(409, 174);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    Label1 = Named(new QLabel(QStringLiteral("Please input random numbers count:"), this), "Label1");
    Edit1 = Named(new QLineEdit(this), "Edit1");
    Edit1->setStyleSheet(
        QStringLiteral("background: %1;").arg(platform::BgrToQColor(platform::kGridBackground).name()));
    Label2 = Named(new QLabel(QStringLiteral("It's must be integer!"), this), "Label2");
    Label2->setStyleSheet(QStringLiteral("color: navy;"));
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addWidget(Label2);
    layout->addStretch();
    const auto buttons = platform::AddOkCancelRow(layout, this);
    BitBtnOk = buttons.ok;
    BitBtnCnacel = buttons.cancel;
    connect(BitBtnOk, &QPushButton::clicked, this, &TrandomForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TrandomForm::BitBtnCnacelClick);
    // Enter in the edit is "Ok(&O)"; no button may take it a second time as the default one.
    for (QPushButton* button : {BitBtnOk, BitBtnCnacel}) button->setAutoDefault(false);
    // Enter in the edit ends up in BitBtnOkClick, with the same checks as the button.
    connect(Edit1, &QLineEdit::returnPressed, this, &TrandomForm::Edit1KeyDown);
    Edit1->setFocus();
}

void TrandomForm::BitBtnOkClick() {
    const std::string text = platform::ToStdString(Edit1->text());
    // With empty text, Ok does nothing and the dialog stays open.
    if (text.empty()) return;
    // The caption is compared as text. Under "Random", "12" is accepted but "0 4 7" is refused
    // with a message; under "Input Numbers" both are accepted.
    if (windowTitle() == kRandomCaption && !IsInteger(text)) {
        platform::ShowMessage(QStringLiteral("Formate error!"), this);
        return;
    }
    // OkClicked is set before accept, so it is already true when the caller's ShowModal returns.
    OkClicked = true;
    accept();
}

void TrandomForm::BitBtnCnacelClick() {
    OkClicked = false;
    reject();
}

void TrandomForm::Edit1KeyDown() { BitBtnOk->click(); }

void TrandomForm::done(int result) {
    // FormClose runs first, while the edit still holds the typed text.
    FormClose();
    QDialog::done(result);
}

void TrandomForm::FormClose() {
    RzRegIniFile.SetPath(g_sLotteryDir + "Current_Set.ini");
    const std::string text = platform::ToStdString(Edit1->text());
    // A caption other than the two known ones writes nothing.
    if (windowTitle() == kRandomCaption)
        RzRegIniFile.WriteString(kRandomSection, kRandomKey, text);
    else if (windowTitle() == kInputCaption)
        RzRegIniFile.WriteString(kInputSection, kInputKey, text);
}
