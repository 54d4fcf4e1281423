#include "app/U_split.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/dialogs.h"

using platform::Named;

TSplitForm* SplitForm = nullptr;

TSplitForm::TSplitForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SplitForm"));
    setWindowTitle(QStringLiteral("Split Drawings"));
    resize(300, 140);
    auto* outer = new QVBoxLayout(this);
    auto* tabs = Named(new QTabWidget(this), "RzPageControl1");
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("Split - Day of the week"));
    auto* row = new QHBoxLayout(page);
    row->addWidget(new QLabel(QStringLiteral("Split:"), page));
    SplitRzComboBox = Named(new QComboBox(page), "SplitRzComboBox");
    row->addWidget(SplitRzComboBox, 1);
    outer->addWidget(tabs, 1);

    auto* buttons = new QHBoxLayout;
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Ok(&S)"), this), "RzBitBtn2");
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close(&C)"), this), "RzBitBtn3");
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    outer->addLayout(buttons);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TSplitForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TSplitForm::RzBitBtn3Click);
}

void TSplitForm::RzBitBtn2Click() {
    const QString weekday = SplitRzComboBox->currentText();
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
    OkClicked = false;
    reject();
}
