#include "statistics/verification_model.h"

#include "platform/qt_text.h"

// Each change of what the model holds happens inside a reset of its own, so a view never sees
// the titles of one and the rows of the other.
void TVerificationModel::ShowRows(QStringList titles, std::vector<TextRow> rows) {
    if (verification_) {
        beginResetModel();
        verification_.reset();
        endResetModel();
    }
    SetTable(std::move(titles), std::move(rows));
}

void TVerificationModel::ShowVerification(QStringList titles, Verification verification) {
    SetTable(std::move(titles), StatisticsTable());
    beginResetModel();
    verification_ = std::move(verification);
    endResetModel();
}

int TVerificationModel::rowCount(const QModelIndex& parent) const {
    if (!verification_) return TStatisticsTableModel::rowCount(parent);
    return parent.isValid() ? 0 : static_cast<int>(verification_->size());
}

QVariant TVerificationModel::data(const QModelIndex& index, int role) const {
    if (!verification_) return TStatisticsTableModel::data(index, role);
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    cell_.clear();
    verification_->AppendCell(static_cast<std::size_t>(index.row()), index.column(), cell_);
    return platform::ToQString(cell_);
}
