#include "tallyrep/ui/ReportModel.h"

#include "common/UtilityLibrary.h"

namespace movara::tallyrep {

ReportModel::ReportModel(const ActionTexts& texts, QObject* parent) : QAbstractTableModel(parent), texts_(texts) {}

void ReportModel::setTable(ReportTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void ReportModel::clear() {
    setTable({});
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows().size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const ReportRow& row = table_.rows()[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case Date:
            return QString::fromLocal8Bit(Num2Date(row.DayNumber));
        case Time:
            return QString::fromLocal8Bit(Num2Time(row.TimeNumber));
        case Action:
            return texts_.GetAction(row.Action);
        case User:
            return QString::fromStdString(table_.name(row.User));
        case Machine:
            return QString::fromStdString(table_.name(row.Machine));
        default:
            return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const captions[ColumnCount] = {"Date", "Time", "Action", "User", "Machine"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QVariant();
}

}  // namespace movara::tallyrep
