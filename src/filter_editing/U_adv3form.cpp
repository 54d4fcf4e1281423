#include "filter_editing/U_adv3form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/components.h"
#include "platform/qt_text.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

Tadv3Form* adv3Form = nullptr;

namespace {
const QString kHotCold = QStringLiteral("Hot-Cold Filter");
}

Tadv3Form::Tadv3Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress)
    : TAdvEditorBase(owner, rows, std::move(row), std::move(videoAddress), ConditionListForm::LinesOnly,
                     QSize(548, 365)) {
    setObjectName(QStringLiteral("adv3Form"));
    QWidget* page = RzPageControl1->widget(0);
    auto* range = new QHBoxLayout;
    fromLabel = Named(new QLabel(QStringLiteral("From:"), page), "fromLabel");
    fromComboBox = Named(new QComboBox(page), "fromComboBox");
    toLabel = Named(new QLabel(QStringLiteral("To:"), page), "toLabel");
    toComboBox = Named(new QComboBox(page), "toComboBox");
    for (QComboBox* combo : {fromComboBox, toComboBox}) combo->setMaxVisibleItems(20);
    range->addWidget(fromLabel);
    range->addWidget(fromComboBox, 1);
    range->addWidget(toLabel);
    range->addWidget(toComboBox, 1);
    kindBox->addLayout(range);
    conLabel->setText(QStringLiteral("History drawings:"));
    Label4->hide();

    Label5 = Named(new QLabel(QStringLiteral("Delete History Drawings From Tickets."), page), "Label5");
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    Label6 = Named(new QLabel(QStringLiteral("Hot Numbers:"), page), "Label6");
    RzEdit1 = Named(new QLineEdit(page), "RzEdit1");
    Label7 = Named(new QLabel(QStringLiteral("Cold Numbers:"), page), "Label7");
    RzEdit2 = Named(new QLineEdit(page), "RzEdit2");
    tjLabel2 = Named(new QLabel(QStringLiteral("Condition:"), page), "tjLabel2");
    fconditionEdit2 = Named(new QLineEdit(page), "fconditionEdit2");
    StatisticBitBtn = Named(new QPushButton(QStringLiteral("Statistic"), page), "StatisticBitBtn");
    StatisticBitBtn->setAutoDefault(false);
    extraBox->addWidget(Label5, 0, 0, 1, 2);
    extraBox->addWidget(Label6, 1, 0);
    extraBox->addWidget(RzEdit1, 1, 1);
    extraBox->addWidget(Label7, 2, 0);
    extraBox->addWidget(RzEdit2, 2, 1);
    extraBox->addWidget(tjLabel2, 3, 0);
    extraBox->addWidget(fconditionEdit2, 3, 1);
    extraBox->addWidget(StatisticBitBtn, 4, 0);
    // The hot condition sits with the hot numbers.
    leftBox->removeWidget(tjLabel);
    leftBox->removeWidget(fconditionEdit);
    extraBox->addWidget(tjLabel, 5, 0);
    extraBox->addWidget(fconditionEdit, 5, 1);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label6, RzEdit1, Label7, RzEdit2, tjLabel, tjLabel2, fconditionEdit,
                                         fconditionEdit2, StatisticBitBtn})
        hidden->hide();
}

void Tadv3Form::SetHotCold(const HotColdMemo& memo) {
    RzEdit1->setText(ToQString(memo.hotNumbers));
    fconditionEdit->setText(ToQString(memo.hotCondition));
    RzEdit2->setText(ToQString(memo.coldNumbers));
    fconditionEdit2->setText(ToQString(memo.coldCondition));
}

FilterRow Tadv3Form::EditedRow() const {
    FilterRow edited = Row();
    const std::vector<int> positions = TickedPositionsOf(seposCheckList);
    edited.Condition = "......";
    if (windowTitle() == kHotCold)
        edited.Condition_Memo =
            BuildHotColdMemo({ToStdString(RzEdit1->text()), ToStdString(fconditionEdit->text()),
                              ToStdString(RzEdit2->text()), ToStdString(fconditionEdit2->text())},
                             positions);
    else
        edited.Condition_Memo = BuildHistoryMemo(Lines(), positions);
    return edited;
}
