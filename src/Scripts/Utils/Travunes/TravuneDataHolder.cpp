/*
 * Starts a load for each listed asset and keeps the handles by type name. Loaded gives out results
 * only after a wait has seen all of them end and has set initialized.
 */
#include "Scripts/Utils/Travunes/TravuneDataHolder.h"

#include <set>

#include "Scripts/Utils/Routines/DelayedCalls.h"

namespace Games::Scripts::Utils::Travunes {

void TravuneDataHolder::OnValidate() {
    // The loads are keyed by type name, so a second entry of the same name would replace the first
    // one's handle.
    std::set<std::string> seen;
    for (const DataReferenceInfo& info : dataReferenceInfos)
        CheckField(seen.insert(info.typeName).second, "dataReferenceInfos", info.typeName + " is listed twice");
}

void TravuneDataHolder::Initialize() {
    initialized = false;
    for (const DataReferenceInfo& info : dataReferenceInfos) loads[info.typeName] = info.dataRef.LoadAssetAsync();
    const auto self = shared_from_this();
    // The captured pointer keeps the holder alive until the wait is over. With nothing listed or
    // loaded, the condition holds from the start.
    Extension::GameExtension::WaitUntil([self] { return self->AllLoadsEnded(); }, [self] { self->initialized = true; });
}

std::shared_ptr<DataAsset> TravuneDataHolder::Loaded(const std::string& typeName) const {
    const auto found = loads.find(typeName);
    return initialized && found != loads.end() ? found->second.Result() : nullptr;
}

bool TravuneDataHolder::AllLoadsEnded() const {
    return std::ranges::all_of(loads, [](const auto& entry) { return entry.second.IsDone(); });
}

}  // namespace Games::Scripts::Utils::Travunes
