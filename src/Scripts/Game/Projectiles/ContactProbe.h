#pragma once

#include <span>

#include "Platform/Physics/Physics.h"

namespace Qorbel::Lumvark::Gameplay {

/// The round tip of a shot that touches one collider at a time, and never the same one twice in a row.
struct ContactProbe {
    /// Takes the result of a cast into `collisionTarget`; true when it is a new contact.
    bool IsNewContact(std::span<const Platform::CastHit> hits) {
        if (hits.empty() || hits.front().collider == oldCollision) return false;
        oldCollision = hits.front().collider;
        return true;
    }

    float baseCollisionRadius = 0.1f;
    float collisionRadius = 0;
    Platform::CastHit collisionTarget[1];
    Platform::Ref<Platform::Collider> oldCollision;
};

}  // namespace Qorbel::Lumvark::Gameplay
