/*
 * Declares the dialog that edits the condition and positions of one single-measure filter row. It
 * keeps a reference to the whole FilterRows set and its own copy of the row being edited, and its
 * widget pointers start null.
 */
#pragma once
#include <QDialog>

#include "core/conditions/filter_row.h"
#include "filter_editing/editor_common.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

// "Base Filters": the condition and positions of one single-measure row.
class TbasefiltersForm : public QDialog {
    Q_OBJECT
public:
    TbasefiltersForm(QWidget* owner, FilterRows& rows, FilterRow row, AddressSource videoAddress = {});

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* filterEdit = nullptr;
    QListWidget* seposCheckList = nullptr;
    QPushButton* BitBtnOk = nullptr;
    QPushButton* BitBtnCnacel = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QMenu* conditionsPopupMenu = nullptr;

    void FormShow();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void conditionsPopupMenuPopup();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A reference, so the FilterRows passed to the constructor must outlive this dialog.
    FilterRows& rows_;
    // Held by value: the dialog works on its own copy of the row it was opened for.
    FilterRow row_;
    AddressSource videoAddress_;
    bool shown_ = false;
};

// Declared extern, so exactly one source file must define it.
extern TbasefiltersForm* basefiltersForm;
