#include "statistics/verification_model.h"

#include "platform/qt_text.h"

void TVerificationModel::ShowRows(QStringList titles, std::vector<TextRow> rows) {
    beginResetModel();
    titles_ = std::move(titles);
    inNumbers_ = false;
    rows_ = std::move(rows);
    verification_ = {};
    endResetModel();
}

void TVerificationModel::ShowVerification(QStringList titles, Verification verification) {
    beginResetModel();
    titles_ = std::move(titles);
    inNumbers_ = true;
    rows_.clear();
    verification_ = std::move(verification);
    endResetModel();
}

int TVerificationModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(inNumbers_ ? verification_.size() : rows_.size());
}

int TVerificationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant TVerificationModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (!inNumbers_) {
        const TextRow& cells = rows_[row];
        const auto column = static_cast<std::size_t>(index.column());
        return column < cells.size() ? platform::ToQString(cells[column]) : QString();
    }
    cell_.clear();
    verification_.AppendCell(row, index.column(), cell_);
    return platform::ToQString(cell_);
}

QVariant TVerificationModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < titles_.size() ? titles_[section] : QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}
