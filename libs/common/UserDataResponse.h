#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

namespace orvane::common {

class DataSet;

// A data set together with named values of any registered type.
class UserDataResponse
{
public:
    std::shared_ptr<DataSet> dataSet_;
    QMap<QString, QVariant> userData_;

    // The field table; defined with the other remote records' tables ("remote" library).
    template<class Archive>
    void serialize(Archive& ar);
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::UserDataResponse)
