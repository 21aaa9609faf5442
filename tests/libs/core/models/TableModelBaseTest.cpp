#include "libs/core/models/TableModelBase.h"

#include <QColor>
#include <QFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

using orvane::client::TableModelBase;

namespace {

// Rows are the derived model's; the header is the base's.
class NoRows : public TableModelBase
{
public:
    using TableModelBase::TableModelBase;
    int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
};

TEST(TableModelBaseTest, HeaderFromTitlesWithFilterMarkersAndSortIndicator)
{
    qRegisterMetaType<Qt::Orientation>();
    qRegisterMetaType<Qt::SortOrder>();
    NoRows model({QStringLiteral("User"), QStringLiteral("Department"), QStringLiteral("Certificates")});
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Department"));
    EXPECT_FALSE(model.headerData(5, Qt::Horizontal).isValid());

    QSignalSpy header(&model, &TableModelBase::headerDataChanged);
    model.setFilterMarker(2, true);
    model.setFilterMarker(2, true);
    model.setFilterMarker(7, true);
    EXPECT_EQ(header.count(), 1) << "only a change, only a column that exists";
    EXPECT_TRUE(model.headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), TableModelBase::filterMarkerColor());
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ForegroundRole).isValid());
    model.setFilterMarker(2, false);
    EXPECT_FALSE(model.headerData(2, Qt::Horizontal, Qt::ForegroundRole).isValid());

    QSignalSpy sorting(&model, &TableModelBase::sortIndicatorChanged);
    model.setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_TRUE(sorting.isEmpty()) << "already the indicator";
    model.setSortIndicator(2, Qt::DescendingOrder);
    ASSERT_EQ(sorting.count(), 1);
    EXPECT_EQ(model.getSortColumn(), 2);
    EXPECT_EQ(model.getSortOrder(), Qt::DescendingOrder);
}

} // namespace
