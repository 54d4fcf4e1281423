#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "core/prediction/prediction.h"

// The back-test rows as the verification grid shows them: a finished back-test held in numbers,
// a cell's text made only when the view asks for it, or the rows table Validation held when the
// page was opened.
class TVerificationModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void ShowRows(QStringList titles, std::vector<TextRow> rows);
    void ShowVerification(QStringList titles, Verification verification);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList titles_;
    bool inNumbers_ = false;
    std::vector<TextRow> rows_;
    Verification verification_;
    mutable std::string cell_;  // the one buffer every cell's text is made in
};
