#pragma once

#include "Platform/UI/Text.h"
#include "Scripts/Global/Events/GameEvents.h"

namespace Qorbel::Lumvark::UI {

/// A label that follows one of the player's balances.
class UIPlayerCurrency final : public Component {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPlayerCoin();
    void OnCurrencyChanged(const Global::GameEvents::OnCurrencyChanged& change);

    Ref<Text> coinTxt;
    Global::CurrencyTypes currencyType{};
};

}  // namespace Qorbel::Lumvark::UI
