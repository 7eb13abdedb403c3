#include "Scripts/UI/Cards/OpenCardItemView.h"

#include <fmt/format.h>

#include "Scripts/Global/Utilities/SceneUtilities.h"

namespace Qorbel::Lumvark::UI {

void OpenCardItemView::Declare(Fields& fields) {
    CardFace::Declare(fields);
    fields.Require("borderIm", borderIm);
    fields.Require("cardAnim", cardAnim);
    fields.Require("tierColors", tierColors);
    fields.Add("tierGraphics", tierGraphics);
}

void OpenCardItemView::OnValidate() {
    CardFace::OnValidate();
    CheckOnePerTier(tierColors.size(), "tierColors");
}

void OpenCardItemView::ShowViews(const TalentCards::TalentCardItem& item) {
    const auto tier = static_cast<size_t>(item.tier);
    ShowFace(item);
    for (const Ref<Graphic>& graphic : tierGraphics) graphic->color = tierColors[tier];
    cardAnim->Play(fmt::format("GachaResultSlot_lv{0}", tier + 1));
    Global::Utilities::Hide(borderIm);
}

}  // namespace Qorbel::Lumvark::UI
