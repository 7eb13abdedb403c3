/*
 * Lists the framework's component classes for the registry, in four calls that only group them; a
 * component class added to the framework has to join one of these lists before content can name
 * it.
 */
#include "Plugins/Types.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Plugins/YwSystem/YwAnimation.h"
#include "Plugins/YwSystem/YwAutoComponents.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Plugins/YwSystem/YwVelticAnimations.h"

void RegisterPluginTypes(Platform::TypeRegistry& registry) {
    registry.Add<YwSceneManager, YwController, YwRoot, YwRootAutoDestroy>();
    registry.Add<YwMotion, YwAnimation, YwVelticScaleAnimation>();
    registry.Add<YwVelticHorizontalSlideAnimation, YwVelticVerticalSlideAnimation>();
    registry.Add<YwAutoController, YwAutoSceneManager, YwAutoAddUICamera, YwEventSystemAutoDestroy>();
}
