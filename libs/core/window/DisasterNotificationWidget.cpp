#include "libs/core/window/DisasterNotificationWidget.h"

#include "libs/core/session/IAuthContext.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::client {

DisasterNotificationWidget::DisasterNotificationWidget(std::shared_ptr<core::IAuthContext> authContext, QWidget* parent)
    : QWidget(parent)
    , authContext(std::move(authContext))
{
    setObjectName(QStringLiteral("disasterNotificationWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    disaster = new QPushButton(tr("Disaster plan active"), this);
    disaster->setObjectName(QStringLiteral("disasterButton"));
    evacuation = new QPushButton(tr("Evacuation in progress"), this);
    evacuation->setObjectName(QStringLiteral("evacuationButton"));
    layout->addWidget(disaster);
    layout->addWidget(evacuation);
    connect(disaster, &QPushButton::clicked, this, &DisasterNotificationWidget::disasterClicked);
    connect(evacuation, &QPushButton::clicked, this, &DisasterNotificationWidget::evacuationClicked);
    disaster->setVisible(false);
    evacuation->setVisible(false);
    updateVisibility();
}

DisasterNotificationWidget::~DisasterNotificationWidget() = default;

void DisasterNotificationWidget::setDisasterActive(bool active)
{
    disaster->setVisible(active);
    updateVisibility();
}

void DisasterNotificationWidget::setEvacuationActive(bool active)
{
    evacuation->setVisible(active);
    updateVisibility();
}

void DisasterNotificationWidget::updateVisibility()
{
    setVisible(!disaster->isHidden() || !evacuation->isHidden());
}

} // namespace orvane::client

#include "moc_DisasterNotificationWidget.cpp"
