#include "libs/core/session/DisasterNotifier.h"

#include "libs/core/session/IAuthContext.h"

namespace orvane::client {

DisasterNotifier::DisasterNotifier(std::shared_ptr<core::IAuthContext> authContext, QObject* parent)
    : QObject(parent)
    , authContext(std::move(authContext))
{
}

DisasterNotifier::~DisasterNotifier() = default;

} // namespace orvane::client

#include "moc_DisasterNotifier.cpp"
