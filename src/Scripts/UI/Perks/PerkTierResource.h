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

/// The parts of the art that a view reads: the cards their frames and icons, the wagon strip its slot frames and the
/// wagons' icons.
enum class PerkArtUse : uint8_t { Cards = 1, Strip = 2, Both = Cards | Strip };

/// No entry fits a row. The row is named by its sheet, id and the column whose text was looked for.
class MissingPerkArt : public ContentError {
public:
    MissingPerkArt(const std::string& message, std::string sheet, std::string id, std::string column)
        : ContentError(message), sheet(std::move(sheet)), id(std::move(id)), column(std::move(column)) {}

    std::string sheet, id, column;
};

/// The art of the perk choice. An icon belongs to the first entry whose key occurs in the name or id, so a key that
/// is part of another must come after it. Each look-up throws a `MissingPerkArt` when no entry fits.
class PerkTierResource final : public DataAsset {
public:
    void Declare(Fields& fields) override;

    std::shared_ptr<const Sprite> FrameOf(const Data::PerkRow& perk) const;
    std::shared_ptr<const Sprite> IconOf(const Data::PerkRow& perk) const;
    std::shared_ptr<const Sprite> WagonIconOf(const Data::WeaponRow& weapon) const;
    /// Looks up, for every perk and every wagon that one adds, what a view of that `use` reads, so that a gap shows
    /// at start-up rather than in a battle.
    void CheckCovers(const Data::SheetContainer& sheets, PerkArtUse use = PerkArtUse::Both) const;

    /// The frames of an empty and of a filled wagon slot.
    std::shared_ptr<const Sprite> FrameAddPerk, FramePerkChosen;

private:
    [[noreturn]] void ThrowMissing(std::string_view field, std::string_view sheet, const std::string& id,
                                   std::string_view column, const std::string& text) const;

    std::vector<PerkTierItem> items;
    std::vector<PerkIconByName> perkIcons, wagonIcons;
    std::vector<PerkIconByPerkId> perkIconsById;
};

}  // namespace Qorbel::Lumvark::UI
