#include "libs/core/session/AdminPreferenceCache.h"

#include "libs/core/session/AuthContext.h"
#include "libs/core/session/IAdminPreferenceCacheMeta.h"

#include <QSettings>
#include <QUrl>

namespace orvane::client::core {

namespace adminpreferencedetail {

const QString helpStateKey = QStringLiteral("helpState");
const QString storedMapsGroup = QStringLiteral("storedMaps");

// Settings keys treat "/" and "\" as separators: names are kept percent-encoded.
QString encodedName(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

QString decodedName(const QString& name)
{
    return QUrl::fromPercentEncoding(name.toLatin1());
}

} // namespace adminpreferencedetail

AdminPreferenceCache::AdminPreferenceCache(std::shared_ptr<IAuthContext> authContext)
    : authContext(std::move(authContext))
{
}

QString AdminPreferenceCache::storeGroup(const QString& server, const QString& operatorName)
{
    using adminpreferencedetail::encodedName;
    return QStringLiteral("operatorPreferences/%1/%2").arg(encodedName(server), encodedName(operatorName));
}

void AdminPreferenceCache::useStore(std::shared_ptr<QSettings> store, QString storeGroupName)
{
    using namespace adminpreferencedetail;
    std::lock_guard<std::mutex> lock(mutex);
    settings = std::move(store);
    group = std::move(storeGroupName);
    if (!settings)
        return;
    settings->beginGroup(group);
    helpState = settings->value(helpStateKey, helpState).toBool();
    settings->beginGroup(storedMapsGroup);
    for (const QString& kindName : settings->childGroups()) {
        bool isNumber = false;
        const int kind = kindName.toInt(&isNumber);
        if (!isNumber)
            continue;
        settings->beginGroup(kindName);
        QMap<QString, QString> values;
        for (const QString& key : settings->childKeys())
            values.insert(decodedName(key), settings->value(key).toString());
        settings->endGroup();
        storedMaps.insert(kind, values);
    }
    settings->endGroup();
    settings->endGroup();
}

void AdminPreferenceCache::markAdminDataKnown()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (adminDataKnown)
            return;
        adminDataKnown = true;
    }
    emit meta()->adminDataKnown();
}

bool AdminPreferenceCache::isAdminDataKnown() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return adminDataKnown;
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
    if (settings) {
        settings->setValue(group + QLatin1Char('/') + adminpreferencedetail::helpStateKey, state);
        settings->sync();
    }
}

QMap<QString, QString> AdminPreferenceCache::getStoredMap(int kind) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return storedMaps.value(kind);
}

void AdminPreferenceCache::setStoredMap(int kind, QMap<QString, QString> values)
{
    std::lock_guard<std::mutex> lock(mutex);
    writeStoredMap(kind, values);
    storedMaps.insert(kind, std::move(values));
}

void AdminPreferenceCache::writeStoredMap(int kind, const QMap<QString, QString>& values)
{
    using namespace adminpreferencedetail;
    if (!settings)
        return;
    // Concatenated: the encoded names hold "%" sequences that arg() would take for its own.
    const QString mapGroup = group + QLatin1Char('/') + storedMapsGroup + QLatin1Char('/') + QString::number(kind);
    settings->remove(mapGroup);
    for (auto entry = values.constBegin(); entry != values.constEnd(); ++entry)
        settings->setValue(mapGroup + QLatin1Char('/') + encodedName(entry.key()), entry.value());
    settings->sync();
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
