#pragma once

#include "libs/core/session/IAdminPreferenceCacheMeta.h"
#include "libs/tasks/ITypedClientService.h"
#include <QMap>
#include <QString>

namespace orvane::client::core {

// The operator's preferences kept for the session.
class IAdminPreferenceCache : public sqnd::common::ITypedClientService<IAdminPreferenceCache, details::IAdminPreferenceCacheMeta>
{
public:
    ~IAdminPreferenceCache() override = default;

    // Kinds of stored preference maps.
    static constexpr int HiddenInfoBars = 3;

    virtual QString getDisplayName() const = 0;
    virtual QString getEmail() const = 0;
    // True once the operator chose not to see the welcome message again.
    virtual bool getHelpState() const = 0;
    virtual void setHelpState(bool state) = 0;
    virtual QMap<QString, QString> getStoredMap(int kind) const = 0;
    virtual void setStoredMap(int kind, QMap<QString, QString> values) = 0;
    virtual QString getFullName() const = 0;
    virtual void setFullName(QString fullName) = 0;
    virtual void setEmail(QString email) = 0;
    // The operator's data (name, e-mail) has been read from the server, or the session gave up on
    // it; the carrier's adminDataKnown tells when.
    virtual bool isAdminDataKnown() const = 0;
    // Display name of the interface language ("English", "Magyar"); empty when none was chosen.
    virtual QString getLanguage() const = 0;
    virtual void setLanguage(QString language) = 0;
};

} // namespace orvane::client::core
