#include "Scripts/Global/Tutorial/TutorialController.h"

#include <fmt/format.h>

#include "Platform/Scene/Showing.h"
#include "Scripts/Global/Save/GameData.h"

namespace Qorbel::Lumvark::Global {

// The perk popup closes step 0 when a card is tapped, and step 1 closes itself with its button: with a step missing, or
// a panel at a step it is not made for, the battle would wait behind the blocker for good.
void TutorialController::OnValidate() {
    const auto panels = GetObject().GetComponentsInChildren<ITut>(Inactive::Include);
    for (const int step : {PerkStep, BattleStep}) {
        const ITut* panel = step < std::ssize(panels) ? panels[step].Get() : nullptr;
        if (panel && panel->Step() == step) continue;
        // Where a panel was left out, the child that should have held it comes before the one that took its place.
        for (const Ref<SceneObject>& child : GetTransform().ChildRefs()) {
            if (panel && panel->GetTransform().IsWithin(*child)) break;
            if (child != imgBlockTouch->GetObject() && !child->GetComponentInChildren<ITut>(Inactive::Include))
                CheckReferred(false, "children", *child, fmt::format("holds no panel, and step {} needs one", step));
        }
        if (panel) {
            CheckReferred(false, "children", panel->GetObject(),
                          fmt::format("holds the panel of step {}, where step {} needs its own", panel->Step(), step));
        }
        CheckField(false, "children",
                   fmt::format("needs a panel for each of its two steps, and step {} has none", step));
    }
    // Showing a panel activates it alone, and the others and the blocker are hidden at other times.
    for (const Ref<ITut>& panel : panels) {
        Showing showing{.shown = {&panel->GetObject()}, .hidden = {&imgBlockTouch->GetObject()}};
        for (const Ref<ITut>& other : panels)
            if (other != panel) showing.hidden.push_back(&other->GetObject());
        CheckCanShow(panel->GetObject(), GetObject(), "children", showing);
    }
}

void TutorialController::Awake() {
    PersistentMonoSingleton::Awake();
    tuts = GetObject().GetComponentsInChildren<ITut>(Inactive::Include);
    Dismiss();
}

void TutorialController::Show(int index) {
    if (!CanShowTut(index) || !HasPanel(index)) return;
    ITut& panel = *tuts[index];
    panel.GetObject().SetActive(true);
    panel.StopAllRoutines();
    panel.StartRoutine(panel.Show());
}

void TutorialController::Hide(int index) {
    if (!CanShowTut(index)) return;
    if (HasPanel(index)) {
        ITut& panel = *tuts[index];
        panel.StopAllRoutines();
        // A panel that is not up takes its leave all the same, blocker and all; as it cannot host that, the tutorial
        // does.
        Component& host = panel.GetObject().IsActiveInHierarchy() ? static_cast<Component&>(panel) : *this;
        host.StartRoutine(panel.Hide());
    }
    ++curTut;
}

void TutorialController::Dismiss() {
    BlockTouch(false);
    for (const Ref<ITut>& panel : tuts) panel->GetObject().SetActive(false);
}

void TutorialController::LoadData(const GameData& data) { curTut = data.CurTut; }

void TutorialController::SaveData(GameData& data) { data.CurTut = curTut; }

}  // namespace Qorbel::Lumvark::Global
