/*
 * Builds a fixed-size "About" dialog with one tab and a centred OK button under it. The tab holds
 * a column of labels above a sunken horizontal rule. Two of the labels are ClickLabels: clicking
 * one passes the label's own text to a web-link or mail-link opener, so the text shown is the
 * address that gets opened. OK accepts the dialog. Nothing here assigns the global aboutForm
 * pointer, which starts null.
 */
#include "app/U_aboutform.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/click_label.h"
#include "app/links.h"
#include "platform/components.h"

using platform::Named;

TaboutForm* aboutForm = nullptr;

namespace {
const char* const kVersion = "1.0";
const char* const kLastUpdate = "2024-06-01";

// Appends the given style to a shared Verdana, underlined base, so every label built through it is
// underlined, including the black bold ones. Returns the same label so the call can nest inside
// Named.
QLabel* Styled(QLabel* label, const char* style) {
    label->setStyleSheet(QStringLiteral("font-family: Verdana; text-decoration: underline; ") +
                         QString::fromLatin1(style));
    return label;
}
}  // namespace

TaboutForm::TaboutForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("aboutForm"));
    setWindowTitle(QStringLiteral("About"));
    // The dialog cannot be resized; 185 of its 234 pixels of height go to the tab, and the rest is
    // left for the OK row.
    setFixedSize(297, 234);
    auto* layout = new QVBoxLayout(this);
    RzPageControl1 = Named(new QTabWidget(this), "RzPageControl1");
    RzPageControl1->setFixedHeight(185);
    auto* sheet = Named(new QWidget, "TabSheet1");
    auto* texts = new QVBoxLayout(sheet);
    Label4 = Named(Styled(new QLabel(QStringLiteral("Tandrel Tickets Generator"), sheet),
                          "color: black; font-weight: bold;"),
                   "Label4");
    Label2 = Named(Styled(new QLabel(QStringLiteral("Version: ") + QString::fromLatin1(kVersion), sheet),
                          "color: blue;"),
                   "Label2");
    Label5 =
        Named(Styled(new ClickLabel(links::HomePage(), sheet, [this] { Label5Click(); }), "color: blue;"),
              "Label5");
    // The hint repeats the label text, which is exactly what Label5Click opens.
    platform::SetHint(Label5, Label5->text());
    Label7 =
        Named(Styled(new ClickLabel(links::ContactMail(), sheet, [this] { Label7Click(); }), "color: blue;"),
              "Label7");
    platform::SetHint(Label7, Label7->text());
    Label6 =
        Named(Styled(new QLabel(QStringLiteral("Last Update: ") + QString::fromLatin1(kLastUpdate), sheet),
                     "color: black; font-weight: bold;"),
              "Label6");
    Bevel1 = Named(new QFrame(sheet), "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    // The casts give the braced list a single element type, so it deduces as
    // std::initializer_list<QWidget*>; the order of the list is the top-to-bottom order on the
    // tab.
    for (QWidget* w :
         {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
          static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Bevel1)})
        texts->addWidget(w);
    // The stretch keeps the labels packed at the top of the fixed-height tab.
    texts->addStretch();
    RzPageControl1->addTab(sheet, QStringLiteral(" About    "));
    layout->addWidget(RzPageControl1);
    auto* buttons = new QHBoxLayout;
    BitBtnOk = Named(new QPushButton(QStringLiteral("OK"), this), "BitBtnOk");
    connect(BitBtnOk, &QPushButton::clicked, this, &TaboutForm::BitBtnOkClick);
    // Stretches on both sides keep the button centred.
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// The label text is the link target, so editing a caption changes where the click goes.
void TaboutForm::Label5Click() { OpenWebLink(this, Label5->text()); }
void TaboutForm::Label7Click() { OpenMailLink(this, Label7->text()); }
void TaboutForm::BitBtnOkClick() { accept(); }
