/*
 * Enters the kit's behaviours, controllers, pools and asset holders in the type registry that it
 * is given, so that content can refer to them. It creates no instances and keeps no state of its
 * own. A new class that content should name has to be added to one of these calls.
 */
#include "Scripts/Utils/Types.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Scripts/Utils/Behaviours/AutoBehaviours.h"
#include "Scripts/Utils/Behaviours/ExecuteOnMainThread.h"
#include "Scripts/Utils/Behaviours/FPS_Counter.h"
#include "Scripts/Utils/Behaviours/ObjectFinder.h"
#include "Scripts/Utils/Device/Screenshots.h"
#include "Scripts/Utils/Extension/SceneObjects.h"
#include "Scripts/Utils/Log/XqLogger.h"
#include "Scripts/Utils/ObjectPools/XqPool.h"
#include "Scripts/Utils/Routines/Executors.h"
#include "Scripts/Utils/Time/XqTimer.h"
#include "Scripts/Utils/Travunes/AtlasLoader.h"
#include "Scripts/Utils/Travunes/TravuneDataHolder.h"

// Every program registers these, so none of them may use curl or ICU: the game would then need both to start.
void RegisterKitTypes(Platform::TypeRegistry& registry) {
    using namespace Games::Scripts::Utils;
    registry.Add<AutoDisableObject, AutoDisableObjectWithFade, AutoDisableWithEffect, AutoRotateObject, SceneKeeper>();
    registry.Add<ExecuteOnMainThread, FPS_Counter, ObjectFinder, ScreenshotCapture>();
    registry.Add<Extension::SkinnedMesh, Log::XqLogger, XqTimerController>();
    registry.Add<Travunes::AtlasLoader, Travunes::TravuneDataHolder>();
    // These two are registered under the names given here, which content has to spell exactly the
    // same.
    registry.AddAs<Executors>("KitExecutors");
    registry.AddAs<ObjectPools::XqPoolers>("KitXqPoolers");
}
