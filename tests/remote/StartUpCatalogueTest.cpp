#include "tests/support/CatalogueKeys.h"

#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"

#include <gtest/gtest.h>

using namespace orvane::test::catalogue;

// After the registration steps of start-up the registries hold exactly the catalogue.
TEST(StartUpCatalogue, RegistriesHoldExactlyTheCatalogue)
{
    orvane::serialization::registerSerializationTypes();
    orvane::remote::registerRemoteTypes();
    EXPECT_EQ(registeredKeys<sqnd::serialization::DTOSerializers>(), allRecordKeys());
    EXPECT_EQ(registeredKeys<sqnd::serialization::EnumSerializers>(), allEnumKeys());
    EXPECT_EQ(registeredKeys<sqnd::serialization::DTOSerializers>().size(), 197u);
    EXPECT_EQ(registeredKeys<sqnd::serialization::EnumSerializers>().size(), 58u);
}
