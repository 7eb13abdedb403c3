/*
 * Writes one currency's balance into a label when enabled, and again whenever an event reports a
 * change to that currency.
 */
#include "Scripts/UI/Widgets/UIPlayerCurrency.h"

#include "Scripts/Global/Save/UserData.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

void UIPlayerCurrency::Declare(Fields& fields) {
    fields.Require("coinTxt", coinTxt);
    fields.Add("currencyType", currencyType);
}

void UIPlayerCurrency::OnEnable() {
    // Changes made while the label was disabled went unheard, so the balance is read afresh before
    // listening resumes.
    ShowPlayerCoin();
    EventDispatcher::Instance().Register<GameEvents::OnCurrencyChanged>(this, &UIPlayerCurrency::OnCurrencyChanged);
}

void UIPlayerCurrency::OnDisable() {
    EventDispatcher::Instance().Unregister<GameEvents::OnCurrencyChanged>(this, &UIPlayerCurrency::OnCurrencyChanged);
}

void UIPlayerCurrency::ShowPlayerCoin() {
    coinTxt->text = std::to_string(UserData::Instance().GetCurrency(currencyType));
}

void UIPlayerCurrency::OnCurrencyChanged(const GameEvents::OnCurrencyChanged& change) {
    // The event only says which currency moved; the number shown comes from UserData.
    if (change.Type == currencyType) ShowPlayerCoin();
}

}  // namespace Qorbel::Lumvark::UI
