/*
 * A modal panel of 80 number buttons, ten to a row. A number is selected by flipping its button's
 * font colour between black and red. After every toggle, RzEditSel is rebuilt from the red buttons
 * that are still usable. Numbers can be clicked, typed into the shared random form used as an
 * input box, or drawn at random from the free buttons. On its first show the panel hides the
 * buttons beyond g_iFrom and preselects InitialNumbers. OpenNumberPanel sets InitialNumbers and an
 * optional disabled button before showing the panel, and returns the edit's text only when the
 * dialog was accepted.
 */
#include "filter_editing/U_numpanelform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <random>

#include "core/common/text_routines.h"
#include "core/filter_editing/condition_editors.h"
#include "core/generation/presets.h"
#include "generation/U_random.h"
#include "platform/application.h"
#include "platform/colours.h"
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

// The single shared instance pointer, declared extern in the header for OwnedWindow to fill.
TnumPanelForm* numPanelForm = nullptr;

namespace {
using platform::kBlack;
using platform::kRed;
// NumberButtons[i] carries Tag i + 1, so the vector holds Tags 1 to 80.
constexpr int kNumberButtons = 80;
constexpr int kButtonsPerRow = 10;

// A generator seeded once from random_device on first use, then shared by every later random draw.
std::mt19937& WindowThreadRandom() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

// A button can be chosen only while it is both shown and enabled. FormShow hides buttons and
// OpenNumberPanel can disable one.
bool IsUsable(const platform::TRzButton* button) { return !button->isHidden() && button->isEnabled(); }
}  // namespace

