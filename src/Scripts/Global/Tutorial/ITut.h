#pragma once

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// The panel of one tutorial step. Its sequences run on the panel itself, so they end when it is deactivated; only the
/// leave of a panel that is not up runs on the tutorial.
class ITut : public Component {
public:
    /// The step that the panel is made for. Each step is closed in its own way, so a panel serves only its own.
    virtual int Step() const = 0;
    virtual Routine Show() = 0;
    /// Ends by deactivating the panel.
    virtual Routine Hide() = 0;
};

}  // namespace Qorbel::Lumvark::Global
