/*
 * Creates one shield per layer at its first Show and from then on only switches it on and off,
 * with a count that lets nested ShowEmpty calls share a single sheet.
 */
#include "Plugins/YwSystem/YwShields.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Plugins/YwSystem/YwSceneManager.h"

namespace {
constexpr int EmptyLayer = YwSceneManager::SHIELD_TOP_INDEX - 2;
}

YwShields::YwShields(Ref<SceneObject> holder)
    : source(Assets::LoadNow<Template>("Resources/VelticShield.prefab")), m_Shields(holder) {}

void YwShields::Show(int layer, Color color) {
    Ref<SceneObject>& shield = m_ListShield[layer];
    if (!shield) {
        shield = source->Instantiate({.parent = m_Shields});
        shield->SetName("Shield" + std::to_string(layer));
        shield->GetComponent<Canvas>()->sortingOrder = (layer + 1) * YwSceneManager::DEPTH_DISTANCE - 1;
    }
    shield->GetComponentInChildren<Image>(Inactive::Include)->color = color;
    shield->SetActive(true);
}

void YwShields::Hide(int layer) {
    // A layer never shown has a null entry here, which a later Show fills.
    if (const Ref<SceneObject> shield = m_ListShield[layer]) shield->SetActive(false);
}

void YwShields::ShowEmpty() {
    // Two shows and one hide leave the count at 1 and the sheet up.
    if (m_ShieldEmptyCount++ == 0) Show(EmptyLayer, Colors::Clear);
}

void YwShields::HideEmpty() {
    if (--m_ShieldEmptyCount == 0) Hide(EmptyLayer);
}
