/*
 * Shows one drawn card by filling in its face, tinting the lights behind it and playing the reveal
 * clip of its tier. The tier picks both the colour and the clip, and OnValidate makes sure that
 * each tier has one of each before ShowViews relies on them.
 */
#include "Scripts/UI/Cards/OpenCardItemView.h"

#include <fmt/format.h>

#include "Scripts/Global/Utilities/SceneUtilities.h"

namespace Qorbel::Lumvark::UI {
namespace {

/// The clip that turns a card of that tier face up.
std::string RevealOf(size_t tier) { return fmt::format("GachaResultSlot_lv{0}", tier + 1); }

}  // namespace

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
    // Clip names count from 1 and tiers from 0, so tier 0 needs "GachaResultSlot_lv1" and tier 2
    // needs "GachaResultSlot_lv3".
    for (size_t tier = 0; tier < tierColors.size(); ++tier)
        CheckReferred(cardAnim->FindClip(RevealOf(tier)) != nullptr, "cardAnim", cardAnim->GetObject(),
                      "has no clip \"" + RevealOf(tier) + "\"");
}

void OpenCardItemView::ShowViews(const TalentCards::TalentCardItem& item) {
    const auto tier = static_cast<size_t>(item.tier);
    ShowFace(item);
    // The list of graphics is optional, and with an empty one nothing is tinted.
    for (const Ref<Graphic>& graphic : tierGraphics) graphic->color = tierColors[tier];
    cardAnim->Play(RevealOf(tier));
    Global::Utilities::Hide(borderIm);
}

}  // namespace Qorbel::Lumvark::UI
