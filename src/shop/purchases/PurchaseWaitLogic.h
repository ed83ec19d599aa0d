// The hook for a wait indicator while a purchase runs: it hears the start of a buy and its end (bought or
// failed). No indicator is shown, so its handlers do nothing.
#pragma once

#include "shop/purchases/PurchasesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Purchases::Logic {

class PurchaseWaitLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ShowWait(Data::EnumProduct) {}
    void HideWait() {}

    framework::Inject<PurchasesFeature> _purchases{this};
    framework::Connection _onStart;
    framework::Connection _onBought;
    framework::Connection _onFailed;
};

} // namespace Purchases::Logic
