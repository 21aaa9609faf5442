#pragma once

#include <QMetaType>
#include <QString>

namespace orvane::common {

// The logged-in administrator's own data.
class AdministratorData
{
public:
    QString fullName_;
    QString phone_;
    QString email_;

    // The field table; defined with the other remote records' tables ("remote" library).
    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AdministratorData)
