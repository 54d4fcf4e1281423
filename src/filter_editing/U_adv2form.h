#pragma once
#include <QStringList>

#include "filter_editing/adv_editor_base.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;

// The lock and divisor editor: "Locked Numbers", "Divided by 3" to "Divided by 10",
// "Multiple Filter".
class Tadv2Form : public TAdvEditorBase {
    Q_OBJECT
public:
    Tadv2Form(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress = {});

    QLabel* Label1 = nullptr;
    QComboBox* lockedComboBox = nullptr;
    QGroupBox* residueCheckGroup = nullptr;
    QLabel* numberLabel = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QPushButton* senumberRzBitBtn = nullptr;
    QPushButton* assitBtn = nullptr;
    QPushButton* addBitBtn = nullptr;
    QPushButton* repBitBtn = nullptr;
    QPushButton* StatisticBitBtn = nullptr;

    // Replaces the residue picker's items and caption.
    void SetResidues(const QString& caption, const QStringList& items);
    // The residue picker's item captions, in order.
    QStringList Residues() const;

    void addBitBtnClick();
    void repBitBtnClick();
    void conListBoxDblClick();
    void residueCheckGroupChange();
    void senumberRzBitBtnClick();
    void assitBtnClick();
    void StatisticBitBtnClick();

private:
    // The line the controls describe.
    std::string BuildLine() const;
    std::vector<std::string> TickedResidues() const;

    QGridLayout* residueGrid_ = nullptr;
    std::vector<QCheckBox*> residueBoxes_;
};

extern Tadv2Form* adv2Form;
