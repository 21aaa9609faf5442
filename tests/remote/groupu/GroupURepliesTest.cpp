#include "tests/remote/groupu/GroupUFixture.h"
#include "tests/remote/groupu/ResultText.h"

#include "libs/common/RemoteException.h"
#include "remote/groupu/GroupUReplyForms.h"

#include <functional>
#include <vector>

// Replies of the group's own result forms that must not pass, the file names the server gives,
// and what the log keeps of a user's secrets.
namespace groupu_replies_test {

using namespace groupu_test;

} // namespace groupu_replies_test

using namespace groupu_replies_test;

class GroupURepliesTest : public groupu_test::GroupUFixture
{
};

// Replies that do not have the form of their result fail the call as undecodable, with nothing set.
TEST_F(GroupURepliesTest, MalformedRepliesFailAsUndecodable)
{
    const auto data = [](const QByteArray& data) { return "{\"code\":0,\"message\":\"\",\"data\":" + data + "}"; };
    const std::vector<std::pair<const char*, std::pair<QString, QByteArray>>> rows = {
        {"int key that is no number", {"UploadAPIService/getUploadStatus", data("{\"x\":{\"message\":\"m\"}}")}},
        {"an empty object is no envelope", {"UploadAPIService/getUploadStatus", "{}"}},
        {"upload button without inProgress",
         {"UploadAPIService/getDataForUploadButton", data("{\"changesWaiting\":true,\"schedule\":\"\"}")}},
        {"entity type that does not exist",
         {"UploadAPIService/getPendingChangeData", data("[{\"key\":{\"polymorphic_id\":0},\"value\":{\"Nothing\":{}}}]")}},
        {"pending change set that is no array",
         {"UploadAPIService/getPendingChangeCache", data("{\"a\":{\"3\":{\"9\":\"x\"}}}")}},
        {"user counts keyed by text", {"UsersAPIService/getDataForUsersAndDepartmentsPage", data("{\"first\":{\"polymorphic_id\":0},\"second\":{\"x\":1}}")}},
        {"row column of the wrong type", {"UsersAPIService/getEscortsForPublishCardDialog", data("[{\"user_id\":\"seven\"}]")}},
    };
    for (const auto& [label, reply] : rows) {
        SCOPED_TRACE(label);
        server.addAnswer(reply.first, Answer::raw(reply.second));
        std::shared_ptr<AsyncTask> task;
        const QString method = reply.first.section('/', 1);
        if (method == "getUploadStatus")
            task = upload->getUploadStatus({}, {});
        else if (method == "getDataForUploadButton")
            task = upload->getDataForUploadButton();
        else if (method == "getPendingChangeData")
            task = upload->getPendingChangeData({});
        else if (method == "getPendingChangeCache")
            task = upload->getPendingChangeCache();
        else if (method == "getDataForUsersAndDepartmentsPage")
            task = users->getDataForUsersAndDepartmentsPage({}, {});
        else
            task = users->getEscortsForPublishCardDialog({});
        task->runSync(false);
        EXPECT_EQ(task->getState(), AsyncTask::Failed);
        EXPECT_TRUE(log.waitFor(QStringLiteral("Cannot deserialize response to envelope with type")));
        log.clear();
    }
}

// A row member the row does not know is skipped; the members after it are still read.
TEST_F(GroupURepliesTest, UnknownRowMembersAreSkipped)
{
    const auto task = answered(QStringLiteral("UsersAPIService/getDataForUserCertificatesTab"),
                               "[{\"user_id\":3,\"unknown\":{\"deep\":[1,2]},\"user_certificates_validTo\":\"04.03.2025\","
                               "\"user_displayName\":\"Kis Anna\"}]",
                               users->getDataForUserCertificatesTab({}, {}, {}, {}, false));
    ASSERT_EQ(task->getState(), AsyncTask::Finished);
    const auto rows = task->getResult();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].user_id_, std::experimental::optional<int>(3));
    EXPECT_EQ(rows[0].user_displayName_, std::experimental::optional<QString>(QStringLiteral("Kis Anna")));
    EXPECT_FALSE(rows[0].user_department_name_);
}

