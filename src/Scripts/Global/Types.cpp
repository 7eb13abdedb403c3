#include "Scripts/Global/Types.h"

#include "GameData/Scripts/Container/SheetContainer.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Definitions/Constants.h"
#include "Scripts/Global/Pool/XqPool.h"
#include "Scripts/Global/Save/DataPersistenceManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/TextDamage/DamageText.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/Global/Utilities/Executors.h"
#include "common/Tablora/ProcessorUtilities.h"

void RegisterGlobalTypes(Platform::TypeRegistry& registry) {
    // One line per topic.
    registry.Add<Qorbel::Lumvark::Global::AudioManager>();
    registry.Add<Qorbel::Lumvark::Global::Executors, Qorbel::Lumvark::Global::XqPoolers>();
    registry.Add<DataPersistenceManager, UserData>();
    registry.Add<Qorbel::Lumvark::Global::DamageTextHandler, Qorbel::Lumvark::Global::DamageTextTween>();
    registry.Add<Qorbel::Lumvark::Global::TutorialController>();

    using namespace Qorbel::Lumvark::Global::Layers;
    for (const char* layer : {ZOMBIES, BOSSES, CARRIAGE, CORE}) registry.AddLayer(layer);

    namespace Tablora = Pellorin::Mostavi::Tablora::Implementation;
    Tablora::ProcessorUtilities::RegisterSheetContainerType(
        Tablora::CONTAINER_TYPE<Qorbel::Lumvark::Data::SheetContainer>);
}
