#pragma once

#include "serialization/records/AssignmentOvertimeSchedule.h"
#include "serialization/records/AssignmentWorkResourcesTemplate.h"
#include "serialization/records/AssignmentWorktimeShift.h"
#include "serialization/records/AssignmentsUser.h"
#include "serialization/records/AssignmentsWorkRole.h"
#include "serialization/values/FieldTable.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QMetaType>

namespace orvane::common {

// Everything the work-resources evaluation needs, keyed by date and by id.
struct AssignmentDataForEvaluation
{
    QMap<QDate, QMap<int, QList<int>>> userWorkRoleRelations_;
    QMap<QDate, QMap<int, QList<AssignmentOvertimeSchedule>>> userOvertimeScheduleRelations_;
    QMap<int, AssignmentsUser> userDTOs_;
    QMap<int, AssignmentsWorkRole> workRoleDTOs_;
    QMap<int, AssignmentWorkResourcesTemplate> workResourcesTemplateDTOs_;
    QMap<int, AssignmentWorktimeShift> worktimeShiftDTOs_;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, userWorkRoleRelations_),
            ORVANE_FIELD(Archive, userOvertimeScheduleRelations_),
            ORVANE_FIELD(Archive, userDTOs_),
            ORVANE_FIELD(Archive, workRoleDTOs_),
            ORVANE_FIELD(Archive, workResourcesTemplateDTOs_),
            ORVANE_FIELD(Archive, worktimeShiftDTOs_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::AssignmentDataForEvaluation)
