#pragma once

#include <QMetaType>
#include <QString>

namespace orvane::common {

// One run of an automated report on the server, as the background-task signals carry it.
class AutomatedReportTask
{
public:
    QString id_;
    QString reportName_;

    // The field table; defined with the other remote records' tables ("remote" library).
    template<class Archive>
    void serialize(Archive& ar);

    bool operator==(const AutomatedReportTask& other) const
    {
        return id_ == other.id_ && reportName_ == other.reportName_;
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AutomatedReportTask)
