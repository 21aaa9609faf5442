#pragma once

#include "libs/common/DataSet.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace orvane::test {

class FakeServer;

// The data a fake server holds, kept as a server keeps it: entities by type and id, relations by
// type and keys (docs/wire.md). A save applies its change set by the groups the body names; a load
// answers with what the store holds. Every member is thread-safe; the responders it gives a
// FakeServer share its state, so they stay valid after the store object goes.
class FakeDataSetStore
{
public:
    // Registers the entity classes and their wire forms (again, when already done).
    FakeDataSetStore();

    // Replaces what the store holds by copies of the data set's entities and relations.
    void hold(const common::DataSet& dataSet);
    // The same from a data set body ({"token", "entities", "relations"}).
    void holdBody(const QByteArray& body);
    // A new data set with copies of what the store holds, under the held token.
    std::shared_ptr<common::DataSet> held() const;

    // Applies the change set by its groups, all or nothing: deleted entities (with the relations
    // that name them at an end of their type), created, updated entities; then deleted, updated
    // (the old form's keys give way to the new form's) and created relations. Ids stay as sent.
    // Throws std::runtime_error naming the first change that does not fit what the store holds.
    void apply(const common::DataSet& changes);

    // Each POST of serviceMethod applies the data set in the request member `member` and is
    // answered {"code":0,"message":""}; a body without it, or a change set that does not apply,
    // is answered with code 422 and the fault as message, and changes nothing.
    void applySavesOf(FakeServer& server, const QString& serviceMethod, const QString& member);
    // Each POST of serviceMethod is answered with what the store holds as its data.
    void answerLoadsOf(FakeServer& server, const QString& serviceMethod);

    // The reply body of a load that answers with the data set.
    static QByteArray loadAnswerBody(const std::shared_ptr<common::DataSet>& dataSet);

    // Sets the store up from {"held": body, "saves": {"Service/method": member}, "loads":
    // ["Service/method", ...]} (each member optional). Throws std::runtime_error on a fault.
    void configure(FakeServer& server, const QByteArray& json);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace orvane::test
