/*
 * Holds a pointer to the perk on offer and takes its frame and icon from a shared art resource.
 * Initialize sets the row and redraws the card, while Awake ties the button to the tap handler.
 */
#pragma once

#include "Platform/UI/Controls.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Perks/PerkTierResource.h"

namespace Qorbel::Lumvark::UI {

/// One perk on offer. A tap chooses it and closes the popup.
class PerkCard final : public Component {
public:
    const Data::PerkRow* PerkData() const { return perkData; }
    const PerkTierResource& Resource() const { return *resource; }
    void Initialize(const Data::PerkRow& perk);
    void LoadData();
    void OnBtnPerkClicked();

    void Declare(Fields& fields) override;
    void Awake() override { button->onClick.Connect(this, &PerkCard::OnBtnPerkClicked); }

private:
    Routine Choose(const Data::PerkRow* perk);

    std::shared_ptr<const PerkTierResource> resource;
    Ref<Text> txtName, txtDesc;
    Ref<Image> imgBG, imgPerkIcon;
    Ref<Button> button;
    // Refers to the caller's row without owning it, so the row must outlive its use here; null
    // until Initialize.
    const Data::PerkRow* perkData = nullptr;
};

}  // namespace Qorbel::Lumvark::UI
