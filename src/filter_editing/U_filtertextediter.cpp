/*
 * A modal dialog that shows an editor's condition lines as one plain-text memo, one line per row.
 * On Ok it splits the text back into lines and lets RefuseNoValueLines judge them for the kind
 * held in ConditionTag. Ok and Close record the outcome in Accepted before closing, so the caller
 * sets ConditionTag and the memo text first, then reads Accepted and textMemo after the dialog
 * returns.
 */
#include "filter_editing/U_filtertextediter.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "filter_editing/editor_common.h"
#include "platform/components.h"
#include "platform/qt_text.h"

using platform::Named;

// The single shared instance pointer, declared extern in the header for the editors that open the
// form.
TftexteditForm* ftexteditForm = nullptr;

TftexteditForm::TftexteditForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ftexteditForm"));
    setWindowTitle(QStringLiteral("Text Editer"));
    // The custom hint keeps the title bar and the close button but shows no minimise or maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(420, 320);
    auto* layout = new QVBoxLayout(this);
    RzPageControl1 = Named(new QTabWidget(this), "RzPageControl1");
    textMemo = Named(new QPlainTextEdit, "textMemo");
    // With no wrapping, each row of the memo stays exactly one condition line.
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setStyleSheet(
        QStringLiteral("background: %1;").arg(platform::BgrToQColor(platform::kGridBackground).name()));
    RzPageControl1->addTab(textMemo, QStringLiteral("Text Editer"));
    layout->addWidget(RzPageControl1, 1);
    auto* buttons = new QHBoxLayout;
    BitBtnOk = Named(new QPushButton(QStringLiteral("Ok(&O)"), this), "BitBtnOk");
    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Closel(&C)"), this), "BitBtnCnacel");
    buttons->addStretch();
    for (QPushButton* button : {BitBtnOk, BitBtnCnacel}) {
        button->setAutoDefault(false);  // Enter in the memo is a new line
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(BitBtnOk, &QPushButton::clicked, this, &TftexteditForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TftexteditForm::BitBtnCnacelClick);
    textMemo->setFocus();
}

void TftexteditForm::BitBtnOkClick() {
    std::vector<std::string> lines;
    // Splitting on '\n' keeps a trailing empty string when the text ends with a line break, so
    // that empty line is also passed to the check.
    for (const QString& line : textMemo->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(platform::ToStdString(line));
    // When the lines are refused, the dialog stays open and Accepted keeps its previous value.
    if (RefuseNoValueLines(this, lines, ConditionTag)) return;
    Accepted = true;
    accept();
}

void TftexteditForm::BitBtnCnacelClick() {
    Accepted = false;
    reject();
}
