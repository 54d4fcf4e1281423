#include "filter_editing/U_adv2form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "filter_editing/U_numpanelform.h"
#include "platform/components.h"
#include "shared/U_globals.h"

using platform::Named;

Tadv2Form* adv2Form = nullptr;

namespace {
constexpr int kResidueColumns = 5;
}

Tadv2Form::Tadv2Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress)
    : TAdvEditorBase(owner, rows, std::move(row), std::move(videoAddress),
                     ConditionListForm::WithLogicalCondition, QSize(551, 365)) {
    setObjectName(QStringLiteral("adv2Form"));
    QWidget* page = RzPageControl1->widget(0);
    // The residue picker lies over the lock controls: one or the other shows.
    auto* lockArea = new QWidget(page);
    auto* lockRow = new QHBoxLayout(lockArea);
    lockRow->setContentsMargins(0, 0, 0, 0);
    Label1 = Named(new QLabel(QStringLiteral("Locked Number:"), lockArea), "Label1");
    lockedComboBox = Named(new QComboBox(lockArea), "lockedComboBox");
    lockedComboBox->setMaxVisibleItems(20);
    for (int n = 1; n <= g_iFrom; ++n)
        lockedComboBox->addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    lockRow->addWidget(Label1);
    lockRow->addWidget(lockedComboBox, 1);
    residueCheckGroup = Named(new QGroupBox(page), "residueCheckGroup");
    residueGrid_ = new QGridLayout(residueCheckGroup);
    residueCheckGroup->setAutoFillBackground(true);
    residueCheckGroup->hide();
    auto* pickers = new QGridLayout;
    pickers->addWidget(lockArea, 0, 0, Qt::AlignTop);
    pickers->addWidget(residueCheckGroup, 0, 0);
    kindBox->addLayout(pickers);

    AddNumberRow(numberLabel, RzEdit1, senumberRzBitBtn);

    assitBtn = Named(new QPushButton(QStringLiteral("Assistant(&A)"), page), "assitBtn");
    StatisticBitBtn = Named(new QPushButton(QStringLiteral("Statistic"), page), "StatisticBitBtn");
    extraBox->addWidget(assitBtn, 0, 0);
    extraBox->addWidget(StatisticBitBtn, 0, 1);
    addBitBtn = Named(new QPushButton(QStringLiteral("Add =>"), page), "addBitBtn");
    repBitBtn = Named(new QPushButton(QStringLiteral("Replace >="), page), "repBitBtn");
    commandBox->addWidget(addBitBtn);
    commandBox->addWidget(repBitBtn);
    for (QPushButton* button : {senumberRzBitBtn, assitBtn, StatisticBitBtn, addBitBtn, repBitBtn})
        button->setAutoDefault(false);
    connect(senumberRzBitBtn, &QPushButton::clicked, this, &Tadv2Form::senumberRzBitBtnClick);
}

void Tadv2Form::SetResidues(const QString& caption, const QStringList& items) {
    for (QCheckBox* box : residueBoxes_) delete box;
    residueBoxes_.clear();
    residueCheckGroup->setTitle(caption);
    for (int i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(items[i], residueCheckGroup);
        residueGrid_->addWidget(box, i / kResidueColumns, i % kResidueColumns);
        residueBoxes_.push_back(box);
    }
}

QStringList Tadv2Form::Residues() const {
    QStringList items;
    for (const QCheckBox* box : residueBoxes_) items << box->text();
    return items;
}

void Tadv2Form::senumberRzBitBtnClick() { OpenNumberPanel(this, kNumberPanelLockCaller, RzEdit1->text()); }
