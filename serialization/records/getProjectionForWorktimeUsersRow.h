#pragma once

#include "serialization/values/FieldTable.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <experimental/optional>

namespace orvane::common {

// One user of the worktime profiles tab with the profile assigned to them; every column may be
// missing from the projection.
struct getProjectionForWorktimeUsersRow
{
    std::experimental::optional<int> user_id_;
    std::experimental::optional<int> user_department_id_;
    std::experimental::optional<int> user_worktimeProfiles_id_;
    std::experimental::optional<QString> user_displayName_;
    std::experimental::optional<QString> user_department_name_;
    std::experimental::optional<QString> user_worktimeProfiles_name_;
    std::experimental::optional<QDateTime> user_worktimeProfiles_relation_validFrom_;
    std::experimental::optional<QDateTime> user_worktimeProfiles_relation_validTo_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, user_id_),
            ORVANE_FIELD(Archive, user_department_id_),
            ORVANE_FIELD(Archive, user_worktimeProfiles_id_),
            ORVANE_FIELD(Archive, user_displayName_),
            ORVANE_FIELD(Archive, user_department_name_),
            ORVANE_FIELD(Archive, user_worktimeProfiles_name_),
            ORVANE_FIELD(Archive, user_worktimeProfiles_relation_validFrom_),
            ORVANE_FIELD(Archive, user_worktimeProfiles_relation_validTo_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::getProjectionForWorktimeUsersRow)
