#include "Platform/Sheets/SheetBook.h"

#include <nlohmann/json.hpp>

#include "Platform/Assets/Content.h"

namespace Platform {

std::shared_ptr<SheetBook> SheetBook::Load(const std::string& address) {
    const std::string file = address + ".json";
    const Json document = Content::Get().ReadJson(file);
    auto book = std::make_shared<SheetBook>();
    for (const auto& [name, path] : JsonNode(document, file)["sheets"].Members()) {
        book->texts[name] = {path.AsText(), Content::Get().Read(path.AsText())};
    }
    return book;
}

}  // namespace Platform
