/*
 * Builds a dialog with a bold, coloured, editable text box above a right-aligned Ok button wired
 * to RzBitBtn2Click.
 */
#include "statistics/U_getnumform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/components.h"

using platform::Named;

TgetmnuForm* getmnuForm = nullptr;

TgetmnuForm::TgetmnuForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("getmnuForm"));
    setWindowTitle(QStringLiteral("Pick Next Drawing Numbers"));
    resize(360, 200);
    auto* layout = new QVBoxLayout(this);
    Memo = Named(new QPlainTextEdit(this), "Memo");
    Memo->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #FF4500; font-weight: bold; }"));
    // Stretch factor 1 gives the text box all spare height as the dialog grows, while the button
    // row keeps its size.
    layout->addWidget(Memo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Ok(&S)"), this), "RzBitBtn2");
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TgetmnuForm::RzBitBtn2Click);
}
