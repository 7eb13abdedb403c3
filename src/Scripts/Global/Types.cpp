/*
 * Makes the game-wide component classes and the unit layers known to the registry that is passed
 * in. The sheet container type goes to Tablora's own registration instead, so the call also has an
 * effect outside its argument.
 */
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

// A new global component that content should name has to be added to this list.
void RegisterGlobalTypes(Platform::TypeRegistry& registry) {
    using namespace Qorbel::Lumvark::Global;
    registry.Add<AudioManager>();
    registry.Add<Executors, XqPoolers>();
    registry.Add<DataPersistenceManager, UserData>();
    registry.Add<DamageTextHandler, DamageTextTween>();
    registry.Add<TutorialController>();

    // The layers come from the constant, so a unit layer added there is registered without a
    // change here.
    for (const char* layer : Layers::UNITS) registry.AddLayer(layer);

    namespace Tablora = Pellorin::Mostavi::Tablora::Implementation;
    Tablora::ProcessorUtilities::RegisterSheetContainerType(
        Tablora::ContainerTypeOf<Qorbel::Lumvark::Data::SheetContainer>);
}
