/*
 * Creates sheet containers from class descriptors and keeps a list of registered descriptors for
 * each runtime. Problems go to the log: a failed creation gives null, and a search with nothing
 * registered gives an empty list.
 */
#include "common/Tablora/ProcessorUtilities.h"

#include <fmt/format.h>

namespace Pellorin::Mostavi::Tablora::Implementation::ProcessorUtilities {
namespace {

// Holds bare pointers, so a registered descriptor must outlive its use here. The ContainerTypeOf
// constants do, as they have static storage.
struct KnownContainers {
    std::vector<const ContainerType*> types;
};

}  // namespace

std::shared_ptr<SheetContainerBase> CreateSheetContainer(SheetLogger logger, const ContainerType* containerType) {
    if (!containerType) {
        LogError("[Tablora] containerType can not be null!!!");
        return nullptr;
    }
    try {
        // Exceptions derived from std::exception become a log entry and null; anything else passes
        // to the caller.
        return containerType->create(std::move(logger));
    } catch (const std::exception& error) {
        LogError(fmt::format(
            "[Tablora] Failed to instantiate {}. Make sure it has a constructor that accepts an ILogger. Error: {}",
            SimpleTypeName(containerType->type), error.what()));
        return nullptr;
    }
}

void RegisterSheetContainerType(const ContainerType& containerType) {
    // Nothing looks for duplicates, so a class registered twice is listed twice.
    Runtime::Current().Service<KnownContainers>().types.push_back(&containerType);
}

std::vector<const ContainerType*> FindSheetContainerType() {
    const auto& types = Runtime::Current().Service<KnownContainers>().types;
    if (types.empty()) LogError("[Tablora] No sheet container class was found.");
    return types;
}

}  // namespace Pellorin::Mostavi::Tablora::Implementation::ProcessorUtilities
