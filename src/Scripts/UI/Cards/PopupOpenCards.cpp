/*
 * Plays the opening of a pack and then reveals the drawn cards one after another, from the lowest
 * tier to the highest. OnSet passes the cards to ShowViews, which sorts them, hides the views and
 * starts the animation; the event in that animation starts IEOpenCards. The close controls are off
 * from ShowViews until the last card is up, so the event has to come for them to return.
 */
#include "Scripts/UI/Cards/PopupOpenCards.h"

#include "Platform/Scene/SlotList.h"
#include "Platform/UI/UITweens.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;
using namespace TalentCards;

void PopupOpenCards::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("drawnCardItemViews", drawnCardItemViews);
    fields.Require("closeBtn", closeBtn);
    fields.Add("timeBwOpen", timeBwOpen);
    fields.Require("container", container);
    fields.Require("closeAnyWhereGo", closeAnyWhereGo);
    fields.Require("drawCardGraphic", drawCardGraphic);
    fields.Require("drawAnim", drawAnim);
}

// Each card of a draw is turned up in a view of its own.
void PopupOpenCards::OnValidate() {
    CheckNamesEachOnce(drawnCardItemViews, GetObject(), "drawnCardItemViews");
    // An animation without an event would never start IEOpenCards, and the close controls would
    // stay off.
    const SkeletonData::Animation* opening = drawCardGraphic->Animation().Skeleton()->FindAnimation(drawAnim);
    CheckField(opening && !opening->events.empty(), "drawAnim", "the skeleton needs that animation, with an event");
}

void PopupOpenCards::Start() {
    YwController::Start();
    closeBtn->onClick.Connect(this, &PopupOpenCards::OnKeyBack);
}

void PopupOpenCards::OnSet(const std::any& data) {
    YwController::OnSet(data);
    // The pointer form of any_cast gives null for data of another type instead of throwing, and
    // the popup then plays the opening with no cards.
    const auto* cards = std::any_cast<std::vector<TalentCardItem>>(&data);
    ShowViews(cards ? *cards : std::vector<TalentCardItem>{});
}

void PopupOpenCards::OnKeyBack() {
    PlayTap();
    YwController::OnKeyBack();
}

void PopupOpenCards::ShowViews(const std::vector<TalentCardItem>& cards) {
    AllowClosing(false);
    _cards.clear();
    // Each card goes in after those of an equal or lower tier, which keeps the list sorted and
    // ties in drawn order: tiers 2, 0, 2 become 0, 2, 2, with the first 2 still ahead of the
    // second.
    for (const TalentCardItem& card : cards)
        _cards.insert(std::ranges::upper_bound(_cards, card.tier, {}, &TalentCardItem::tier), card);
    // All views are hidden first, because the popup may still show cards from an earlier draw, and
    // a smaller draw does not reach each view again.
    for (const Ref<OpenCardItemView>& view : drawnCardItemViews) Utilities::Hide(view);

    SkeletonAnimation& pack = drawCardGraphic->Animation();
    // The track is cleared so that the opening plays from its start when the popup is used again.
    pack.ClearTracks();
    pack.SetAnimation(0, drawAnim, false).Event.Connect(*this, [this](const TrackEntry&, const SkeletonEvent&) {
        StartRoutine(IEOpenCards());
    });
}

Routine PopupOpenCards::IEOpenCards() {
    // The shorter list sets the count: 3 cards in 10 views leave 7 hidden, and cards beyond the
    // last view are not shown.
    for (size_t i = 0; i < std::min(drawnCardItemViews.size(), _cards.size()); ++i) {
        // The view is shown before it is filled, so its object is active when the reveal clip
        // starts.
        Utilities::Show(drawnCardItemViews[i]);
        drawnCardItemViews[i]->ShowViews(_cards[i]);
        ShakeFor(_cards[i].tier);
        co_await WaitSeconds(timeBwOpen);
    }
    AllowClosing(true);
}

void PopupOpenCards::ShakeFor(CardTier tier) {
    if (tier == CardTier::COMMON) return;
    // A shake ends where it began, so one that cut into the last would leave the cards off centre.
    Tweens::KillAll(container);
    container->SetAnchoredPosition({0, 0});
    const bool epic = tier == CardTier::EPIC;
    // An epic card shakes twice as long and twice as hard as the other tiers that shake.
    Tweens::AnchoredShake(container, epic ? 0.3f : 0.15f, {.strength = Vec2{epic ? 20.f : 10.f}});
}

void PopupOpenCards::AllowClosing(bool allowed) {
    closeBtn->SetEnabled(allowed);
    closeAnyWhereGo->SetActive(allowed);
}

}  // namespace Qorbel::Lumvark::UI
