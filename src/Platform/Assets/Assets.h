#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Assets/Codec.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Runtime.h"
#include "Platform/Tasks/Sync.h"

namespace Platform {

/// Base of everything loaded by address. An asset is shared, and stays loaded while a handle or a pointer holds it.
/// Each kind has `static std::shared_ptr<Kind> Load(const std::string& address)`, which reads from `Content`
/// and throws a `ContentError` for bad content.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Address() const { return address; }

private:
    friend class Assets;
    std::string address;
};

namespace Detail {
struct AssetLoad {
    std::shared_ptr<Asset> asset;
    std::exception_ptr error;
    Completion completion;
    std::vector<std::function<void()>> callbacks;
};
}  // namespace Detail

/// One request for an asset. Awaiting it gives the asset or throws the load's error. It releases itself.
/// Waiting on an empty or released handle throws.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const { return load != nullptr; }
    bool IsDone() const { return load && load->completion.IsDone(); }
    /// Null until the load is done, and when it failed.
    std::shared_ptr<T> Result() const { return load ? std::static_pointer_cast<T>(load->asset) : nullptr; }
    std::exception_ptr Error() const { return load ? load->error : nullptr; }
    void Release() { load = nullptr; }

    /// Calls back with `Result()` when the load is done, at once when it already is.
    /// The load keeps the callback, so one that captures this handle would keep itself.
    void OnCompleted(std::function<void(std::shared_ptr<T>)> callback) const {
        if (IsDone()) return callback(Result());
        Held()->callbacks.push_back([done = load.get(), callback = std::move(callback)] {
            callback(std::static_pointer_cast<T>(done->asset));
        });
    }

    /// A wait for the end of the load that does not throw its error.
    QueueWait Wait(CancellationToken token = {}) const { return Held()->completion.Wait(std::move(token)); }

    struct Awaiter {
        std::shared_ptr<Detail::AssetLoad> load;
        QueueWait wait = load->completion.Wait();

        bool await_ready() const { return wait.await_ready(); }
        void await_suspend(auto waiting) { wait.await_suspend(waiting); }
        std::shared_ptr<T> await_resume() const {
            if (load->error) std::rethrow_exception(load->error);
            return std::static_pointer_cast<T>(load->asset);
        }
    };
    Awaiter operator co_await() const { return {Held()}; }

private:
    friend class Assets;
    explicit AssetHandle(std::shared_ptr<Detail::AssetLoad> load) : load(std::move(load)) {}
    const std::shared_ptr<Detail::AssetLoad>& Held() const {
        if (!load) throw MissingObjectError("The asset handle is empty");
        return load;
    }

    std::shared_ptr<Detail::AssetLoad> load;
};

/// Loads assets by address and shares those that are still in use.
class Assets {
public:
    Assets();
    static Assets& Get() { return Runtime::Current().Service<Assets>(); }

    /// Done at once for an asset that is loaded; a first load ends in a later frame.
    template <class T>
    static AssetHandle<T> Load(const std::string& address) {
        return AssetHandle<T>(Get().Request(address, kindOf<std::remove_const_t<T>>));
    }

    /// Loads without waiting for a frame, as an asset does for the assets it names. Throws a `ContentError`.
    template <class T>
    static std::shared_ptr<T> LoadNow(const std::string& address) {
        return std::static_pointer_cast<T>(Get().Obtain(address, kindOf<std::remove_const_t<T>>));
    }

    bool IsLoaded(const std::string& address) const;
    /// Sorted.
    std::vector<std::string> LoadedAddresses() const;

    /// How many frames the next load that has to wait takes.
    int NextLoadFrames();
    /// Runs `finish` among the finished loads of the frame that many frames from now.
    void FinishAfter(int frames, std::function<void()> finish);

private:
    struct Kind {
        std::shared_ptr<Asset> (*load)(const std::string& address);
        bool (*matches)(const Asset& asset);
        const std::type_info& type;
    };
    template <class T>
    static constexpr Kind kindOf{[](const std::string& address) -> std::shared_ptr<Asset> { return T::Load(address); },
                                 [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
                                 typeid(T)};

    struct Pending {
        int64_t dueFrame;
        std::function<void()> finish;
    };

    std::shared_ptr<Detail::AssetLoad> Request(const std::string& address, const Kind& kind);
    void Finish(Detail::AssetLoad& load, const std::string& address, const Kind& kind);
    std::shared_ptr<Asset> Obtain(const std::string& address, const Kind& kind);
    void FinishDueLoads();

    std::unordered_map<std::string, std::weak_ptr<Asset>> loaded;
    std::vector<std::string> beingLoaded;
    std::vector<Pending> pending;
    RandomStream loadTimes;
};

/// In content, a pointer to an asset is its address, or null. The asset is loaded with the one that names it.
template <class T>
    requires std::derived_from<std::remove_const_t<T>, Asset>
struct Codec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const JsonNode& node) {
        if (node.IsNull()) return nullptr;
        const std::string& address = node.AsText();
        try {
            return Assets::LoadNow<T>(address);
        } catch (const ContentError& error) {
            node.Fail(error.what());
        }
    }
};

}  // namespace Platform
