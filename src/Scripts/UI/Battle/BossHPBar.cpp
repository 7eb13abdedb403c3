/*
 * Follows one boss's health and destroys its own object once the boss is gone. Initialize has to
 * come before the first LateUpdate, which would otherwise find no owner and remove the bar.
 */
#include "Scripts/UI/Battle/BossHPBar.h"

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::UI {

using Global::StatTypes;

void BossHPBar::Declare(Fields& fields) {
    fields.Require("imgHPFill", imgHPFill);
    fields.Require("tmpName", tmpName);
}

void BossHPBar::Initialize(Ref<Gameplay::Character> boss) {
    owner = boss;
    tmpName->text = boss->Data().Name;
    // Read once, so the bar's full length stays fixed.
    maxHp = boss->GetStatValue(StatTypes::HP);
    imgHPFill->SetFillAmount(1);
}

void BossHPBar::LateUpdate() {
    if (owner) imgHPFill->SetFillAmount(owner->CurStats().Get(StatTypes::HP) / maxHp);
    else Destroy(GetObject());
}

}  // namespace Qorbel::Lumvark::UI
