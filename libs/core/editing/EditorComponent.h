#pragma once

#include "libs/core/session/LockManager.h"

#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace orvane::client {

// The edit bar of a screen part: Edit opens the editor once the declared edit locks are held,
// Save and Revert ask the screen (saveRequested, revertRequested), which ends the editing with
// commit or revert. The locks are given back whenever the editing ends, also when the bar is
// destroyed while it is open. Nobody listening to a request makes the bar answer it itself.
class EditorComponent : public QWidget
{
    Q_OBJECT

public:
    // lockOnEdit: take the declared locks before the editor opens; openAtStart: open it as soon
    // as the event loop runs. The service is resolved from the session when not given.
    explicit EditorComponent(QWidget* parent = nullptr, bool lockOnEdit = true, bool openAtStart = false,
                             std::shared_ptr<common::IResourceLockService> lockService = nullptr);
    ~EditorComponent() override;

    void addLock(const common::LockableResource& resource, common::ResourceLockType type);
    void addLocks(const LockManager::Resources& resources);
    void removeLock(const common::LockableResource& resource);
    bool hasLock(const common::LockableResource& resource) const;
    void clearLocks();
    bool isLocked() const;
    LockManager* getLockManager() const { return lockManager; }

    void enableEdit(bool enable);
    bool isEditEnabled() const { return editEnabled; }
    bool isEditorOpen() const { return editorOpen; }

    void setMessage(const QString& message);
    QString getMessage() const;
    void setStatus(const QString& status);
    // A control of the screen shown in the bar (left of its buttons).
    void addAdditionalControl(QWidget* control);
    // Shows who holds the locks that were refused last.
    void refreshAdmins();

    QPushButton* editButton() const { return edit; }
    QPushButton* saveButton() const { return save; }
    QPushButton* revertButton() const { return cancel; }

public Q_SLOTS:
    // Opens the editor (after the locks are held); nothing happens while editing is not enabled,
    // the editor is open or the locks are being asked for.
    void invokeEditing();
    // Ends the editing after a successful save / after the screen threw its edits away.
    void commit();
    void revert();
    // Asks the screen to revert, as the Revert button does.
    void forceRevertIndirectly();

Q_SIGNALS:
    void editingStarting();
    void editingStarted();
    void editingFinished();
    void saveRequested();
    void revertRequested();

private:
    void open();
    void close();
    void updateButtons();
    void onLockFailed(const QStringList& owners);
    void onSaveClicked();
    void onRevertClicked();

    LockManager* lockManager;
    bool lockOnEdit;
    bool editEnabled = true;
    bool editorOpen = false;
    bool awaitingLocks = false;
    QHBoxLayout* layout;
    QLabel* messageLabel;
    QLabel* statusLabel;
    QPushButton* edit;
    QPushButton* save;
    QPushButton* cancel;
};

} // namespace orvane::client
