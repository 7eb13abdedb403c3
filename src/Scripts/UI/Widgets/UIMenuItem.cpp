#include "Scripts/UI/Widgets/UIMenuItem.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

void UIMenuItem::Declare(Fields& fields) {
    fields.Require("menuItemType", menuItemType);
    fields.Require("selectBtn", selectBtn);
    fields.Require("activeGo", activeGo);
    fields.Require("inActiveGo", inActiveGo);
    fields.Add("lockGo", lockGo);
}

void UIMenuItem::Start() { selectBtn->onClick.Connect(this, &UIMenuItem::SelectMenu); }

void UIMenuItem::UpdateViews(MenuItemType current) {
    activeGo->SetActive(current == menuItemType);
    inActiveGo->SetActive(current != menuItemType);
}

void UIMenuItem::SelectMenu() {
    if (_onChangeMenu) _onChangeMenu(menuItemType);
    if (menuItemType != MenuItemType::Battle && menuItemType != MenuItemType::Cards) return;
    PlayTap();
    YwSceneManager::Instance()->Screen(menuItemType == MenuItemType::Battle ? "ScreenHome" : "SceenTalentCards");
}

}  // namespace Qorbel::Lumvark::UI
