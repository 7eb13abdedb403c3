#pragma once

#include <optional>
#include <typeinfo>

#include "common/Prelude.h"

namespace Pellorin::Utilities::Singleton {

/// Notes in the log that a singleton had to create itself.
void LogCreation(const std::type_info& type);

/// The base of a plain service that has one instance per Runtime, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        std::optional<T>& instance = Runtime::Current().Service<Slot>().instance;
        if (!instance) [[unlikely]] {
            instance.emplace();
            LogCreation(typeid(T));
        }
        return *instance;
    }

    static bool IsExist() { return Runtime::Current().Service<Slot>().instance.has_value(); }

private:
    struct Slot {
        std::optional<T> instance;
    };
};

}  // namespace Pellorin::Utilities::Singleton
