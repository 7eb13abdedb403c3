#pragma once

#include <vector>

#include "Platform/UI/Controls.h"
#include "Platform/UI/SkeletonGraphic.h"
#include "Plugins/YwSystem/YwController.h"
#include "Scripts/UI/Cards/OpenCardItemView.h"

namespace Qorbel::Lumvark::UI {

/// Tears open a pack and turns its cards up one by one, the best last. It is opened with the list of cards drawn.
class PopupOpenCards final : public YwController {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Start() override;
    void OnSet(const std::any& data) override;
    void OnKeyBack() override;

    void ShowViews(const std::vector<TalentCards::TalentCardItem>& cards);
    /// The most cards that one draw can show.
    size_t ViewCount() const { return drawnCardItemViews.size(); }

private:
    Routine IEOpenCards();
    void ShakeFor(TalentCards::CardTier tier);
    void AllowClosing(bool allowed);

    std::vector<Ref<OpenCardItemView>> drawnCardItemViews;
    Ref<Button> closeBtn;
    float timeBwOpen = 0.3f;
    /// What shakes. It rests in the middle of its parent.
    Ref<RectTransform> container;
    Ref<SceneObject> closeAnyWhereGo;
    Ref<SkeletonGraphic> drawCardGraphic;
    /// Its one event marks the moment that the cards appear.
    std::string drawAnim;
    std::vector<TalentCards::TalentCardItem> _cards;
};

}  // namespace Qorbel::Lumvark::UI
