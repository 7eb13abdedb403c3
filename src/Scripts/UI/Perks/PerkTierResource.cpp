#include "Scripts/UI/Perks/PerkTierResource.h"

#include <fmt/format.h>

#include "Scripts/Game/Level/PerkSelecter.h"

namespace Qorbel::Lumvark::UI {

namespace {

/// The track zones share this name, and are told apart by their ids.
constexpr std::string_view ZonePerkName = "Path";

template <class Entry>
std::shared_ptr<const Sprite> FindIcon(const std::vector<Entry>& entries, std::string Entry::* key,
                                       const std::string& text) {
    for (const Entry& entry : entries)
        if (text.find(entry.*key) != std::string::npos) return entry.perkIcon;
    return nullptr;
}

}  // namespace

void PerkTierItem::Declare(Fields& fields) {
    fields.Add("tierName", tierName);
    fields.Require("perkTier", perkTier);
    fields.Require("frameBgIcon", frameBgIcon);
}

void PerkIconByName::Declare(Fields& fields) {
    fields.Require("perkName", perkName);
    fields.Require("perkIcon", perkIcon);
}

void PerkIconByPerkId::Declare(Fields& fields) {
    fields.Require("perkId", perkId);
    fields.Require("perkIcon", perkIcon);
}

void PerkTierResource::Declare(Fields& fields) {
    // A resource may serve only the cards or only the strip: what a view needs is asked by `CheckCovers`.
    fields.Add("items", items);
    fields.Add("perkIcons", perkIcons);
    fields.Add("wagonIcons", wagonIcons);
    fields.Add("perkIconsById", perkIconsById);
    fields.Add("FrameAddPerk", FrameAddPerk);
    fields.Add("FramePerkChosen", FramePerkChosen);
}

std::shared_ptr<const Sprite> PerkTierResource::FrameOf(const Data::PerkRow& perk) const {
    const auto item = std::ranges::find(items, perk.Tier, &PerkTierItem::perkTier);
    if (item == items.end()) ThrowMissing("items", "Perks", perk.Id, "Tier", std::string(EnumName(perk.Tier)));
    return item->frameBgIcon;
}

std::shared_ptr<const Sprite> PerkTierResource::IconOf(const Data::PerkRow& perk) const {
    const bool isZone = perk.Name == ZonePerkName;
    const auto icon = isZone ? FindIcon(perkIconsById, &PerkIconByPerkId::perkId, perk.Id)
                             : FindIcon(perkIcons, &PerkIconByName::perkName, perk.Name);
    if (!icon)
        ThrowMissing(isZone ? "perkIconsById" : "perkIcons", "Perks", perk.Id, isZone ? "Id" : "Name",
                     isZone ? perk.Id : perk.Name);
    return icon;
}

std::shared_ptr<const Sprite> PerkTierResource::WagonIconOf(const Data::WeaponRow& weapon) const {
    const auto icon = FindIcon(wagonIcons, &PerkIconByName::perkName, weapon.Name);
    if (!icon) ThrowMissing("wagonIcons", "Weapons", weapon.Id, "Name", weapon.Name);
    return icon;
}

void PerkTierResource::CheckCovers(const Data::SheetContainer& sheets, PerkArtUse use) const {
    const bool cards = (static_cast<int>(use) & static_cast<int>(PerkArtUse::Cards)) != 0;
    const bool strip = (static_cast<int>(use) & static_cast<int>(PerkArtUse::Strip)) != 0;
    if (strip)
        for (const auto& [field, frame] :
             {std::pair{"FrameAddPerk", FrameAddPerk}, {"FramePerkChosen", FramePerkChosen}})
            if (!frame)
                throw ContentError(fmt::format("{}.json: {}: the wagon strip's slots show it", Address(), field));
    for (const Data::PerkRow& perk : sheets.Perks) {
        if (cards) {
            FrameOf(perk);
            IconOf(perk);
        }
        if (!strip || !Gameplay::PerkSelecter::IsSpawnCarriagePerk(perk)) continue;
        // The strip shows a wagon by its first weapon: the first of its row, or one that a perk of the wagon gives
        // it, which comes first on a wagon without weapons of its own, or on one whose own are still being made.
        for (const auto& wagon : perk.NewCharacter.News) {
            if (!wagon->Weapons.empty()) WagonIconOf(*wagon->Weapons.front());
            for (const Data::PerkRow& gift : sheets.Perks)
                if (gift.Owner.Id == wagon->Id)
                    for (const auto& weapon : gift.NewWeapon.News) WagonIconOf(*weapon);
        }
    }
}

void PerkTierResource::ThrowMissing(std::string_view field, std::string_view sheet, const std::string& id,
                                    std::string_view column, const std::string& text) const {
    throw MissingPerkArt(fmt::format("{}.json: {}: no entry fits {} (\"{}\")", Address(), field, id, text),
                         std::string(sheet), id, std::string(column));
}

}  // namespace Qorbel::Lumvark::UI
