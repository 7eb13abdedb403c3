#pragma once

#include "common/Pool/ObjectPool.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Global {

/// The game's pool, for experience orbs and damage numbers. It ends with its scene.
class XqPoolers final : public Pellorin::Utilities::Singleton::MonoSingleton<XqPoolers, ObjectPool> {
public:
    /// A pool is registered when `Instance` first finds it, not when it wakes.
    void Awake() override {}

private:
    void TimeOut(float seconds, std::function<void()> callback) override;
};

using XqPool = PoolFacade<XqPoolers>;

}  // namespace Qorbel::Lumvark::Global
