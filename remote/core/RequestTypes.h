#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DataSet.h"
#include "libs/services/CallerContext.h"
#include "remote/core/RequestEncoding.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <experimental/optional>
#include <memory>

// Argument types that request rows of every service share, one name each so that a row's
// (Type, member) pair holds no comma.
namespace orvane::remote::request {

using Context = common::CallerContext;
using DataSetPtr = std::shared_ptr<common::DataSet>;
using IntList = QList<int>;
using DateList = QList<QDate>;
using DatePair = QPair<QDate, QDate>;
using IntPair = QPair<int, int>;
using IntPairList = QList<QPair<int, int>>;
using IntMap = QMap<int, int>;
using OptInt = std::experimental::optional<int>;
using OptText = std::experimental::optional<QString>;
using OptIntPair = std::experimental::optional<QPair<int, int>>;
using OptFlag = OmittedAtDefault<bool>;
using OptDateTime = OmittedAtDefault<QDateTime>;
using OptIntList = OmittedAtDefault<QList<int>>;
using OptIntSet = OmittedAtDefault<QSet<int>>;
using UploadCallback = std::shared_ptr<common::Callback<common::UploadRequestResult>>;
using OptUploadCallback = OmittedAtDefault<UploadCallback>;
using IdsCallback = std::shared_ptr<common::Callback<QList<int>>>;
using VoidCallback = std::shared_ptr<common::Callback<void>>;
using OptVoidCallback = OmittedAtDefault<VoidCallback>;

} // namespace orvane::remote::request
