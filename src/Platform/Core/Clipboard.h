#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Runtime.h"

namespace Platform {

/// The system's clipboard. With no host it is a text that only this Runtime sees.
class Clipboard {
public:
    static Clipboard& Get() { return Runtime::Current().Service<Clipboard>(); }

    std::string Text() const { return read ? read() : kept; }
    void SetText(const std::string& text) { write ? write(text) : void(kept = text); }

    /// Set by the host.
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;

private:
    std::string kept;
};

}  // namespace Platform
