#include "libs/core/AdminPreferenceCache.h"

#include "libs/core/AuthContext.h"

namespace orvane::client::core {

AdminPreferenceCache::AdminPreferenceCache(std::shared_ptr<IAuthContext> authContext)
    : authContext(std::move(authContext))
{
}

QString AdminPreferenceCache::getDisplayName() const
{
    const QString name = getFullName();
    return name.isEmpty() && authContext ? authContext->getUserName() : name;
}

QString AdminPreferenceCache::getEmail() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return email;
}

bool AdminPreferenceCache::getHelpState() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return helpState;
}

void AdminPreferenceCache::setHelpState(bool state)
{
    std::lock_guard<std::mutex> lock(mutex);
    helpState = state;
}

QMap<QString, QString> AdminPreferenceCache::getStoredMap(int kind) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return storedMaps.value(kind);
}

void AdminPreferenceCache::setStoredMap(int kind, QMap<QString, QString> values)
{
    std::lock_guard<std::mutex> lock(mutex);
    storedMaps.insert(kind, std::move(values));
}

QString AdminPreferenceCache::getFullName() const
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fullNameSet)
            return fullName;
    }
    const auto* context = dynamic_cast<const AuthContext*>(authContext.get());
    return context ? context->getFullName() : QString();
}

void AdminPreferenceCache::setFullName(QString name)
{
    std::lock_guard<std::mutex> lock(mutex);
    fullName = std::move(name);
    fullNameSet = true;
}

void AdminPreferenceCache::setEmail(QString address)
{
    std::lock_guard<std::mutex> lock(mutex);
    email = std::move(address);
}

QString AdminPreferenceCache::getLanguage() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return language;
}

void AdminPreferenceCache::setLanguage(QString name)
{
    std::lock_guard<std::mutex> lock(mutex);
    language = std::move(name);
}

} // namespace orvane::client::core
