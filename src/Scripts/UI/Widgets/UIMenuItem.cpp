/*
 * Shows one tab as chosen or not, and turns a press into a report to its bar and, for two kinds of
 * tab, a change of screen.
 */
#include "Scripts/UI/Widgets/UIMenuItem.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

void UIMenuItem::Declare(Fields& fields) {
    fields.Require("menuItemType", menuItemType);
    fields.Require("selectBtn", selectBtn);
    fields.Require("activeGo", activeGo);
    fields.Require("inActiveGo", inActiveGo);
    // Optional, unlike the other fields: a tab without a lock may leave it out.
    fields.Add("lockGo", lockGo);
}

void UIMenuItem::Start() { selectBtn->onClick.Connect(this, &UIMenuItem::SelectMenu); }

void UIMenuItem::UpdateViews(MenuItemType current) {
    activeGo->SetActive(current == menuItemType);
    inActiveGo->SetActive(current != menuItemType);
}

// The tab's highlight shows only while it is the one chosen, when a press on it changes nothing.
Showing UIMenuItem::ShowingAround(const SceneObject& control) const {
    if (&control != &selectBtn->GetObject()) return {};
    return {.hidden = {&activeGo->GetObject()}};
}

void UIMenuItem::SelectMenu() {
    // The bar is told first, so the choice is already stored when the next screen's bar is enabled
    // and reads it. Locked tabs get this far as well.
    if (_onChangeMenu) _onChangeMenu(menuItemType);
    if (menuItemType != MenuItemType::Battle && menuItemType != MenuItemType::Cards) return;
    PlayTap();
    // Only Battle and Cards pass the check above, so the second name stands for Cards.
    YwSceneManager::Instance()->Screen(menuItemType == MenuItemType::Battle ? "ScreenHome" : "SceenTalentCards");
}

}  // namespace Qorbel::Lumvark::UI
