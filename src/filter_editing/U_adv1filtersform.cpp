#include "filter_editing/U_adv1filtersform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "filter_editing/U_numpanelform.h"
#include "platform/components.h"

using platform::Named;

Tadv1Form* adv1Form = nullptr;

Tadv1Form::Tadv1Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress)
    : TAdvEditorBase(owner, rows, std::move(row), std::move(videoAddress),
                     ConditionListForm::WithLogicalCondition, QSize(555, 369)) {
    setObjectName(QStringLiteral("adv1Form"));
    QWidget* page = RzPageControl1->widget(0);
    auto* selectRow = new QHBoxLayout;
    seLabel = Named(new QLabel(QStringLiteral("Select:"), page), "seLabel");
    fnameRzComboBox = Named(new QComboBox(page), "fnameRzComboBox");
    selectRow->addWidget(seLabel);
    selectRow->addWidget(fnameRzComboBox, 1);
    kindBox->addLayout(selectRow);

    auto* rangeRow = new QHBoxLayout;
    intervaltcLabel = Named(new QLabel(QStringLiteral("Rang"), page), "intervaltcLabel");
    Intervalt1ComboBox = Named(new QComboBox(page), "Intervalt1ComboBox");
    intervaltc2Label = Named(new QLabel(QStringLiteral("----"), page), "intervaltc2Label");
    Intervalt2ComboBox = Named(new QComboBox(page), "Intervalt2ComboBox");
    for (QComboBox* combo : {Intervalt1ComboBox, Intervalt2ComboBox}) {
        combo->setEditable(true);
        combo->setMaxVisibleItems(20);
    }
    rangeRow->addWidget(intervaltcLabel);
    rangeRow->addWidget(Intervalt1ComboBox, 1);
    rangeRow->addWidget(intervaltc2Label);
    rangeRow->addWidget(Intervalt2ComboBox, 1);
    kindBox->addLayout(rangeRow);

    AddNumberRow(numberLabel, RzEdit1, senumberRzBitBtn);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             seLabel, fnameRzComboBox, intervaltcLabel, Intervalt1ComboBox, intervaltc2Label,
             Intervalt2ComboBox, numberLabel, RzEdit1, senumberRzBitBtn})
        hidden->hide();

    assitBtn = Named(new QPushButton(QStringLiteral("Assistant(&A)"), page), "assitBtn");
    extraBox->addWidget(assitBtn, 0, 0);
    addBitBtn = Named(new QPushButton(QStringLiteral("Add =>"), page), "addBitBtn");
    repBitBtn = Named(new QPushButton(QStringLiteral("Replace >="), page), "repBitBtn");
    commandBox->addWidget(addBitBtn);
    commandBox->addWidget(repBitBtn);
    for (QPushButton* button : {senumberRzBitBtn, assitBtn, addBitBtn, repBitBtn})
        button->setAutoDefault(false);
    connect(senumberRzBitBtn, &QPushButton::clicked, this, &Tadv1Form::senumberRzBitBtnClick);
}

void Tadv1Form::senumberRzBitBtnClick() { OpenNumberPanel(this, kNumberPanelGroupCaller, RzEdit1->text()); }
