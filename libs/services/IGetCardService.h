#pragma once

#include "libs/common/Callback.h"
#include "libs/common/UserDataResponse.h"
#include "libs/services/CallerContext.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IGetCardServiceMeta.h"
#include "libs/services/IGetCardServiceMethods.h"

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
    using CardCallback = getcard::CardCallback;

    ~IGetCardService() override = default;

    ORVANE_GET_CARD_METHODS(ORVANE_DECLARE_RESULT_METHOD, ORVANE_DECLARE_VOID_METHOD)
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IGetCardService, "common::IGetCardService")
