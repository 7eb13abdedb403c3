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
    fields.Require("items", items);
    fields.Require("perkIcons", perkIcons);
    fields.Require("wagonIcons", wagonIcons);
    fields.Require("perkIconsById", perkIconsById);
    fields.Require("FrameAddPerk", FrameAddPerk);
    fields.Require("FramePerkChosen", FramePerkChosen);
}

std::shared_ptr<const Sprite> PerkTierResource::FrameOf(const Data::PerkRow& perk) const {
    const auto item = std::ranges::find(items, perk.Tier, &PerkTierItem::perkTier);
    if (item == items.end()) ThrowMissing("items", perk.Id, perk.Name);
    return item->frameBgIcon;
}

std::shared_ptr<const Sprite> PerkTierResource::IconOf(const Data::PerkRow& perk) const {
    const bool isZone = perk.Name == ZonePerkName;
    const auto icon = isZone ? FindIcon(perkIconsById, &PerkIconByPerkId::perkId, perk.Id)
                             : FindIcon(perkIcons, &PerkIconByName::perkName, perk.Name);
    if (!icon) ThrowMissing(isZone ? "perkIconsById" : "perkIcons", perk.Id, perk.Name);
    return icon;
}

std::shared_ptr<const Sprite> PerkTierResource::WagonIconOf(const Data::WeaponRow& weapon) const {
    const auto icon = FindIcon(wagonIcons, &PerkIconByName::perkName, weapon.Name);
    if (!icon) ThrowMissing("wagonIcons", weapon.Id, weapon.Name);
    return icon;
}

void PerkTierResource::CheckCovers(const Data::SheetContainer& sheets) const {
    for (const Data::PerkRow& perk : sheets.Perks) {
        FrameOf(perk);
        IconOf(perk);
        if (!Gameplay::PerkSelecter::IsSpawnCarriagePerk(perk)) continue;
        for (const auto& wagon : perk.NewCharacter.News)
            for (const auto& weapon : wagon->Weapons) WagonIconOf(*weapon);
    }
}

void PerkTierResource::ThrowMissing(std::string_view field, const std::string& id, const std::string& name) const {
    throw ContentError(fmt::format("{}: {}: no entry fits {} (\"{}\")", Address(), field, id, name));
}

}  // namespace Qorbel::Lumvark::UI
