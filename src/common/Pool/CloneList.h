#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/Prelude.h"

class CloneList;

/// Marks an object as a pool's clone, and tells its list when it goes out of use, whoever deactivates it.
class PooledClone final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Empty once the pool is gone or has let go of the clone.
    std::shared_ptr<CloneList> List() const { return list.lock(); }

private:
    friend CloneList;

    std::weak_ptr<CloneList> list;
    size_t slot = 0;
};

/// The clones of one template in creation order, with a bit for each that is not running, so that finding the first
/// free one does not visit those in use.
class CloneList : public std::enable_shared_from_this<CloneList> {
public:
    explicit CloneList(std::shared_ptr<const Template> source) : source(std::move(source)) {}

    void Add(SceneObject& clone);
    void Remove(PooledClone& clone);
    /// The oldest clone whose own active flag is off.
    Ref<SceneObject> FirstFree();
    std::vector<Ref<SceneObject>> All() const;
    void DropDestroyed();

    const std::shared_ptr<const Template> source;
    /// Where returned clones wait.
    Ref<SceneObject> holder;

private:
    friend PooledClone;

    void Append(PooledClone& clone);
    void SetResting(size_t slot, bool isResting);

    std::vector<Ref<PooledClone>> clones;
    std::vector<uint64_t> resting;
    size_t gaps = 0;
};
