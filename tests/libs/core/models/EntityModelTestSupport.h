#pragma once

#include "libs/core/models/EntityModelFilter.h"
#include "libs/entity/Department.h"
#include "libs/entity/User.h"
#include "libs/store/EntityManager.h"
#include "tests/support/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSet>

#include <memory>

namespace modeltest {

using orvane::client::EntityManager;
using orvane::db::Department;
using orvane::db::User;

// Users and departments held by one manager, made by id and name.
struct Entities
{
    std::shared_ptr<EntityManager> manager = std::make_shared<EntityManager>();

    std::shared_ptr<User> user(int id, const QString& name, const QString& userId = QString())
    {
        auto entity = std::make_shared<User>();
        entity->setId(id);
        entity->setDisplayName(name);
        entity->setUserId(userId.isEmpty() ? QString::number(id) : userId);
        manager->add(User::TypeId, entity);
        return entity;
    }
    std::shared_ptr<Department> department(int id, const QString& name)
    {
        auto entity = std::make_shared<Department>();
        entity->setId(id);
        entity->setName(name);
        manager->add(Department::TypeId, entity);
        return entity;
    }
};

// Accepts the users whose display name is in the set; an empty set is an empty filter.
class NameFilter : public orvane::client::core::EntityModelFilter
{
public:
    using EntityModelFilter::EntityModelFilter;

    void setNames(const QSet<QString>& accepted)
    {
        names = accepted;
        emit changed();
    }
    bool filterAcceptsEntity(const std::shared_ptr<orvane::db::Entity>& entity) const override
    {
        return names.contains(entity->fieldStore().getField(QStringLiteral("DisplayName")).toString());
    }
    bool isFilterEmpty() const override { return names.isEmpty(); }

private:
    QSet<QString> names;
};

// The model tester in warning mode with its complaints captured: a test ends with
// EXPECT_TRUE(checked.complaints().isEmpty()).
class CheckedModel
{
public:
    explicit CheckedModel(QAbstractItemModel* model)
        : tester(model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {
    }
    QStringList complaints() const
    {
        QStringList found;
        for (const auto& entry : log.entries()) {
            if (entry.category == QLatin1String("qt.modeltest") && entry.type != QtDebugMsg)
                found.append(entry.message);
        }
        return found;
    }

private:
    orvane::test::LogCapture log;
    QAbstractItemModelTester tester;
};

} // namespace modeltest
