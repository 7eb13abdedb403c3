#pragma once

#include <vector>

#include "Scripts/UI/Widgets/UIMenuItem.h"

namespace Qorbel::Lumvark::UI {

/// The row of tabs at the foot of a screen. Every bar highlights the tab that was chosen last on any of them.
class UIBottomGeneral final : public Component {
public:
    void Declare(Fields& fields) override { fields.Require("menuItems", menuItems); }
    void Awake() override;
    void OnEnable() override;

    void OnChangeMenu(MenuItemType menu);

private:
    std::vector<Ref<UIMenuItem>> menuItems;
};

}  // namespace Qorbel::Lumvark::UI
