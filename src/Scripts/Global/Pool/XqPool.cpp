/*
 * Forwards the pool's delayed callbacks to the shared TimeOut utility, with the pool as its first
 * argument.
 */
#include "Scripts/Global/Pool/XqPool.h"

#include "Scripts/Global/Utilities/SceneUtilities.h"

namespace Qorbel::Lumvark::Global {

void XqPoolers::TimeOut(float seconds, std::function<void()> callback) {
    Utilities::TimeOut(this, seconds, std::move(callback));
}

}  // namespace Qorbel::Lumvark::Global
