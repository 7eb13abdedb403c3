/*
 * Passes a tab's press to all tabs of its bar and remembers the choice outside the bar.
 */
#include "Scripts/UI/Widgets/UIBottomGeneral.h"

namespace Qorbel::Lumvark::UI {
namespace {

struct MenuChoice {
    MenuItemType _currentMenu = MenuItemType::Battle;
};

// Kept as a service of the Runtime, so the choice outlives any single bar. It starts as Battle,
// and a bar picks it up when enabled.
MenuItemType& CurrentMenu() { return Runtime::Current().Service<MenuChoice>()._currentMenu; }

}  // namespace

void UIBottomGeneral::Awake() {
    for (const Ref<UIMenuItem>& item : menuItems)
        item->Initialize([bar = Ref(this)](MenuItemType menu) { bar->OnChangeMenu(menu); });
}

void UIBottomGeneral::OnEnable() { OnChangeMenu(CurrentMenu()); }

void UIBottomGeneral::OnChangeMenu(MenuItemType menu) {
    CurrentMenu() = menu;
    for (const Ref<UIMenuItem>& item : menuItems) item->UpdateViews(menu);
}

}  // namespace Qorbel::Lumvark::UI
