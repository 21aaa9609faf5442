#pragma once

#include "libs/common/Callback.h"
#include "libs/common/UserDataResponse.h"
#include "libs/services/CallerContext.h"
#include "libs/services/ServiceMethodRows.h"

#include <QMap>
#include <QString>

#include <memory>

namespace orvane::common::getcard {

using ReaderNames = QMap<int, QString>;
using CardCallback = std::shared_ptr<Callback<UserDataResponse>>;

} // namespace orvane::common::getcard

// The remote methods of IGetCardService, one row each (ServiceMethodRows.h).
#define ORVANE_GET_CARD_METHODS(RESULT_METHOD, VOID_METHOD)                                                         \
    RESULT_METHOD(orvane::common::getcard::ReaderNames, getReaderNames, small::getcard::getReaderNames,              \
                  (orvane::common::CallerContext, context))                                                          \
    VOID_METHOD(readCardWithReader, small::getcard::readCardWithReader, (int, readerId),                             \
                (orvane::common::getcard::CardCallback, callback), (orvane::common::CallerContext, context))         \
    VOID_METHOD(stopRead, small::getcard::stopRead, (int, readerId))                                                 \
    RESULT_METHOD(QList<QString>, getSerialReaders, small::getcard::getSerialReaders, ())                            \
    VOID_METHOD(readCardWithSerialReader, small::getcard::readCardWithSerialReader, (QString, serialPortName),       \
                (orvane::common::getcard::CardCallback, callback), (orvane::common::CallerContext, context))         \
    VOID_METHOD(stopReadSerial, small::getcard::stopReadSerial, (QString, serialPortName))                           \
    RESULT_METHOD(orvane::common::UserDataResponse, getCardFromNumber, small::getcard::getCardFromNumber,            \
                  (quint64, number), (orvane::common::CallerContext, context))
