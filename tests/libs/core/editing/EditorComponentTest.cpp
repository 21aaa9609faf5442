// The edit bar under real edit locks: the fake server records what was locked and given back.
#include "tests/remote/small/SmallClientFixture.h"

#include "libs/core/editing/EditorComponent.h"
#include "libs/entity/User.h"
#include "remote/small/RemoteResourceLockService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace orvane;
using common::LockableResource;
using common::ResourceLockType;
using orvane::test::waitUntil;

namespace editor_component_test {

using EditorFixture = small_client_test::SmallClientFixture<remote::RemoteResourceLockService>;

const QString acquireCall = QStringLiteral("ResourceLockService/acquireLocks");
const QString releaseCall = QStringLiteral("ResourceLockService/releaseLocks");

std::unique_ptr<client::EditorComponent> makeEditor(const std::shared_ptr<remote::RemoteResourceLockService>& service)
{
    auto editor = std::make_unique<client::EditorComponent>(nullptr, true, false, service);
    editor->addLocks({{LockableResource::entitySet(db::User::TypeId), ResourceLockType::Write}});
    return editor;
}

} // namespace editor_component_test

using editor_component_test::EditorFixture;

TEST_F(EditorFixture, EditingOpensUnderItsLocksAndEveryEndGivesThemBack)
{
    answerOk(editor_component_test::acquireCall, true);
    answerOk(editor_component_test::releaseCall);

    enum class End { Commit, Revert, Destroy };
    int expectedReleases = 0;
    for (const End end : {End::Commit, End::Revert, End::Destroy}) {
        auto editor = editor_component_test::makeEditor(client);
        QSignalSpy started(editor.get(), &client::EditorComponent::editingStarted);
        QSignalSpy finished(editor.get(), &client::EditorComponent::editingFinished);
        QSignalSpy revertRequested(editor.get(), &client::EditorComponent::revertRequested);

        editor->editButton()->click();
        EXPECT_FALSE(editor->isEditorOpen()); // not before the server granted the locks
        ASSERT_TRUE(started.wait(10000));
        EXPECT_TRUE(editor->isEditorOpen());
        EXPECT_TRUE(editor->isLocked());
        EXPECT_TRUE(editor->saveButton()->isVisibleTo(editor.get()));

        if (end == End::Commit) {
            editor->commit();
        } else if (end == End::Revert) {
            editor->revertButton()->click(); // the screen is asked, and answers with revert
            ASSERT_EQ(1, revertRequested.count());
            EXPECT_TRUE(editor->isEditorOpen());
            editor->revert();
        } else {
            editor.reset();
        }
        ++expectedReleases;
        ASSERT_TRUE(server.waitForRequestCount(editor_component_test::releaseCall, expectedReleases, 10000)) << int(end);
        if (editor) {
            EXPECT_EQ(1, finished.count());
            EXPECT_FALSE(editor->isEditorOpen());
            EXPECT_FALSE(editor->isLocked());
        }
    }
    EXPECT_EQ(3, server.callCount(editor_component_test::acquireCall));
}

TEST_F(EditorFixture, ARefusedLockKeepsTheEditorClosedAndNamesTheEditor)
{
    answerOk(editor_component_test::acquireCall, false);
    answerOk(QStringLiteral("ResourceLockService/getConcurrentLockOwnerNames"),
             QJsonArray{QJsonObject{{QStringLiteral("first"), QStringLiteral("Ann")},
                                    {QStringLiteral("second"), QStringLiteral("desk-2")}}});
    auto editor = editor_component_test::makeEditor(client);
    QSignalSpy started(editor.get(), &client::EditorComponent::editingStarted);

    editor->invokeEditing();
    EXPECT_FALSE(editor->editButton()->isEnabled()); // one request at a time
    ASSERT_TRUE(waitUntil([&] { return !editor->getMessage().isEmpty(); }, 10000));
    EXPECT_EQ(QStringLiteral("Being edited by: Ann (desk-2)"), editor->getMessage());
    EXPECT_FALSE(editor->isEditorOpen());
    EXPECT_EQ(0, started.count());
    EXPECT_TRUE(editor->editButton()->isEnabled());

    // Editing switched off: the bar does not even ask.
    editor->enableEdit(false);
    editor->invokeEditing();
    EXPECT_FALSE(editor->editButton()->isEnabled());
    EXPECT_TRUE(orvane::test::staysFalse([&] { return server.callCount(editor_component_test::acquireCall) > 1; }));
}

TEST_F(EditorFixture, WithoutLocksOrListenersTheBarHandlesItself)
{
    client::EditorComponent editor(nullptr, true, false, client);
    QSignalSpy finished(&editor, &client::EditorComponent::editingFinished);
    editor.invokeEditing();
    EXPECT_TRUE(editor.isEditorOpen()); // nothing to lock: open at once
    editor.saveButton()->click();       // nobody listens to saveRequested: it commits
    EXPECT_FALSE(editor.isEditorOpen());
    EXPECT_EQ(1, finished.count());
    EXPECT_TRUE(server.requests().isEmpty());
}
