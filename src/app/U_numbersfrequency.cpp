/*
 * Builds the read-only "Numbers Hits" dialog: one tab holding a non-wrapping text area, and a
 * Close button below it. Nothing here writes the text; Memo is public for that.
 */
#include "app/U_numbersfrequency.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"

using platform::Named;

TfrequencyForm* frequencyForm = nullptr;

TfrequencyForm::TfrequencyForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frequencyForm"));
    setWindowTitle(QStringLiteral("Numbers Hits"));
    resize(508, 349);
    auto* layout = new QVBoxLayout(this);
    auto* pages = Named(new QTabWidget(this), "RzPageControl1");
    // Created without a parent; addTab below reparents it to the tab widget.
    Memo = Named(new QPlainTextEdit, "Memo");
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setStyleSheet(QStringLiteral("background: %1; color: navy;")
                            .arg(platform::BgrToQColor(platform::kGridBackground).name()));
    pages->addTab(Memo, QStringLiteral("Numbers Hits"));
    layout->addWidget(pages, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close(&C)"), this), "RzBitBtn3");
    // Close accepts, so a modal run of the dialog ends with Accepted.
    connect(RzBitBtn3, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(RzBitBtn3);
    layout->addLayout(bottom);
    Memo->setFocus();
}
