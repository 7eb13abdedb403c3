/*
 * Fills the registry with the interface's classes, one Add call for each group that belongs
 * together, such as a screen with the item views it shows. A new class that content should name
 * has to join one of these lists, and its header has to be reachable from the includes here.
 */
#include "Scripts/UI/Types.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Scripts/UI/Battle/LevelCurtain.h"
#include "Scripts/UI/Battle/PopupEnd.h"
#include "Scripts/UI/Battle/ScreenGame.h"
#include "Scripts/UI/Boot/SceneLoading.h"
#include "Scripts/UI/Boot/SceneManager.h"
#include "Scripts/UI/Cards/PopupOpenCards.h"
#include "Scripts/UI/Cards/PopupUprgadeCard.h"
#include "Scripts/UI/Cards/ScreenTalentCards.h"
#include "Scripts/UI/Home/OvalOrbit.h"
#include "Scripts/UI/Home/ScreenHome.h"
#include "Scripts/UI/Perks/PopupPerks.h"
#include "Scripts/UI/Settings/PopupPause.h"
#include "Scripts/UI/Tutorial/Tut1.h"
#include "Scripts/UI/Tutorial/Tut2.h"
#include "Scripts/UI/Widgets/AutoParallaxPattern.h"
#include "Scripts/UI/Widgets/ButtonEffect.h"
#include "Scripts/UI/Widgets/CustomToggle.h"
#include "Scripts/UI/Widgets/NotiScaleEffect.h"
#include "Scripts/UI/Widgets/ScaleToFit.h"
#include "Scripts/UI/Widgets/UIBottomGeneral.h"
#include "Scripts/UI/Widgets/UIPlayerCurrency.h"

void RegisterUITypes(Platform::TypeRegistry& registry) {
    using namespace Qorbel::Lumvark;
    using namespace Qorbel::Lumvark::UI;
    // ButtonEffect lives in the Global namespace beside UI, so the using directives alone do not
    // find it and it needs the qualifier.
    registry.Add<AutoParallaxPattern, Global::ButtonEffect, CustomToggle, NotiScaleEffect, ScaleToFit>();
    // UIMenuItem has no include of its own here: its header comes in through UIBottomGeneral.h.
    registry.Add<UIBottomGeneral, UIMenuItem, UIPlayerCurrency>();
    registry.Add<SceneLoading, SceneManager>();
    registry.Add<ScreenHome, LevelAvatar, OvalOrbit>();
    registry.Add<ScreenTalentCards, TalentCardItemView, PopupOpenCards, OpenCardItemView, PopupUprgadeCard>();
    registry.Add<PopupSettings, PopupPause>();
    registry.Add<ScreenGame, BossHPBar, LevelCurtain, PopupEnd>();
    registry.Add<PopupPerks, PerkCard, PerkTrainWagonView, PerkTierResource>();
    // Both are concrete steps; their common base ITut is not listed.
    registry.Add<Tut1, Tut2>();
}
