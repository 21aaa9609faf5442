#pragma once

#include "libs/core/session/IAdminPreferenceCache.h"

#include <QMap>
#include <QString>

#include <memory>
#include <mutex>

class QSettings;

namespace orvane::client::core {

class IAuthContext;

// The operator's preferences for one session (session scope). Until the operator changes it,
// the full name is the one of the login, or the login name. The operator's own choices (the
// help flag and the stored maps, such as the hidden info bars) outlive the session in the
// settings store once the session names its place there; the rest comes from the server at
// every login.
class AdminPreferenceCache : public IAdminPreferenceCache
{
public:
    explicit AdminPreferenceCache(std::shared_ptr<IAuthContext> authContext);
    ~AdminPreferenceCache() override = default;

    // The group of one operator of one server in the settings store; both names are encoded, so
    // that no name can reach into another operator's group.
    static QString storeGroup(const QString& server, const QString& operatorName);

    // Reads the choices an earlier session left under the group and keeps every later change
    // there.
    void useStore(std::shared_ptr<QSettings> settings, QString group);
    // The server's answer about the operator's data arrived, or the session gave up on it.
    void markAdminDataKnown();

    QString getDisplayName() const override;
    QString getEmail() const override;
    bool getHelpState() const override;
    void setHelpState(bool state) override;
    QMap<QString, QString> getStoredMap(int kind) const override;
    void setStoredMap(int kind, QMap<QString, QString> values) override;
    QString getFullName() const override;
    void setFullName(QString fullName) override;
    void setEmail(QString email) override;
    bool isAdminDataKnown() const override;
    QString getLanguage() const override;
    void setLanguage(QString language) override;

private:
    void writeStoredMap(int kind, const QMap<QString, QString>& values);

    std::shared_ptr<IAuthContext> authContext;
    mutable std::mutex mutex;
    std::shared_ptr<QSettings> settings;
    QString group;
    bool fullNameSet = false;
    QString fullName;
    QString email;
    QString language;
    bool helpState = false;
    bool adminDataKnown = false;
    QMap<int, QMap<QString, QString>> storedMaps;
};

} // namespace orvane::client::core
