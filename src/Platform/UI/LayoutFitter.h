#pragma once

namespace Platform {

/// For a component that shapes the layout by itself, at moments of its own: the start-up check asks it to bring about
/// now what it settles to, so that a screen can be laid out as it will stand.
class ILayoutFitter {
public:
    virtual void FitLayout() = 0;

protected:
    ~ILayoutFitter() = default;
};

}  // namespace Platform
