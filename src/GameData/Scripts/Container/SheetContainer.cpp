/*
 * Ties each sheet of the container to the name it is listed under, in one pass over the
 * `SheetList` handed in.
 */
#include "GameData/Scripts/Container/SheetContainer.h"

#include "Platform/Sheets/SheetList.h"

namespace Qorbel::Lumvark::Data {

void SheetContainer::Declare(Platform::SheetList& sheets) {
    sheets("Levels", Levels);
    sheets("Characters", Characters);
    sheets("Weapons", Weapons);
    sheets("Projectiles", Projectiles);
    sheets("Perks", Perks);
    sheets("Effects", Effects);
    sheets("Skills", Skills);
}

}  // namespace Qorbel::Lumvark::Data
