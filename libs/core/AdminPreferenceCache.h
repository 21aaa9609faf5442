#pragma once

#include "libs/core/IAdminPreferenceCache.h"

#include <QMap>
#include <QString>

#include <memory>
#include <mutex>

namespace orvane::client::core {

class IAuthContext;

// The operator's preferences for one session (session scope), kept in memory. Until the
// operator changes it, the full name is the one of the login, or the login name.
class AdminPreferenceCache : public IAdminPreferenceCache
{
public:
    explicit AdminPreferenceCache(std::shared_ptr<IAuthContext> authContext);
    ~AdminPreferenceCache() override = default;

    QString getDisplayName() const override;
    QString getEmail() const override;
    bool getHelpState() const override;
    void setHelpState(bool state) override;
    QMap<QString, QString> getStoredMap(int kind) const override;
    QString getFullName() const override;
    void setFullName(QString fullName) override;
    void setEmail(QString email) override;
    QString getLanguage() const override;
    void setLanguage(QString language) override;

    void setStoredMap(int kind, QMap<QString, QString> values);

private:
    std::shared_ptr<IAuthContext> authContext;
    mutable std::mutex mutex;
    bool fullNameSet = false;
    QString fullName;
    QString email;
    QString language;
    bool helpState = false;
    QMap<int, QMap<QString, QString>> storedMaps;
};

} // namespace orvane::client::core
