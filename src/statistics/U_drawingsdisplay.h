#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>
#include <optional>

#include "statistics/trend_grid_look.h"

class QLabel;
class QPushButton;

// "Drawings Display": the fonts and background colour of the prediction window's trend grid.
class TdrdisForm : public QDialog {
    Q_OBJECT
public:
    // Starts from `current`, the trend grid's look.
    TdrdisForm(QWidget* owner, const TrendGridLook& current);
    // The look chosen with Ok; nothing when the dialog was closed otherwise.
    const std::optional<TrendGridLook>& ChosenLook() const { return chosen_; }

    void FormShow();
    void tfPanelClick();
    void dfPanelClick();
    void bcPanelClick();
    void RzBitBtn2Click();
    void RzBitBtn1Click();
    void RzBitBtn3Click() { close(); }

    // The samples: title font, drawings font, background colour; Panel3-1 hold the defaults.
    QLabel *tfPanel, *dfPanel, *bcPanel, *Panel3, *Panel2, *Panel1;
    QPushButton *RzBitBtn2, *RzBitBtn1, *RzBitBtn3;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSamples();
    // The font dialog and then the colour dialog for that font's colour.
    void ChooseFont(QFont& sample, int& colour);
    TrendGridLook samples_;
    TrendGridLook defaults_;
    std::optional<TrendGridLook> chosen_;
    // Each dialog opens on what was last chosen in it, not on the sample clicked.
    QFont fontDialogFont_;
    QColor fontDialogColour_ = Qt::black;
    QColor colourDialogColour_ = Qt::black;
};

extern TdrdisForm* drdisForm;
