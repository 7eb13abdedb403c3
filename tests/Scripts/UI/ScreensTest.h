#pragma once

#include <fmt/format.h>

#include "App/Boot.h"
#include "Platform/Scene/World.h"
#include "Platform/UI/Pointer.h"
#include "Platform/UI/Text.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "Support/RuntimeTest.h"

/// The shipped menus, booted to the home screen and played through the finger's own path.
/// Unless a subclass supplies one, the battle is left out: its screen is bare, and each start of a level logs that its
/// template is missing.
class ScreensTest : public RuntimeTest {
protected:
    static constexpr auto GOLD = Qorbel::Lumvark::Global::CurrencyTypes::GOLD;

    void SetUp() override { Launch(); }

    /// Kills the game without notice and starts it again on the same data.
    void Launch() {
        runtime.emplace(options);
        StandInForTheBattle();
        App::Boot();
        Until("ScreenHome");
    }

    static YwSceneManager& Manager() { return *YwSceneManager::Instance(); }
    static int Gold() { return UserData::Instance().GetCurrency(GOLD); }

    /// Runs until that scene is in front and takes input.
    void Until(const std::string& scene) {
        const auto arrived = [&] {
            return YwSceneManager::Instance() && !Manager().IsBusy() && Manager().FrontScene() == scene;
        };
        if (!RunUntil(arrived)) throw std::runtime_error(scene + " never came to the front");
        Step();
    }

    /// Empty when no control of that name would take a press.
    static Ref<Control> Tappable(std::string_view name) {
        for (const Ref<Control>& control : FindAll<Control>())
            if (control->GetObject().Name() == name && Pointer::CanTap(*control)) return control;
        return nullptr;
    }

    /// Lands in the next frame.
    void Touch(Vec2 pixel) {
        for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up})
            runtime->input.pointer.push_back({kind, pixel});
    }

    void Tap(std::string_view name) {
        if (!Tappable(name)) throw std::runtime_error(std::string(name) + " cannot be tapped");
        Touch(Tappable(name)->ScreenCenter());
        Step();
    }

    void Open(std::string_view control, const std::string& scene) {
        Tap(control);
        Until(scene);
    }

    void Back() {
        runtime->input.backPressed = true;
        Step();
    }

    /// By its path from the content of that scene's canvas.
    static SceneObject& Part(const std::string& scene, const std::string& path) {
        return *Manager().ControllerOf(scene)->GetObject().Find("Canvas/Content/" + path);
    }

    /// Those that are shown at and below the object.
    static std::vector<std::string> Texts(const SceneObject& object) {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : object.GetComponentsInChildren<Text>())
            if (label->IsActiveAndEnabled()) texts.push_back(label->text);
        return texts;
    }

    virtual void StandInForTheBattle() {
        std::string levels = "Id,Name,IconAddr,PrefabAddr\n";
        for (int level = 1; level <= 6; ++level)
            levels += fmt::format("L{0},Level {0},UI/Levels/Level{0}.prefab,NoLevel.prefab\n", level);
        AddFile("Sheets/Levels.csv", levels);
        AddFile("Scenes/ScreenGame.scene.json",
                R"({"children": {"ScreenGame": {"components": {"YwRoot": {}, "YwController": {}}}}})");
    }
};
