#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/prediction/prediction.h"
#include "statistics/statistics_grid.h"

// The back-test rows as the verification grid shows them: the rows table Validation held when the
// page was opened, as text, or a finished back-test held in numbers, a cell's text made only when
// the view asks for it.
class TVerificationModel : public TStatisticsTableModel {
    Q_OBJECT
public:
    using TStatisticsTableModel::TStatisticsTableModel;

    void ShowRows(QStringList titles, std::vector<TextRow> rows);
    void ShowVerification(QStringList titles, Verification verification);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::optional<Verification> verification_;
    mutable std::string cell_;  // the one buffer every cell's text is made in
};
