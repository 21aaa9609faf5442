#include "libs/entity/ModelDescriptors.h"

#include "libs/entity/RelationEndTypes.h"
#include "libs/entity/registration/ModelRegistration.h"

namespace orvane::db {

void ModelDescriptors::staticInit()
{
    registration::registerModelClassesA();
    registration::registerModelClassesBtoC();
    registration::registerModelClassesDtoE();
    registration::registerModelClassesFtoM();
    registration::registerModelClassesOtoS();
    registration::registerModelClassesTtoV();
    registration::registerModelClassesWtoZ();
    RelationEndTypes::resolveNamedEnds();
}

} // namespace orvane::db
