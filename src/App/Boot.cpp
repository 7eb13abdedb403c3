/*
 * Registers the classes that content can name and starts loading the first scene. Registration
 * comes first because a scene's objects are made from those classes. Boot does not wait for the
 * load, so a load error is handed to the Runtime instead of the caller.
 */
#include "App/Boot.h"

#include "Platform/Assets/ContentFolder.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Platform/Types.h"
#include "Plugins/Types.h"
#include "Scripts/Game/Types.h"
#include "Scripts/Global/Types.h"
#include "Scripts/UI/Types.h"
#include "Scripts/Utils/Types.h"
#include "common/Prelude.h"
#include "common/Types.h"

namespace App {
namespace {

Task<> LoadFirstScene() {
    const auto load = Scenes::Load("Loading", LoadSceneMode::Single);
    co_await load->Wait();
    if (load->Error()) Runtime::Current().Fail(BadContentExitCode, Describe(load->Error()));
}

}  // namespace

std::filesystem::path DefaultContentFolder() { return FindNearProgram("content"); }

void RegisterTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    RegisterPlatformTypes(registry);
    RegisterCommonTypes(registry);
    RegisterPluginTypes(registry);
    RegisterKitTypes(registry);
    RegisterGlobalTypes(registry);
    RegisterGameTypes(registry);
    RegisterUITypes(registry);
}

void Boot() {
    RegisterTypes();
    LoadFirstScene().Forget();
}

}  // namespace App
