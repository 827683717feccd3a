#pragma once
// The listed records as a table model: rows stay in the compact table and each cell is
// formatted only when the view draws it, in the locale's forms.
#include "tallyrep/report/ActionTexts.h"
#include "tallyrep/report/ReportTable.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>

namespace movara {
class LangTable;
}

namespace movara::tallyrep {

class ReportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Time, Action, User, Machine, ColumnCount };

    // The column captions come from the language file (ColumnDate ... ColumnMachine).
    ReportModel(const ActionTexts& texts, const LangTable& language, QObject* parent = nullptr);

    void setTable(ReportTable table);
    void clear();
    const ReportTable& table() const {
        return table_;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ActionTexts& texts_;
    std::array<QString, ColumnCount> captions_;
    ReportTable table_;
};

}  // namespace movara::tallyrep
