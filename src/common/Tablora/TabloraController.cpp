/*
 * Loads sheet books by address, bakes them into containers and caches each under its type and
 * address. A request looks in the cache, waits for the one semaphore slot, looks again and only
 * then loads, so a request that waited can use what the one ahead of it loaded. Disposal can fall
 * into any of these waits, which is why it is tested more than once.
 */
#include "common/Tablora/TabloraController.h"

#include <fmt/format.h>

#include <list>

#include "common/Singleton/Singleton.h"

namespace Pellorin::Mostavi::Tablora::Implementation {
namespace {

constexpr char Cancelled[] = "Container loading was cancelled.";

/// Disposed loaders stay, since a load in flight or a caller may still point at one.
struct Loaders {
    // A list never moves its elements as it grows, so the pointer below and references held by
    // callers stay valid.
    std::list<TabloraController> all;
    TabloraController* instance = nullptr;
};

Loaders& GetLoaders() { return Runtime::Current().Service<Loaders>(); }

template <class... Args>
void LogRed(fmt::format_string<Args...> format, Args&&... args) {
    LogInfo("<color=red>" + fmt::format(format, std::forward<Args>(args)...) + "</color>");
}

}  // namespace

TabloraController& TabloraController::Instance() {
    Loaders& loaders = GetLoaders();
    if (!loaders.instance) {
        loaders.instance = &loaders.all.emplace_back();
        Utilities::Singleton::LogCreation(typeid(TabloraController));
    }
    return *loaders.instance;
}

bool TabloraController::IsExist() { return GetLoaders().instance != nullptr; }

// IsExist comes first, because Instance would create a loader just to answer the question.
bool TabloraController::IsInitialized() { return IsExist() && !Instance()._disposed; }

// The address comes by value, since the coroutine may resume after the caller's string is gone.
// The type can stay a reference because its descriptor has static storage.
Task<TabloraController::Container> TabloraController::Load(const ContainerType& type, std::string address,
                                                           CancellationToken token) {
    ThrowIfDisposed();
    if (address.empty())
        throw std::invalid_argument("Container address cannot be null or empty (Parameter 'containerAddress')");
    const std::string key = CacheKey(type.type, address);
    // A cached container is returned without the semaphore, even while another load holds it.
    if (Container cached = Cached(key)) co_return cached;

    // This stands outside the try block, so a request cancelled while waiting does not release a
    // slot it never got.
    if (!co_await _loadSemaphore.Wait(token)) throw CancelledError(Cancelled);
    Container container = Cached(key);  // the request ahead of this one may have loaded it
    std::exception_ptr error;
    try {
        if (!container) container = co_await LoadAndBake(type, address, token);
        // Reached only when loading and baking succeeded, so a failure leaves no entry and the
        // next request tries again.
        _containerCache[key] = container;
    } catch (...) {
        // The error is kept so that one Release serves success and failure alike. Without it, a
        // failed load would hold the only slot and block every later uncached request.
        error = std::current_exception();
        LogRed("Error loading container {0}: {1}", address, Describe(error));
    }
    _loadSemaphore.Release();
    if (error) std::rethrow_exception(error);
    co_return container;
}

Task<TabloraController::Container> TabloraController::LoadAndBake(const ContainerType& type, std::string address,
                                                                  CancellationToken token) {
    // The loader may have been disposed while this request waited for the semaphore.
    ThrowIfDisposed();
    // The coroutine keeps its own copy of the handle, because Dispose may clear the map during the
    // wait below.
    const auto handle = _activeHandles[CacheKey(type.type, address)] = Assets::Load<SheetBook>(address);
    co_await handle.Wait(token);
    if (token.IsCancelled()) throw CancelledError(Cancelled);
    // Disposal during the wait must stop here, or the container would enter a cache that Dispose
    // has already emptied.
    ThrowIfDisposed();
    if (const std::exception_ptr error = handle.Error()) {
        LogRed("Failed to load container at address: {0}. Status: {1}, Exception: {2}", address, "Failed",
               Describe(error));
        std::rethrow_exception(error);
    }

    // Null means that the cause is already in the log; the throw then makes the request itself
    // fail.
    const auto container = ProcessorUtilities::CreateSheetContainer(LogError, &type);
    if (!container) throw std::runtime_error("Failed to create container of type " + FullTypeName(type.type));
    container->Bake(handle.Result()->Texts());
    co_return container;
}

void TabloraController::Unload(const std::type_info& type, const std::string& address) {
    if (_disposed) return;
    // Callers that hold the shared pointer keep their container; the next request for this key
    // loads a new one.
    _containerCache.erase(CacheKey(type, address));
    LogRed("Unloaded container: {} at {}", SimpleTypeName(type), address);
}

void TabloraController::UnloadAllContainers() {
    // The exchange empties the cache and hands back the old map, so the logged number is the count
    // before clearing.
    if (!_disposed) LogRed("Unloaded {0} containers.", std::exchange(_containerCache, {}).size());
}

void TabloraController::Dispose() {
    if (_disposed) return;
    // Must run before the flag is set, since it does nothing on a disposed loader.
    UnloadAllContainers();
    _activeHandles.clear();
    _disposed = true;
    if (GetLoaders().instance == this) GetLoaders().instance = nullptr;
    LogRed("TabloraController disposed.");
}

std::string TabloraController::CacheKey(const std::type_info& type, const std::string& address) {
    // Both parts matter: one address loaded as two container classes makes two entries.
    return FullTypeName(type) + "_" + address;
}

TabloraController::Container TabloraController::Cached(const std::string& key) const {
    const auto found = _containerCache.find(key);
    return found == _containerCache.end() ? nullptr : found->second;
}

void TabloraController::ThrowIfDisposed() const {
    if (_disposed) throw MissingObjectError("Cannot use the disposed TabloraController");
}

}  // namespace Pellorin::Mostavi::Tablora::Implementation
