#include "Scripts/Global/Tutorial/TutorialController.h"

#include "Scripts/Global/Save/GameData.h"

namespace Qorbel::Lumvark::Global {

// With a step missing, the battle would wait behind the blocker for a panel that never comes.
void TutorialController::OnValidate() {
    CheckField(GetObject().GetComponentsInChildren<ITut>(Inactive::Include).size() > BattleStep, "children",
               "needs a panel for each of its two steps");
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
