/*
 * Gives the kit a pool of its own, whose delays run on the kit's routine host.
 */
#pragma once

#include "Scripts/Utils/Routines/DelayedCalls.h"
#include "Scripts/Utils/Singleton/Singletons.h"
#include "common/Pool/ObjectPool.h"

namespace Games::Scripts::Utils::ObjectPools {

/// The kit's pool, apart from the game's.
class XqPoolers : public Singleton::MonoSingleton<XqPoolers, ObjectPool> {
protected:
    // The wait does not belong to this component, so the callback can come after the pool is gone.
    void TimeOut(float seconds, std::function<void()> callback) override {
        Extension::GameExtension::TimeOut(this, seconds, std::move(callback));
    }
};

using XqPool = PoolFacade<XqPoolers>;

}  // namespace Games::Scripts::Utils::ObjectPools
