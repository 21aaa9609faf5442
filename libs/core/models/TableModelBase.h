#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QSet>
#include <QStringList>

namespace orvane::client {

// A table model over a list of header titles: it answers columnCount and the horizontal header
// from the list. Derived models add rows and data. Columns with a filter marker show their
// header in bold and in the marker colour; the sort indicator is kept here, and derived models
// that sort on the server follow sortIndicatorChanged.
class TableModelBase : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModelBase(const QStringList& titles, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setFilterMarker(int column, bool marked);
    bool hasFilterMarker(int column) const { return filterMarkers.contains(column); }
    static QColor filterMarkerColor();

    void setSortIndicator(int column, Qt::SortOrder order);
    int getSortColumn() const { return sortColumn; }
    Qt::SortOrder getSortOrder() const { return sortOrder; }

    QStringList getTitles() const { return titles; }

signals:
    void sortIndicatorChanged(int column, Qt::SortOrder order);

private:
    QStringList titles;
    QSet<int> filterMarkers;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

} // namespace orvane::client
