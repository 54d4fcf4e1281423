/*
 * Lets the user edit a copy of the trend grid's look. Clicks on the sample labels open font and
 * colour dialogs that change samples_. Default puts defaults_ back into samples_, and Ok copies
 * samples_ into chosen_ before closing. Colours are kept as integers with red in the low byte:
 * BgrToQColor turns them into QColor and QColorToBgr turns them back. Each showing repaints the
 * samples from samples_ through FormShow.
 */
#include "statistics/U_drawingsdisplay.h"

#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "platform/colours.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

using platform::BgrToQColor;
using platform::Named;

TdrdisForm* drdisForm = nullptr;

namespace {
using platform::kRed;

// Packs red into bits 0-7, green into 8-15 and blue into 16-23, and drops alpha. For example, red
// 255, green 128, blue 0 gives 0x0080FF.
int QColorToBgr(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

// The colour dialog, started at `last`, the colour last chosen in it, which a choice replaces;
// nothing when the user cancels.
std::optional<QColor> ChooseColour(QWidget* owner, QColor& last) {
    QColorDialog dialog(last, owner);
    if (platform::ShowModal(&dialog) != QDialog::Accepted) return std::nullopt;
    // last changes only on accept, so after a cancel the next dialog opens on the same colour.
    last = dialog.currentColor();
    return last;
}

void ShowFontSample(QLabel* panel, const QFont& font, int bgr) {
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral("QLabel { color: %1; background: white; border: 1px solid gray; }")
                             .arg(BgrToQColor(bgr).name()));
}
}  // namespace

// samples_ starts as a copy of current; the trend grid itself is never touched here.
TdrdisForm::TdrdisForm(QWidget* owner, const TrendGridLook& current) : QDialog(owner), samples_(current) {
    setObjectName(QStringLiteral("drdisForm"));
    setWindowTitle(QStringLiteral("Drawings Display"));
    resize(330, 200);

    // The defaults start from the dialog's own font and change only family, size and weight, so
    // other attributes follow that font.
    defaults_.titleFont = font();
    defaults_.titleFont.setFamily(QStringLiteral("MS Sans Serif"));
    defaults_.titleFont.setPointSize(8);
    defaults_.titleFont.setBold(false);
    // Colour 0 packs red, green and blue as 0, which is black.
    defaults_.titleFontColor = 0;
    defaults_.cellFont = defaults_.titleFont;
    defaults_.cellFontColor = kRed;
    defaults_.gridColor = platform::kGridBackground;
    // The font dialog first opens on the default font, not on the current samples.
    fontDialogFont_ = defaults_.titleFont;

    auto* layout = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral("Drawings Display Set "), this);
    auto* grid = new QGridLayout(page);
    auto panel = [page](const char* name, const QString& caption) {
        auto* label = Named(new QLabel(caption, page), name);
        label->setMinimumHeight(24);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    tfPanel = panel("tfPanel", QStringLiteral("Title Font"));
    dfPanel = panel("dfPanel", QStringLiteral("Drawings Font"));
    // The background sample has no text; its style-sheet colour is the whole preview.
    bcPanel = panel("bcPanel", QString());
    Panel3 = panel("Panel3", QString());
    Panel2 = panel("Panel2", QString());
    Panel1 = panel("Panel1", QString());
    grid->addWidget(new QLabel(QStringLiteral("Title Font:"), page), 0, 0);
    grid->addWidget(tfPanel, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Drawings Font:"), page), 1, 0);
    grid->addWidget(dfPanel, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Background Color:"), page), 2, 0);
    grid->addWidget(bcPanel, 2, 1);
    // Panel3, Panel2 and Panel1 are made but kept hidden; the event filter maps each to the same
    // action as tfPanel, dfPanel and bcPanel.
    for (QLabel* hidden : {Panel3, Panel2, Panel1}) hidden->hide();
    for (QLabel* clickable : {tfPanel, dfPanel, bcPanel, Panel3, Panel2, Panel1}) {
        clickable->setCursor(Qt::PointingHandCursor);
        // The dialog filters the labels' events because QLabel has no click signal.
        clickable->installEventFilter(this);
    }
    layout->addWidget(page);

    auto* buttons = new QHBoxLayout;
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Ok(&S)"), this), "RzBitBtn2");
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Default(&D)"), this), "RzBitBtn1");
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close(&C)"), this), "RzBitBtn3");
    buttons->addStretch(1);
    for (QPushButton* button : {RzBitBtn2, RzBitBtn1, RzBitBtn3}) buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn2Click);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn1Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn3Click);
}

void TdrdisForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

bool TdrdisForm::eventFilter(QObject* watched, QEvent* event) {
    // Acts on button release. The event is then handed to QDialog's filter rather than consumed
    // here.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == tfPanel || watched == Panel3) tfPanelClick();
        if (watched == dfPanel || watched == Panel2) dfPanelClick();
        if (watched == bcPanel || watched == Panel1) bcPanelClick();
    }
    return QDialog::eventFilter(watched, event);
}

void TdrdisForm::FormShow() { ShowSamples(); }

void TdrdisForm::ShowSamples() {
    ShowFontSample(tfPanel, samples_.titleFont, samples_.titleFontColor);
    ShowFontSample(dfPanel, samples_.cellFont, samples_.cellFontColor);
    // The background sample gets only a style sheet; its font is left alone.
    bcPanel->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid gray; }")
                               .arg(BgrToQColor(samples_.gridColor).name()));
}

void TdrdisForm::ChooseFont(QFont& sample, int& colour) {
    QFontDialog fonts(fontDialogFont_, this);
    if (platform::ShowModal(&fonts) != QDialog::Accepted) return;
    // The chosen font becomes the starting font for the next font dialog, whichever sample opens
    // it.
    fontDialogFont_ = fonts.currentFont();
    sample = fontDialogFont_;
    // The font dialog has no colour of its own: the font's colour is chosen next.
    if (const auto chosen = ChooseColour(this, fontDialogColour_)) colour = QColorToBgr(*chosen);
    ShowSamples();
}

void TdrdisForm::tfPanelClick() { ChooseFont(samples_.titleFont, samples_.titleFontColor); }

void TdrdisForm::dfPanelClick() { ChooseFont(samples_.cellFont, samples_.cellFontColor); }

void TdrdisForm::bcPanelClick() {
    // The background keeps its own last colour, separate from the one the font dialogs share.
    const auto chosen = ChooseColour(this, colourDialogColour_);
    if (!chosen) return;
    samples_.gridColor = QColorToBgr(*chosen);
    ShowSamples();
}

void TdrdisForm::RzBitBtn2Click() {
    // Only Ok sets chosen_. Close and the title-bar close leave it as it was, so unsaved changes
    // are dropped.
    chosen_ = samples_;
    close();
}

void TdrdisForm::RzBitBtn1Click() {
    // Default resets only the samples; nothing is kept until Ok.
    samples_ = defaults_;
    ShowSamples();
}
