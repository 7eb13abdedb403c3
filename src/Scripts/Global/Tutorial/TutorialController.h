#pragma once

#include <vector>

#include "Platform/UI/Image.h"
#include "Scripts/Global/Definitions/IDataPersistence.h"
#include "Scripts/Global/Tutorial/ITut.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Global {

/// Shows each of its child panels once per save, in order, and blocks presses while one of them moves.
class TutorialController final : public Pellorin::Utilities::Singleton::PersistentMonoSingleton<TutorialController>,
                                 public IDataPersistence {
public:
    /// Lies over the first perk choice.
    static constexpr int PerkStep = 0;
    /// Explains the battle, shortly after that choice.
    static constexpr int BattleStep = 1;

    /// Whether there is a tutorial and that step is its next.
    static bool IsDue(int index) { return IsExist() && Instance().CanShowTut(index); }

    int CurTut() const { return curTut; }
    bool CanShowTut(int index) const { return index == curTut; }
    /// Whether a panel is up. One that is leaving does not count.
    bool IsShowing() const { return HasPanel(curTut) && tuts[curTut]->GetObject().IsActive(); }
    bool IsBlocking() const { return imgBlockTouch->GetObject().IsActive(); }

    /// Both do nothing for any step but the next. Hiding a step completes it.
    void Show(int index);
    void Hide(int index);
    void BlockTouch(bool block) { imgBlockTouch->GetObject().SetActive(block); }
    /// Clears the screen at once. A step that was cut short stays due.
    void Dismiss();

    void Declare(Fields& fields) override { fields.Require("imgBlockTouch", imgBlockTouch); }
    void OnValidate() override;
    void Awake() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

private:
    bool HasPanel(int index) const { return index >= 0 && index < std::ssize(tuts); }

    Ref<Image> imgBlockTouch;
    int curTut = 0;
    std::vector<Ref<ITut>> tuts;
};

}  // namespace Qorbel::Lumvark::Global
