/*
 * Adds the UI adaptation components, and nothing else, to the registry it is given.
 */
#include "common/Types.h"

#include "Platform/Scene/TypeRegistry.h"
#include "common/UIAdaptation/UIAdaptation.h"

void RegisterCommonTypes(Platform::TypeRegistry& registry) {
    using namespace Pellorin::Utilities::UIAdaptation;
    registry.Add<UIScaler, UISaveZone, PersistentOrthographicCamera, UIBackground>();
}
