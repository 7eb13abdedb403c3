/*
 * Small helpers for scene setup and tools. The components do their work in Awake: one makes sure
 * of a root component on the top object, the other keeps a single instance in a runtime service.
 * The functions look up declared fields by name and search folders for template files.
 */
#include "Plugins/YwSystem/YwUtilities.h"

namespace {

struct CurrentEventSystem {
    Ref<YwEventSystemAutoDestroy> instance;
};

}  // namespace

void YwAutoController::Awake() {
    // A Root that is already set is kept.
    if (Root) return;
    SceneObject& top = GetObject().Root();
    Root = top.GetComponent<YwRoot>();
    if (!Root) Root = top.AddComponent<YwRoot>();
}

Ref<YwEventSystemAutoDestroy> YwEventSystemAutoDestroy::Instance() {
    return Runtime::Current().Service<CurrentEventSystem>().instance;
}

void YwEventSystemAutoDestroy::Awake() {
    if (Instance()) {
        GetObject().SetActive(false);
        Destroy(GetObject());
    } else {
        Runtime::Current().Service<CurrentEventSystem>().instance = this;
        GetObject().KeepAcrossLoads();
    }
}

// Declare fills the list with the fields' addresses, so the result points into the component and
// lasts no longer than it. The type must match exactly, because callers cast the bare pointer.
void* YwReflection::FindProp(Component& component, std::string_view name, const std::type_info& type) {
    Fields fields;
    component.Declare(fields);
    const Fields::Field* field = fields.Find(name);
    if (!field || *field->type != type)
        throw std::invalid_argument(component.Type().name + " has no " + SimpleTypeName(type) + " named " +
                                    std::string(name));
    return field->address;
}

namespace YwFile {

std::optional<std::filesystem::path> DirSearch(const std::filesystem::path& folder, const std::string& fileName) {
    std::optional<std::filesystem::path> first;
    std::error_code unreadable;
    // The error code turns a missing folder into an empty search. The order of a directory walk is
    // unspecified, hence the comparison of paths.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable))
        if (entry.is_regular_file() && entry.path().filename() == fileName && (!first || entry.path() < *first))
            first = entry.path();
    return first;
}

std::optional<std::filesystem::path> SearchTemplateFile(const std::string& fileName) {
    for (const auto& folder : Runtime::Current().Options().contentFolders)
        if (auto found = DirSearch(folder, fileName)) return found;
    return std::nullopt;
}

std::string GetPathTemplateFile(const std::string& fileName) { return SearchTemplateFile(fileName).value_or(""); }

}  // namespace YwFile
