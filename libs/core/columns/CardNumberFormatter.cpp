#include "libs/core/columns/CardNumberFormatter.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace orvane::client::core {

namespace {

using Group = QPair<int, int>; // hex digits, decimal digits

QList<Group> groupsOf(common::CardDisplayFormat format)
{
    switch (format) {
    case common::CardDisplayFormat::F6h10d: return {{6, 10}};
    case common::CardDisplayFormat::F2h10d4h10d: return {{2, 10}, {4, 10}};
    case common::CardDisplayFormat::F8h10d: return {{8, 10}};
    case common::CardDisplayFormat::F4h10d4h10d: return {{4, 10}, {4, 10}};
    case common::CardDisplayFormat::F12h15d: return {{12, 15}};
    case common::CardDisplayFormat::F16h20d: return {{16, 20}};
    case common::CardDisplayFormat::F6h8d: return {{6, 8}};
    }
    return {};
}

} // namespace

QString CardNumberFormatter::format(const QString& number, common::CardDisplayFormat format)
{
    bool ok = false;
    const quint64 value = number.trimmed().toULongLong(&ok, 10);
    const QList<Group> groups = groupsOf(format);
    if (!ok || groups.isEmpty())
        return number;

    QStringList parts;
    int shift = 0;
    for (int i = groups.size() - 1; i >= 0; --i) {
        const int bits = groups[i].first * 4;
        const quint64 mask = bits >= 64 ? ~quint64(0) : ((quint64(1) << bits) - 1);
        const quint64 part = shift >= 64 ? 0 : ((value >> shift) & mask);
        parts.prepend(QString::number(part).rightJustified(groups[i].second, QLatin1Char('0')));
        shift += bits;
    }
    return parts.join(QLatin1Char('-'));
}

} // namespace orvane::client::core
