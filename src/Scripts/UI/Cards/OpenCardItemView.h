#pragma once

#include "Platform/Animation/ClipPlayer.h"
#include "Scripts/UI/Cards/CardFace.h"

namespace Qorbel::Lumvark::UI {

/// One card of a draw, which turns face up with the more flourish the rarer it is.
class OpenCardItemView final : public CardFace {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;

    void ShowViews(const TalentCards::TalentCardItem& item);

private:
    Ref<Image> borderIm;
    Ref<ClipPlayer> cardAnim;
    std::vector<Color> tierColors;
    /// The lights behind the card, which take the colour of its tier.
    std::vector<Ref<Graphic>> tierGraphics;
};

}  // namespace Qorbel::Lumvark::UI
