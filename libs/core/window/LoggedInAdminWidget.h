#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace orvane::client::core {
class IAuthContext;
}

namespace orvane::client {

// The logged-in operator in the side bar, with logout, company change and preferences.
class LoggedInAdminWidget : public QWidget
{
    Q_OBJECT

public:
    // Set by the application before the window is built: whether the operator may change company.
    static inline bool SHOW_COMPANY_BUTTON = false;

    LoggedInAdminWidget(Qt::Orientation orientation, std::shared_ptr<core::IAuthContext> authContext,
                        QWidget* parent = nullptr);
    ~LoggedInAdminWidget() override;

    void setAdminDisplayname(const QString& name);
    QString adminDisplayName() const;

signals:
    void logoutRequested();
    void changeCompanyRequested();
    void adminPreferencesRequested();

private:
    std::shared_ptr<core::IAuthContext> authContext;
    QLabel* nameLabel = nullptr;
};

} // namespace orvane::client
