#pragma once

#include "libs/common/Callback.h"
#include "libs/common/UserDataResponse.h"
#include "libs/services/CallerContext.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IGetCardServiceMeta.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace orvane::common {

// Card readers attached to the server: list them, read a card (the card arrives through the
// callback), stop reading, and look a card up by its number.
class IGetCardService : public sqnd::common::ITypedClientService<IGetCardService, details::IGetCardServiceMeta>
{
public:
    using Task = std::shared_ptr<sqnd::common::AsyncTask>;
    using CardCallback = std::shared_ptr<Callback<UserDataResponse>>;

    ~IGetCardService() override = default;

    virtual std::shared_ptr<sqnd::common::AsyncFunction<QMap<int, QString>>> getReaderNames(CallerContext context) = 0;
    virtual Task readCardWithReader(int readerId, CardCallback callback, CallerContext context) = 0;
    virtual Task stopRead(int readerId) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<QList<QString>>> getSerialReaders() = 0;
    virtual Task readCardWithSerialReader(QString serialPortName, CardCallback callback, CallerContext context) = 0;
    virtual Task stopReadSerial(QString serialPortName) = 0;
    virtual std::shared_ptr<sqnd::common::AsyncFunction<UserDataResponse>> getCardFromNumber(quint64 number,
                                                                                            CallerContext context) = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IGetCardService, "common::IGetCardService")
