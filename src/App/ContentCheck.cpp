/*
 * Loads the content in a temporary Runtime and reports the first mistake as a failure with its own
 * exit code. A check that fails throws a ContentError, which CheckContent turns into its return
 * value. The assets read at the beginning stay held to the end, since later checks load many of
 * them again by address. Sheets are checked first, then the templates, then the scenes and assets
 * that the code asks for by name.
 */
#include "App/ContentCheck.h"

#include <fmt/format.h>

#include <utility>

#include "App/Boot.h"
#include "App/SheetCheck.h"
#include "App/TemplateCheck.h"
#include "Platform/Assets/Content.h"
#include "Platform/Assets/ContentFolder.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Plugins/YwSystem/YwController.h"
#include "Plugins/YwSystem/YwRoot.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/Spawner/SpawnPatterns.h"
#include "Scripts/Global/Save/DataPersistenceManager.h"
#include "Scripts/UI/Boot/SceneLoading.h"
#include "Scripts/UI/Boot/SceneManager.h"
#include "Scripts/UI/Cards/PopupOpenCards.h"
#include "Scripts/UI/Cards/ScreenTalentCards.h"
#include "common/Settings/ProductSettings.h"

namespace App {
namespace {

using namespace Qorbel::Lumvark;

/// The screens and popups that the code opens by name.
constexpr const char* OpenedScenes[] = {"YwEmpty",        "ScreenHome",      "SceenTalentCards", "ScreenGame",
                                        "PopupSettings",  "PopupPause",      "PopupPerks",       "PopupEnd",
                                        "PopupOpenCards", "PopupUpgradeCard"};

/// While they are held, what several assets share and what the later checks look at is read only once.
std::vector<std::shared_ptr<Asset>> ReadAssets() {
    std::vector<std::shared_ptr<Asset>> held;
    for (const std::string& file : Content::Get().List()) {
        // Only the last extension is removed: "A.prefab.json" gives the address "A.prefab".
        const std::string address = std::filesystem::path(file).replace_extension();
        // The reading is itself a check: a file that cannot be loaded ends the whole run here.
        // Files with other endings are skipped.
        if (file.ends_with(".prefab.json") || file.ends_with(".scene.json"))
            held.push_back(Assets::LoadNow<Template>(address));
        else if (file.ends_with(".asset.json")) held.push_back(Assets::LoadNow<DataAsset>(address));
    }
    return held;
}

// Searches the template's prototype, inactive objects included, without opening the scene. The
// result belongs to that prototype, so use it only while CheckContent holds the assets.
template <class T>
Ref<T> RequireIn(const std::string& scene) {
    const auto loaded = Assets::LoadNow<Template>(Scenes::AddressOf(scene));
    const Ref<T> found = loaded->Prototype().GetComponentInChildren<T>(Inactive::Include);
    CheckField(static_cast<bool>(found), loaded->Address() + ".json" + loaded->Origin(),
               "no object has " + WithArticle(SimpleTypeName(typeid(T))));
    return found;
}

std::vector<const Template*> TemplatesIn(const std::vector<std::shared_ptr<Asset>>& held) {
    std::vector<const Template*> templates;
    for (const std::shared_ptr<Asset>& asset : held)
        if (const auto* loaded = dynamic_cast<const Template*>(asset.get())) templates.push_back(loaded);
    return templates;
}

/// A scene that the scene manager opens by its name.
void CheckOpened(const std::string& scene) {
    CheckField(RequireIn<YwRoot>(scene)->GetObject().Name() == scene, Scenes::AddressOf(scene) + ".json",
               "the object with the YwRoot must have the scene's name");
    // The scene manager shows, hides and goes back from a screen or popup through its controller.
    if (scene == "YwEmpty") return;
    RequireIn<YwController>(scene);
    CheckControlsTakePresses(*Assets::LoadNow<Template>(Scenes::AddressOf(scene)));
}

/// The screens that the main scene names for the scene manager to open: the first one always, the home one if any.
void CheckNamedScreens(const SceneManager& manager) {
    const auto check = [](const std::string& scene, const char* field) {
        const std::string where = Scenes::AddressOf("Main") + ".json: SceneManager." + field;
        CheckField(!scene.empty(), where, "names no scene, and there would be nothing to show");
        try {
            CheckOpened(scene);
        } catch (const ContentError& error) {
            // Keeps the inner message and puts the field of the main scene in front, so the reader
            // learns both what is wrong and where the scene was named.
            throw ContentError(fmt::format("{}: \"{}\": {}", where, scene, error.what()));
        }
    };
    // An empty first name fails, but an empty home name is allowed and skipped.
    check(manager.m_FirstSceneName, "m_FirstSceneName");
    if (!manager.m_HomeSceneName.empty()) check(manager.m_HomeSceneName, "m_HomeSceneName");
}

void CheckScenes() {
    RequireIn<SceneLoading>("Loading");
    CheckNamedScreens(*RequireIn<SceneManager>("Main"));
    RequireIn<DataPersistenceManager>("Main");
    for (const char* scene : OpenedScenes) CheckOpened(scene);

    const Ref<Global::GameManager> game = RequireIn<Global::GameManager>("Main");
    // Must come before the cards are read below, which needs them to be there.
    CheckField(game->HasTalentCards(), "Scenes/Main.scene.json: GameManager", "\"talentCards\" is missing");
    const TalentCards::TalentsCardData& cards = game->TalentCards();
    const size_t cells = RequireIn<UI::ScreenTalentCards>("SceenTalentCards")->CellCount();
    // The counts must match exactly: 30 cards need 30 cells, and 29 or 31 both fail.
    CheckField(cards.talentCardItems.size() == cells, cards.Address() + ".json: talentCardItems",
               fmt::format("there are {} cards, and {} has a cell for each of {}", cards.talentCardItems.size(),
                           Scenes::AddressOf("SceenTalentCards") + ".json", cells));
    const size_t views = RequireIn<UI::PopupOpenCards>("PopupOpenCards")->ViewCount();
    // Fewer cards than views is fine: 3 on 5 views passes, 6 does not. The function compares by
    // value even if one side is signed and the other is not.
    CheckField(std::cmp_less_equal(cards.drawCardStat.cardQuantityPerDraw, views),
               cards.Address() + ".json: drawCardStat.cardQuantityPerDraw",
               fmt::format("{} turns up at most {} cards", Scenes::AddressOf("PopupOpenCards") + ".json", views));
}

/// What the code loads by an address of its own.
void CheckNamedAssets() {
    using namespace Global::SpawnPatternAddr;
    // The results are dropped, as loading with the expected type is the whole check.
    for (const char* address : {PATH_W_SPAWN_PATTERN, PATH_LINE_SPAWN_PATTERN, PATH_V_SPAWN_PATTERN})
        Assets::LoadNow<Gameplay::ISpawnEnemiesPattern>(address);
    Assets::LoadNow<Template>("Resources/SolidCamera.prefab");
    // The screen manager orders a shield by its canvas, and colours it by the image below.
    const Prefab<Canvas> shield(Assets::LoadNow<Template>("Resources/VelticShield.prefab"));
    CheckField(static_cast<bool>(shield.Source()->Prototype().GetComponentInChildren<Image>(Inactive::Include)),
               shield.Source()->Address() + ".json" + shield.Source()->Origin(), "no object has an Image");
    // Not read again: making the Prefab is what demands a ParticleSystem on the template's root.
    const Prefab<ParticleSystem> stun(Assets::LoadNow<Template>(Global::TravuneAddr::VFX_STUN));
}

}  // namespace

// Only a ContentError becomes a result; other exceptions pass to the caller. The Runtime is
// already destroyed when the handler runs, so the caller can make its own afterwards.
std::optional<FatalError> CheckContent(const std::filesystem::path& folder) try {
    if (!is_directory(folder)) throw ContentError("There is no content folder at " + folder.string());
    // Types are registered with the current Runtime, so it has to exist first.
    const Runtime runtime({.contentFolders = {folder}});
    RegisterTypes();
    ProductSettings::Get();
    // Declared after the Runtime, so this hold on the assets ends before the Runtime does.
    const auto held = ReadAssets();
    CheckSheets();
    for (const Template* each : TemplatesIn(held)) CheckTemplate(*each);
    CheckScenes();
    CheckNamedAssets();
    return std::nullopt;
} catch (const ContentError& error) {
    return FatalError{BadContentExitCode, error.what()};
}

}  // namespace App
