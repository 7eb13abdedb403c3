#include "Scripts/Game/Types.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Scripts/Game/TalentCards/TalentsCardData.h"

void RegisterGameTypes(Platform::TypeRegistry& registry) {
    // One line per topic.
    registry.Add<Qorbel::Lumvark::TalentCards::TalentsCardData>();
}
