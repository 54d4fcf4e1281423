/*
 * A modal dialog where the user picks a page from a combo box and confirms with OK, Cancel or
 * Enter. The constructor builds a label-and-combo row above an OK/Cancel row. Both button handlers
 * store the choice in OkClicked before closing, so the dialog result, OkClicked and the combo's
 * selection can all be read once it returns. Enter and Return go through the OK button's click, so
 * they follow the same path.
 */
#include "app/U_gotopage.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/program_folder.h"
#include "platform/qt_text.h"

using platform::Named;

// Global pointer that starts null; nothing in this file sets it.
TgotoForm* gotoForm = nullptr;

TgotoForm::TgotoForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("gotoForm"));
    setWindowTitle(QStringLiteral("Goto Specify Page"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(Named(new QLabel(QStringLiteral("Specify Page:"), this), "Label1"));
    ComboPage = Named(new QComboBox(this), "ComboPage");
    ComboPage->setMaxVisibleItems(15);
    ComboPage->setStyleSheet(QStringLiteral("background: %1; color: navy;")
                                 .arg(platform::BgrToQColor(platform::kGridBackground).name()));
    row->addWidget(ComboPage, 1);
    layout->addLayout(row);
    const auto buttons = platform::AddOkCancelRow(layout, this);
    BitBtnOk = buttons.ok;
    BitBtnCnacel = buttons.cancel;
    // Wide enough for the title bar to show the whole caption beside its buttons.
    constexpr int kTitleBarButtons = 150;
    // The minimum width is the caption's width in the title-bar font plus 150; a caption 120
    // pixels wide gives 270.
    setMinimumWidth(
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()) +
        kTitleBarButtons);
    connect(BitBtnOk, &QPushButton::clicked, this, &TgotoForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TgotoForm::BitBtnCnacelClick);
}

void TgotoForm::BitBtnOkClick() {
    OkClicked = true;
    accept();
}

void TgotoForm::BitBtnCnacelClick() {
    OkClicked = false;
    reject();
}

void TgotoForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so OkClicked is set and accept() runs exactly as on a mouse
        // press.
        BitBtnOk->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
