/*
 * Turns addresses into shared assets, at once or in a later frame. A request gets a load record,
 * filled either on the spot or by a step in the `Loads` phase that takes due entries from one
 * waiting list. Both ways, and nested loads too, go through `Obtain`, which alone writes the table
 * of weak pointers and the stack of addresses being loaded.
 */
#include "Platform/Assets/Assets.h"

#include <fmt/format.h>

#include "Platform/Assets/LoadFailure.h"
#include "Platform/Core/TypeName.h"

namespace Platform {

Assets::Assets() : loadTimes(Runtime::Current().Options().seed, 2) {
    Runtime::Current().AddStep(Phase::Loads, [this] { FinishDueLoads(); });
}

bool Assets::IsLoaded(const std::string& address) const {
    const auto found = loaded.find(address);
    return found != loaded.end() && !found->second.expired();
}

std::vector<std::string> Assets::LoadedAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, asset] : loaded)
        if (!asset.expired()) addresses.push_back(address);
    std::ranges::sort(addresses);
    return addresses;
}

int Assets::NextLoadFrames() { return 1 + loadTimes.Range(0, Runtime::Current().Options().slowLoads); }

void Assets::FinishAfter(int frames, std::function<void()> finish) {
    pending.push_back({Time::FrameCount() + frames, std::move(finish)});
}

std::shared_ptr<Detail::AssetLoad> Assets::Request(const std::string& address, const Kind& kind) {
    auto load = std::make_shared<Detail::AssetLoad>();
    // `kind` is captured by reference, which works because each `Kind` is a static constant; a
    // temporary would be gone before the load finishes.
    if (Runtime::Current().Options().slowLoads == 0 && IsLoaded(address)) Finish(*load, address, kind);
    else FinishAfter(NextLoadFrames(), [this, load, address, &kind] { Finish(*load, address, kind); });
    return load;
}

void Assets::Finish(Detail::AssetLoad& load, const std::string& address, const Kind& kind) {
    try {
        load.asset = Obtain(address, kind);
    } catch (...) {
        load.error = std::current_exception();
    }
    // Completing first lets a callback that registers another on this load find it done and run it
    // at once, not add to a list already taken.
    load.completion.Complete();
    for (const auto& callback : std::exchange(load.callbacks, {})) Guarded(callback);
}

std::shared_ptr<Asset> Assets::Obtain(const std::string& address, const Kind& kind) try {
    const auto found = loaded.find(address);
    std::shared_ptr<Asset> asset = found == loaded.end() ? nullptr : found->second.lock();
    if (!asset) {
        // With A naming B and B naming A, the stack is [A, B] when A comes round again; `loaded`
        // has no entry yet that could end the recursion.
        if (std::ranges::count(beingLoaded, address) > 0) throw ContentError(address + ": it refers to itself");
        beingLoaded.push_back(address);
        try {
            asset = kind.load(address);
        } catch (...) {
            beingLoaded.pop_back();
            throw;
        }
        beingLoaded.pop_back();
        asset->address = address;
        loaded[address] = asset;
    }
    // The callers cast statically, so they rely on this check when the address holds an asset of
    // another kind.
    if (!kind.matches(*asset))
        throw ContentError(fmt::format("{}: it is not {}", address, WithArticle(SimpleTypeName(kind.type))));
    return asset;
} catch (...) {
    // The outermost load has the fullest message.
    std::exception_ptr& first = FirstLoadFailure::Get().error;
    if (!first && beingLoaded.empty()) first = std::current_exception();
    throw;
}

void Assets::FinishDueLoads() {
    // All due loads are held to the end, so that several requests for one address read it once.
    std::vector<std::function<void()>> due;
    // Due entries leave `pending` before any of them runs, since a finished load may request
    // another and grow the list mid-loop.
    for (Pending& each : pending)
        if (each.dueFrame <= Time::FrameCount()) due.push_back(std::exchange(each.finish, nullptr));
    std::erase_if(pending, [](const Pending& each) { return !each.finish; });
    for (const auto& finish : due) Guarded(finish);
}

}  // namespace Platform