TnumPanelForm::TnumPanelForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("numPanelForm"));
    setWindowTitle(QStringLiteral("Number Select Panel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(280, 360);
    auto* layout = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    RzButton81 = Named(new QPushButton(QStringLiteral("Random"), this), "RzButton81");
    SetHint(RzButton81, QStringLiteral("Random"));
    RzButton82 = Named(new QPushButton(QStringLiteral("Input"), this), "RzButton82");
    SetHint(RzButton82, QStringLiteral("Input Numbers"));
    RzButton83 = Named(new QPushButton(QStringLiteral("Clear"), this), "RzButton83");
    SetHint(RzButton83, QStringLiteral("Clear Selected All Numbers"));
    for (QPushButton* button : {RzButton81, RzButton82, RzButton83}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    layout->addLayout(commands);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int tag = 1; tag <= kNumberButtons; ++tag) {
        // "0" to "9", then the buttons carry their own Tag: there is no "10".
        const QString caption = QString::number(tag <= 10 ? tag - 1 : tag);
        // For example, Tag 1 is captioned "0", Tag 10 is "9" and Tag 11 is "11".
        auto* button = new platform::TRzButton(caption, tag, this);
        button->setObjectName(QStringLiteral("RzButton%1").arg(tag));
        button->setAutoDefault(false);
        button->setFixedSize(25, 25);
        // Tags 1 to 10 fill row 0, Tag 11 opens row 1 at column 0, and Tag 80 ends at row 7,
        // column 9.
        grid->addWidget(button, (tag - 1) / kButtonsPerRow, (tag - 1) % kButtonsPerRow);
        // The lambda captures its own button, so one handler serves all 80 buttons.
        connect(button, &QPushButton::clicked, this, [this, button] { RzButton1Click(button); });
        NumberButtons.push_back(button);
    }
    layout->addLayout(grid);
    layout->addStretch();
    RzEditSel = Named(new QLineEdit(this), "RzEditSel");
    layout->addWidget(RzEditSel);
    auto* buttons = new QHBoxLayout;
    BitBtnOk = Named(new QPushButton(QStringLiteral("Ok(&O)"), this), "BitBtnOk");
    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Closel(&C)"), this), "BitBtnCnacel");
    buttons->addStretch();
    for (QPushButton* button : {BitBtnOk, BitBtnCnacel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(RzButton81, &QPushButton::clicked, this, &TnumPanelForm::RzButton81Click);
    connect(RzButton82, &QPushButton::clicked, this, &TnumPanelForm::RzButton82Click);
    connect(RzButton83, &QPushButton::clicked, this, &TnumPanelForm::RzButton83Click);
    connect(BitBtnOk, &QPushButton::clicked, this, &TnumPanelForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TnumPanelForm::BitBtnCnacelClick);
}

// The setup in FormShow runs only on the first show. Later shows of the same dialog keep the
// current selection.
void TnumPanelForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
}

// An out-of-range number, a hidden button or a disabled button gives null, and callers then skip
// that number silently.
platform::TRzButton* TnumPanelForm::FreeButtonOf(int number) const {
    if (number < 0 || number >= kNumberButtons) return nullptr;
    platform::TRzButton* button = NumberButtons[number];
    return IsUsable(button) ? button : nullptr;
}

void TnumPanelForm::FormShow() {
    // A button stays visible while Tag - 1 <= g_iFrom. With g_iFrom at 35, Tags 1 to 36 show and
    // Tags 37 to 80 are hidden.
    for (platform::TRzButton* button : NumberButtons) button->setVisible(button->Tag() - 1 <= g_iFrom);
    platform::RunGuarded(this, [&] {
        // Each parsed number toggles its button, so a number listed twice is toggled on and then
        // off again.
        for (const int n : ParseNumberList(Trim(ToStdString(InitialNumbers))))
            if (platform::TRzButton* button = FreeButtonOf(n)) RzButton1Click(button);
    });
}

void TnumPanelForm::RzButton1Click(platform::TRzButton* button) {
    // Black turns red, which means selected. Any other colour turns black.
    button->SetFontColor(button->FontColor() == kBlack ? kRed : kBlack);
    QString text;
    // The text is rebuilt in button order on every toggle, so the click order is lost. Red buttons
    // that are hidden or disabled are left out.
    for (const platform::TRzButton* b : NumberButtons)
        if (b->FontColor() == kRed && IsUsable(b)) text += b->text() + QLatin1Char(' ');
    RzEditSel->setText(text);
}

void TnumPanelForm::RzButton83Click() {
    for (platform::TRzButton* button : NumberButtons)
        if (button->FontColor() == kRed) button->SetFontColor(kBlack);
    RzEditSel->clear();
}

void TnumPanelForm::RzButton82Click() {
    std::string text;
    {
        platform::OwnedWindow<TrandomForm> dialog(randomForm, this);
        dialog->setWindowTitle(QStringLiteral("Input Numbers"));
        dialog->Label1->setText(QStringLiteral("Please inpute your numbers:"));
        dialog->Label2->setText(QStringLiteral("Formate: 4 7 13 16 20-26 36 52"));
        // The form's previous input is read from Current_Set.ini in the lottery folder and offered
        // again.
        RzRegIniFile.SetPath(g_sLotteryDir + "Current_Set.ini");
        dialog->Edit1->setText(ToQString(RzRegIniFile.ReadString(kInputSection, kInputKey, "")));
        dialog.ShowModal();
        // Cancelling leaves the current selection untouched.
        if (!dialog->OkClicked) return;
        text = ToStdString(dialog->Edit1->text());
    }
    platform::RunGuarded(this, [&] {
        const std::vector<int> typed = ParseInputNumbers(text);
        // The old selection is cleared first, so the typed numbers replace it instead of toggling
        // against it.
        RzButton83Click();
        for (const int n : typed)
            if (platform::TRzButton* button = FreeButtonOf(n)) RzButton1Click(button);
        // The edit is then overwritten with InputSelectionText for the typed numbers, replacing
        // the text the toggles built.
        RzEditSel->setText(ToQString(InputSelectionText(typed, g_iFrom)));
    });
}

void TnumPanelForm::RzButton81Click() {
    int count = 0;
    {
        platform::OwnedWindow<TrandomForm> dialog(randomForm, this);
        RzRegIniFile.SetPath(g_sLotteryDir + "Current_Set.ini");
        dialog->Edit1->setText(ToQString(RzRegIniFile.ReadString(kRandomSection, kRandomKey, "")));
        dialog.ShowModal();
        if (!dialog->OkClicked) return;
        // Empty or non-numeric input gives a count of 0.
        count = StrToIntDef(Trim(ToStdString(dialog->Edit1->text())), 0);
    }
    // The previous selection is cleared before the draw.
    RzButton83Click();
    std::vector<int> free;
    // The candidates are 0 to g_iFrom wherever the button is usable. With g_iFrom at 35 and button
    // 7 disabled, 35 candidates remain.
    for (int n = 0; n <= g_iFrom; ++n)
        if (FreeButtonOf(n)) free.push_back(n);
    // DrawFreeNumbers chooses from the candidates with the shared generator, and each drawn
    // number's button is toggled to red.
    for (const int n : DrawFreeNumbers(count, free, WindowThreadRandom())) RzButton1Click(NumberButtons[n]);
}

void TnumPanelForm::BitBtnOkClick() { accept(); }

void TnumPanelForm::BitBtnCnacelClick() { reject(); }

std::optional<QString> OpenNumberPanel(QWidget* owner, const QString& initialNumbers, int disabledNumber) {
    platform::OwnedWindow<TnumPanelForm> panel(numPanelForm, owner);
    panel->InitialNumbers = initialNumbers;
    // An index outside the buttons is ignored, so the default of -1 disables nothing.
    if (disabledNumber >= 0 && disabledNumber < static_cast<int>(panel->NumberButtons.size()))
        panel->NumberButtons[static_cast<std::size_t>(disabledNumber)]->setEnabled(false);
    panel.ShowModal();
    // Anything other than Ok, including the title bar's close button, gives nullopt.
    if (panel->result() != QDialog::Accepted) return std::nullopt;
    return panel->RzEditSel->text();
}