// The name of a file the server made reaches the client without any directory.
TEST_F(GroupURepliesTest, ExportedFileNamesAreCutToTheirBaseName)
{
    const std::pair<const char*, const char*> names[] = {
        {"users.xlsx", "users.xlsx"},
        {"../../etc/users.xlsx", "users.xlsx"},
        {"C:\\\\Windows\\\\users.xlsx", "users.xlsx"},
        {"/abs/dir/", ""},
        {"..", ""},
    };
    for (const auto& [sent, kept] : names) {
        SCOPED_TRACE(sent);
        const auto task = answered(QStringLiteral("UsersAPIService/exportUsers"),
                                   QByteArray("{\"name\":\"") + sent + "\",\"language\":\"\",\"data\":\"\",\"metaData\":{}}",
                                   users->exportUsers({}, {}, {}, {}));
        ASSERT_EQ(task->getState(), AsyncTask::Finished);
        EXPECT_EQ(task->getResult().name_, QString::fromUtf8(kept));
    }
}

// A stored file's identifier may come without braces; one that is no identifier is the null one.
TEST_F(GroupURepliesTest, StoredFileIdentifiersAreReadLeniently)
{
    const QUuid id(QStringLiteral("{99999999-8888-7777-6666-555555555555}"));
    const std::pair<QByteArray, QUuid> rows[] = {
        {"\"99999999-8888-7777-6666-555555555555\"", id},
        {"\"{99999999-8888-7777-6666-555555555555}\"", id},
        {"\"not an id\"", QUuid()},
    };
    for (const auto& [data, expected] : rows) {
        const auto task = answered(QStringLiteral("UploadFileService/storeFile"), data, files->storeFile(QByteArray("x")));
        ASSERT_EQ(task->getState(), AsyncTask::Finished) << data.constData();
        EXPECT_EQ(task->getResult(), expected) << data.constData();
    }
    const auto empty = answered(QStringLiteral("UploadFileService/getFile"), "\"\"", files->getFile(id));
    ASSERT_EQ(empty->getState(), AsyncTask::Finished);
    EXPECT_TRUE(empty->getResult().isEmpty());
    EXPECT_FALSE(empty->getResult().isNull());
}

// A user's PIN, password digest and photo travel to the server, but the debug log of the save and
// of the load keeps none of them: secrets are starred and the photo shows only its size.
TEST_F(GroupURepliesTest, TheLogOfUserSavesAndLoadsHoldsNoSecret)
{
    const QString pin = QStringLiteral("740213");
    const QString digest = QStringLiteral("5f4dcc3b5aa765d61d8327deb882cf99");
    auto user = std::make_shared<orvane::db::User>();
    user->setId(7);
    user->setPin(pin);
    user->setPasswordHash(digest);
    auto set = std::make_shared<orvane::common::DataSet>();
    set->addEntities(orvane::common::DataSet::EntitySet{user}, orvane::common::DataSet::createdTag);
    QByteArray photo(3000, '\0');
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = static_cast<char>(i * 7);
    const QByteArray photoText = photo.toBase64();

    const auto save = answered(QStringLiteral("UsersAPIService/saveDataForEditUserDialog"), {},
                               users->saveDataForEditUserDialog(set, photo, {}, false, nullptr, false));
    ASSERT_EQ(save->getState(), AsyncTask::Finished);
    const QByteArray sent = server.waitForRequest(QStringLiteral("UsersAPIService/saveDataForEditUserDialog"))->body;
    ASSERT_TRUE(sent.contains(pin.toUtf8()));
    ASSERT_TRUE(sent.contains(photoText));

    const auto load = answered(QStringLiteral("UsersAPIService/getDataForEditUserDialog"), written(set),
                               users->getDataForEditUserDialog(7, {}));
    ASSERT_EQ(load->getState(), AsyncTask::Finished);

    const QString all = log.messages().join('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("saveDataForEditUserDialog")));
    EXPECT_TRUE(all.contains(QStringLiteral("getDataForEditUserDialog")));
    EXPECT_FALSE(all.contains(pin));
    EXPECT_FALSE(all.contains(digest));
    EXPECT_FALSE(all.contains(QString::fromLatin1(photoText.left(64))));
    EXPECT_TRUE(all.contains(QStringLiteral("[3000 bytes]")));
}
