#include "libs/core/editing/EditorComponent.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace orvane::client {

EditorComponent::EditorComponent(QWidget* parent, bool lockOnEdit_, bool openAtStart,
                                 std::shared_ptr<common::IResourceLockService> lockService)
    : QWidget(parent)
    , lockManager(lockService ? new LockManager(std::move(lockService), this) : new LockManager(this))
    , lockOnEdit(lockOnEdit_)
    , layout(new QHBoxLayout(this))
    , messageLabel(new QLabel(this))
    , statusLabel(new QLabel(this))
    , edit(new QPushButton(tr("Edit"), this))
    , save(new QPushButton(tr("Save"), this))
    , cancel(new QPushButton(tr("Revert"), this))
{
    setObjectName(QStringLiteral("editorComponent"));
    layout->setContentsMargins(0, 0, 0, 0);
    messageLabel->setObjectName(QStringLiteral("editorMessage"));
    messageLabel->setWordWrap(true);
    statusLabel->setObjectName(QStringLiteral("editorStatus"));
    edit->setObjectName(QStringLiteral("editButton"));
    save->setObjectName(QStringLiteral("saveButton"));
    save->setProperty("highlight", QStringLiteral("default"));
    cancel->setObjectName(QStringLiteral("revertButton"));
    layout->addWidget(statusLabel);
    layout->addWidget(messageLabel, 1);
    layout->addWidget(edit);
    layout->addWidget(save);
    layout->addWidget(cancel);

    connect(edit, &QPushButton::clicked, this, &EditorComponent::invokeEditing);
    connect(save, &QPushButton::clicked, this, &EditorComponent::onSaveClicked);
    connect(cancel, &QPushButton::clicked, this, &EditorComponent::onRevertClicked);
    connect(lockManager, &LockManager::lockAquired, this, [this] {
        if (!awaitingLocks)
            return;
        awaitingLocks = false;
        open();
    });
    connect(lockManager, &LockManager::lockFailed, this, &EditorComponent::onLockFailed);
    updateButtons();
    if (openAtStart)
        QTimer::singleShot(0, this, &EditorComponent::invokeEditing);
}

// The lock manager, a child, gives back what it holds when it goes.
EditorComponent::~EditorComponent() = default;

void EditorComponent::addLock(const common::LockableResource& resource, common::ResourceLockType type)
{
    lockManager->addLock(resource, type);
}

void EditorComponent::addLocks(const LockManager::Resources& resources)
{
    lockManager->addLocks(resources);
}

void EditorComponent::removeLock(const common::LockableResource& resource)
{
    lockManager->removeLock(resource);
}

bool EditorComponent::hasLock(const common::LockableResource& resource) const
{
    return lockManager->hasLock(resource);
}

void EditorComponent::clearLocks()
{
    lockManager->clearLocks();
}

bool EditorComponent::isLocked() const
{
    return lockManager->isLocked();
}

void EditorComponent::enableEdit(bool enable)
{
    editEnabled = enable;
    updateButtons();
}

void EditorComponent::setMessage(const QString& message)
{
    messageLabel->setText(message);
}

QString EditorComponent::getMessage() const
{
    return messageLabel->text();
}

void EditorComponent::setStatus(const QString& status)
{
    statusLabel->setText(status);
}

void EditorComponent::addAdditionalControl(QWidget* control)
{
    layout->insertWidget(layout->indexOf(edit), control);
}

void EditorComponent::refreshAdmins()
{
    const QStringList admins = lockManager->getEditingAdmins();
    if (!admins.isEmpty())
        setMessage(tr("Being edited by: %1").arg(admins.join(QStringLiteral(", "))));
}

void EditorComponent::invokeEditing()
{
    if (!editEnabled || editorOpen || awaitingLocks)
        return;
    emit editingStarting();
    if (lockOnEdit && !lockManager->getResources().isEmpty()) {
        awaitingLocks = true;
        updateButtons();
        lockManager->aquire();
        return;
    }
    open();
}

void EditorComponent::commit()
{
    close();
}

void EditorComponent::revert()
{
    close();
}

void EditorComponent::forceRevertIndirectly()
{
    if (editorOpen)
        onRevertClicked();
}

void EditorComponent::open()
{
    editorOpen = true;
    setMessage(QString());
    updateButtons();
    emit editingStarted();
}

void EditorComponent::close()
{
    if (!editorOpen && !awaitingLocks)
        return;
    const bool wasOpen = editorOpen;
    editorOpen = false;
    awaitingLocks = false;
    lockManager->release();
    updateButtons();
    if (wasOpen)
        emit editingFinished();
}

void EditorComponent::onLockFailed(const QStringList& owners)
{
    if (!awaitingLocks)
        return;
    awaitingLocks = false;
    updateButtons();
    setMessage(owners.isEmpty() ? tr("The data cannot be edited now: it is being edited elsewhere.")
                                : tr("Being edited by: %1").arg(owners.join(QStringLiteral(", "))));
}

void EditorComponent::onSaveClicked()
{
    if (!editorOpen)
        return;
    if (isSignalConnected(QMetaMethod::fromSignal(&EditorComponent::saveRequested)))
        emit saveRequested();
    else
        commit();
}

void EditorComponent::onRevertClicked()
{
    if (!editorOpen)
        return;
    if (isSignalConnected(QMetaMethod::fromSignal(&EditorComponent::revertRequested)))
        emit revertRequested();
    else
        revert();
}

void EditorComponent::updateButtons()
{
    edit->setVisible(!editorOpen);
    edit->setEnabled(editEnabled && !awaitingLocks);
    save->setVisible(editorOpen);
    cancel->setVisible(editorOpen);
}

} // namespace orvane::client

#include "moc_EditorComponent.cpp"
