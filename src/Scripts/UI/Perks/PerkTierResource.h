#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameData/Scripts/Container/SheetContainer.h"
#include "Platform/Assets/DataAsset.h"
#include "Platform/Render/Sprite.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

struct PerkTierItem {
    std::string tierName;
    Global::PerkTier perkTier{};
    std::shared_ptr<const Sprite> frameBgIcon;

    void Declare(Fields& fields);
};

struct PerkIconByName {
    std::string perkName;
    std::shared_ptr<const Sprite> perkIcon;

    void Declare(Fields& fields);
};

struct PerkIconByPerkId {
    std::string perkId;
    std::shared_ptr<const Sprite> perkIcon;

    void Declare(Fields& fields);
};

/// The art of the perk choice. An icon belongs to the first entry whose key occurs in the name or id, so a key that
/// is part of another must come after it. Each look-up throws a `ContentError` when no entry fits.
class PerkTierResource final : public DataAsset {
public:
    void Declare(Fields& fields) override;

    std::shared_ptr<const Sprite> FrameOf(const Data::PerkRow& perk) const;
    std::shared_ptr<const Sprite> IconOf(const Data::PerkRow& perk) const;
    std::shared_ptr<const Sprite> WagonIconOf(const Data::WeaponRow& weapon) const;
    /// Looks up every perk and every wagon that one adds, so that a gap shows at start-up rather than in a battle.
    void CheckCovers(const Data::SheetContainer& sheets) const;

    /// The frames of an empty and of a filled wagon slot.
    std::shared_ptr<const Sprite> FrameAddPerk, FramePerkChosen;

private:
    [[noreturn]] void ThrowMissing(std::string_view field, const std::string& id, const std::string& name) const;

    std::vector<PerkTierItem> items;
    std::vector<PerkIconByName> perkIcons, wagonIcons;
    std::vector<PerkIconByPerkId> perkIconsById;
};

}  // namespace Qorbel::Lumvark::UI
