#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Sheets/SheetBook.h"
#include "common/Tablora/ProcessorUtilities.h"

namespace Pellorin::Mostavi::Tablora::Implementation {

/// Loads sheet containers, one at a time, and hands the same container to every later request.
class TabloraController {
public:
    /// After `Dispose` this is a new loader.
    static TabloraController& Instance();
    static bool IsExist();
    static bool IsInitialized();

    /// Done at once for a cached container. A failure, bad sheets included, is logged and thrown, and caches nothing.
    template <class T>
    Task<std::shared_ptr<const T>> LoadContainerAsync(std::string containerAddress, CancellationToken token = {}) {
        co_return std::static_pointer_cast<const T>(co_await Load(ContainerTypeOf<T>, containerAddress, token));
    }

    template <class T>
    bool IsContainerLoaded(const std::string& containerAddress) const {
        return _containerCache.contains(CacheKey(typeid(T), containerAddress));
    }

    template <class T>
    void UnloadContainer(const std::string& containerAddress) {
        Unload(typeid(T), containerAddress);
    }

    void UnloadAllContainers();
    int CachedContainerCount() const { return static_cast<int>(_containerCache.size()); }
    /// Every load that was started, finished ones included.
    int ActiveLoadingCount() const { return static_cast<int>(_activeHandles.size()); }

    /// Unloads everything. From then on this loader refuses to load.
    void Dispose();

private:
    using Container = std::shared_ptr<const SheetContainerBase>;

    static std::string CacheKey(const std::type_info& type, const std::string& address);
    Container Cached(const std::string& key) const;
    Task<Container> Load(const ContainerType& type, std::string address, CancellationToken token);
    Task<Container> LoadAndBake(const ContainerType& type, std::string address, CancellationToken token);
    void Unload(const std::type_info& type, const std::string& address);
    void ThrowIfDisposed() const;

    std::map<std::string, Container> _containerCache;
    std::map<std::string, AssetHandle<SheetBook>> _activeHandles;
    Semaphore _loadSemaphore{1};
    bool _disposed = false;
};

}  // namespace Pellorin::Mostavi::Tablora::Implementation
