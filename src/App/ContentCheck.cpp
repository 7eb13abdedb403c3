#include "App/ContentCheck.h"

#include "App/Boot.h"
#include "GameData/Scripts/Container/SheetContainer.h"
#include "Platform/Assets/Content.h"
#include "Platform/Assets/ContentFolder.h"
#include "Platform/Sheets/SheetBook.h"
#include "Scripts/Global/Definitions/Constants.h"
#include "common/Prelude.h"
#include "common/Settings/ProductSettings.h"

namespace App {
namespace {

void ReadSheets() {
    using namespace Qorbel::Lumvark;
    Data::SheetContainer(LogError).Bake(Assets::LoadNow<SheetBook>(Global::TravuneAddr::SHEET_CONTAINER)->Texts());
}

void ReadAssets() {
    std::vector<std::shared_ptr<Asset>> held;  // so that what several share is read once
    for (const std::string& file : Content::Get().List()) {
        const std::string address = std::filesystem::path(file).replace_extension();
        if (file.ends_with(".prefab.json") || file.ends_with(".scene.json"))
            held.push_back(Assets::LoadNow<Template>(address));
        else if (file.ends_with(".asset.json")) held.push_back(Assets::LoadNow<DataAsset>(address));
    }
}

}  // namespace

std::optional<FatalError> CheckContent(const std::filesystem::path& folder) try {
    if (!is_directory(folder)) throw ContentError("There is no content folder at " + folder.string());
    const Runtime runtime({.contentFolders = {folder}});
    RegisterTypes();
    ProductSettings::Current();
    ReadSheets();
    ReadAssets();
    return std::nullopt;
} catch (const ContentError& error) {
    return FatalError{BadContentExitCode, error.what()};
}

}  // namespace App
