#pragma once

#include "Scripts/Utils/Travunes/TravuneDataHolder.h"

namespace Games::Scripts::Utils::Singleton {

/// A data asset that the data holder lists. It is none until the holder has loaded it, and is asked for until then.
template <class T>
class ScriptableObjectSingleton : public DataAsset {
public:
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& held = Runtime::Current().Service<Slot>().instance;
        if (!held) held = Travunes::TravuneDataHolder::GetData<T>();
        return held;
    }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

}  // namespace Games::Scripts::Utils::Singleton
