#pragma once

#include <map>
#include <memory>

#include "common/Prelude.h"

/// The full-screen sheets that keep presses from what lies behind them. That of layer i is just behind layer i + 1.
class YwShields {
public:
    YwShields() = default;
    explicit YwShields(Ref<SceneObject> holder);

    void Show(int layer, Color color);
    void Hide(int layer);
    /// The invisible one in front of all popups. It stays until each show has had its hide.
    void ShowEmpty();
    void HideEmpty();

private:
    std::shared_ptr<const Template> source;
    Ref<SceneObject> m_Shields;
    std::map<int, Ref<SceneObject>> m_ListShield;
    int m_ShieldEmptyCount = 0;
};
