/*
 * Presents a ReportTable to Qt views as a read-only table of five columns (Date, Time, Action,
 * User, Machine). The rows stay in table_, and data() turns a cell into text only when a view asks
 * for it: day and time numbers go through Num2Date and Num2Time, action codes through ActionTexts,
 * and users and machines through the table's own name lookup. setTable and clear swap the whole
 * table inside a model reset. The column captions are looked up once, in the constructor.
 */
#include "tallyrep/ui/ReportModel.h"

#include "common/STR_LANG.h"
#include "common/UtilityLibrary.h"

namespace movara::tallyrep {

ReportModel::ReportModel(const ActionTexts& texts, const LangTable& language, QObject* parent)
    : QAbstractTableModel(parent), texts_(texts) {
    // A language key and its English word, for one column.
    struct Caption {
        const char* key;
        const char* english;
    };
    // The entries follow the Column enum, because captions_ is indexed by column number.
    static constexpr Caption captions[ColumnCount] = {{"ColumnDate", "Date"},
                                                      {"ColumnTime", "Time"},
                                                      {"ColumnAction", "Action"},
                                                      {"ColumnUser", "User"},
                                                      {"ColumnMachine", "Machine"}};
    for (int column = 0; column < ColumnCount; ++column)
        captions_[static_cast<std::size_t>(column)] = GetLangTextOr(language, QString::fromLatin1(captions[column].key),
                                                                    QString::fromLatin1(captions[column].english));
}

void ReportModel::setTable(ReportTable table) {
    // Qt needs the begin/end pair around the swap, so attached views drop their old rows and ask
    // for rowCount again instead of reading indexes that no longer exist.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void ReportModel::clear() {
    setTable({});
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children, so any valid parent has no rows under
    // it.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows().size());
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    // Roles other than DisplayRole get an empty QVariant, so cells carry text only and no
    // alignment, colour or tooltip.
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
            // A row stores only the value that table_.name() resolves, so each user or machine
            // name is held once in the table.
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
    // A section outside 0..ColumnCount-1 gets an empty QVariant rather than an out-of-range read.
    return section >= 0 && section < ColumnCount ? captions_[static_cast<std::size_t>(section)] : QVariant();
}

}  // namespace movara::tallyrep
