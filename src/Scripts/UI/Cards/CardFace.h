/*
 * Holds the part that the card views share: a name, a picture and a frame chosen by tier. Derived
 * views extend Declare and OnValidate by calling these first, and call ShowFace whenever they have
 * a card to show.
 */
#pragma once

#include <vector>

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Game/TalentCards/TalentsCardData.h"

namespace Qorbel::Lumvark::UI {

/// What every view of a talent card shows: its name and its picture, in the frame of its tier.
class CardFace : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Require("frameRarityIm", frameRarityIm);
        fields.Require("talentNameTxt", talentNameTxt);
        fields.Require("cardIconIm", cardIconIm);
        fields.Require("raritySprites", raritySprites);
    }

    void OnValidate() override { CheckOnePerTier(raritySprites.size(), "raritySprites"); }

protected:
    // Derived views use this for their own lists that are indexed by tier, so that a new tier
    // without its entry is caught in validation.
    static void CheckOnePerTier(size_t count, std::string_view field) {
        CheckField(count == EnumCount<TalentCards::CardTier>, field, "must have one entry for each tier");
    }

    void ShowFace(const TalentCards::TalentCardItem& card) {
        talentNameTxt->text = card.cardName;
        cardIconIm->sprite = card.cardIcon;
        // The tier's numeric value is the index, so the sprites must stand in the order of the
        // enum. The size check in OnValidate is what keeps this in range.
        frameRarityIm->sprite = raritySprites[static_cast<size_t>(card.tier)];
    }

private:
    Ref<Image> frameRarityIm;
    Ref<Text> talentNameTxt;
    Ref<Image> cardIconIm;
    std::vector<std::shared_ptr<const Sprite>> raritySprites;
};

}  // namespace Qorbel::Lumvark::UI
