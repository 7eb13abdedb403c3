#pragma once

#include <functional>

#include "Platform/UI/Controls.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

enum class MenuItemType { Lock1, Lock2, Battle, Cards, Lock5 };

/// One tab of the bottom bar. A locked tab takes the highlight but leads nowhere.
class UIMenuItem final : public Component, public IShowsControls {
public:
    void Declare(Fields& fields) override;
    Showing ShowingAround(const SceneObject& control) const override;
    void Start() override;

    void Initialize(std::function<void(MenuItemType)> onChangeMenu) { _onChangeMenu = std::move(onChangeMenu); }
    void UpdateViews(MenuItemType current);
    void SelectMenu();

private:
    MenuItemType menuItemType{};
    Ref<Button> selectBtn;
    Ref<SceneObject> activeGo;
    Ref<SceneObject> inActiveGo;
    Ref<SceneObject> lockGo;
    std::function<void(MenuItemType)> _onChangeMenu;
};

}  // namespace Qorbel::Lumvark::UI
