/*
 * Asks which weekday's drawings to keep before the caller splits the drawing history. The
 * constructor builds the dialog frame with one combo box and two buttons. Ok asks for
 * confirmation, naming the chosen weekday, and both buttons record the outcome in OkClicked before
 * closing, so the caller reads that flag after the modal run.
 */
#include "app/U_split.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "platform/components.h"
#include "platform/dialogs.h"

using platform::Named;

TSplitForm* SplitForm = nullptr;

TSplitForm::TSplitForm(QWidget* owner) : QDialog(owner) {
    DialogFrame frame = BuildDialogFrame(this, "SplitForm", QStringLiteral("Split Drawings"),
                                         QStringLiteral("Split - Day of the week"), QSize(300, 140));
    QWidget* page = frame.page;
    auto* row = new QHBoxLayout(page);
    row->addWidget(new QLabel(QStringLiteral("Split:"), page));
    SplitRzComboBox = Named(new QComboBox(page), "SplitRzComboBox");
    row->addWidget(SplitRzComboBox, 1);
    RzBitBtn2 = frame.AddButton("RzBitBtn2", QStringLiteral("Ok(&S)"));
    RzBitBtn3 = frame.AddButton("RzBitBtn3", QStringLiteral("Close(&C)"));
    connect(RzBitBtn2, &QPushButton::clicked, this, &TSplitForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TSplitForm::RzBitBtn3Click);
}

void TSplitForm::RzBitBtn2Click() {
    const QString weekday = SplitRzComboBox->currentText();
    // The weekday text goes into the warning as the combo box shows it. Any answer but Yes returns
    // with the dialog still open and OkClicked unchanged.
    if (platform::MessageBox(
            this,
            QStringLiteral("This operation will overwrite the original drawings data, only save the ") +
                weekday + QStringLiteral(" drawings\nplease export and backup first, Continue?"),
            QStringLiteral("Tip!"), platform::Buttons::YesNo,
            platform::Icon::Information) != platform::Answer::Yes)
        return;
    OkClicked = true;
    accept();
}

void TSplitForm::RzBitBtn3Click() {
    // Set explicitly, so that a true value left by an earlier Ok does not survive a Close.
    OkClicked = false;
    reject();
}
