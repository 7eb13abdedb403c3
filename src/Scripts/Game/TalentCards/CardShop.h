#pragma once

#include <vector>

#include "Scripts/Game/TalentCards/TalentsCardData.h"

/// Trades the player's gold for talent cards.
namespace Qorbel::Lumvark::TalentCards::CardShop {

const TalentsCardData& Catalogue();
/// What the next draw costs.
int Price();
bool CanDraw();
/// Rolls a draw, adds it to the collection, takes its price and saves the game. Only when `CanDraw`.
std::vector<TalentCards::TalentCardItem> Draw();

}  // namespace Qorbel::Lumvark::TalentCards::CardShop
