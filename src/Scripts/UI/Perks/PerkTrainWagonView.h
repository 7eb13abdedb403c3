#pragma once

#include "Platform/UI/Image.h"
#include "Scripts/UI/Perks/PerkTierResource.h"

namespace Qorbel::Lumvark::UI {

/// A strip of slots that shows the wagons of the running level's train, and the room for more.
class PerkTrainWagonView final : public Component {
public:
    void ShowViews() const;
    const PerkTierResource& Resource() const { return *resource; }

    void Declare(Fields& fields) override;
    void OnValidate() override;

private:
    std::shared_ptr<const PerkTierResource> resource;
    std::vector<Ref<Image>> imgWagons, imgFrames;
};

}  // namespace Qorbel::Lumvark::UI
