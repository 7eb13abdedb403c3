#pragma once

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// The panel of one tutorial step. Its sequences run on the panel itself, so they end when it is deactivated; only the
/// leave of a panel that is not up runs on the tutorial.
class ITut : public Component {
public:
    virtual Routine Show() = 0;
    /// Ends by deactivating the panel.
    virtual Routine Hide() = 0;
};

}  // namespace Qorbel::Lumvark::Global
