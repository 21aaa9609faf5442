#include "libs/core/models/TableModelBase.h"

#include <QApplication>
#include <QFont>

namespace orvane::client {

TableModelBase::TableModelBase(const QStringList& titles, QObject* parent)
    : QAbstractTableModel(parent)
    , titles(titles)
{
}

int TableModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : titles.size();
}

QVariant TableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= titles.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return titles[section];
    case Qt::FontRole:
        if (filterMarkers.contains(section)) {
            QFont font = QApplication::font();
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        return filterMarkers.contains(section) ? QVariant(filterMarkerColor()) : QVariant();
    default:
        return {};
    }
}

void TableModelBase::setFilterMarker(int column, bool marked)
{
    if (column < 0 || column >= titles.size() || hasFilterMarker(column) == marked)
        return;
    if (marked)
        filterMarkers.insert(column);
    else
        filterMarkers.remove(column);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QColor TableModelBase::filterMarkerColor()
{
    return QColor(0x1e, 0x88, 0xe5);
}

void TableModelBase::setSortIndicator(int column, Qt::SortOrder order)
{
    if (column == sortColumn && order == sortOrder)
        return;
    sortColumn = column;
    sortOrder = order;
    emit sortIndicatorChanged(column, order);
}

} // namespace orvane::client

#include "moc_TableModelBase.cpp"
