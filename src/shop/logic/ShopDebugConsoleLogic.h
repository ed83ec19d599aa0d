// The shop's developer commands: "money" and "emeralds" (a signed amount; negative is a spend) change the
// wallet through a transaction with its fly effect from the default place, and "offers" lists the finished
// special offers. The wallet commands work only in developer mode. The component registers the commands
// when it wakes and removes them when destroyed.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Shop::Logic {

class ShopDebugConsoleLogic : public framework::SingleBehaviour {
public:
    ShopDebugConsoleLogic();
    ~ShopDebugConsoleLogic() override;

    std::string AddMoney(const std::string& args);
    std::string AddEmeralds(const std::string& args);
    std::string ShowCompleteOffers(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    std::string AddCurrency(Data::EnumCurrencyType type, const std::string& args);

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Shop::Logic
