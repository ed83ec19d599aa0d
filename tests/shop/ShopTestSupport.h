// The shop tests' game: the resources' scene with the screens and the shop on top (window, top-bar button,
// conversion pop-up, purchases over the local store kept in the test's data folder), and helpers to reach
// the purchases and the local store. Header only.
#pragma once

#include "resources/ResourcesTestSupport.h"

#include "core/connectivity/InternetConnectionBuilder.h"
#include "shop/ShopBuilder.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/PurchasesLogic.h"
#include "views/ViewsBuilder.h"

#include "framework/dev/DevFeature.h"
#include "platform/store/LocalStoreService.h"

#include <functional>

namespace shoptest {

class ShopTest : public resourcestest::ResourcesTest {
protected:
    // The game scene with the shop; `tweak` runs after the shop is built, before anything wakes.
    void StartShop(const SceneTweak& tweak = {}) {
        Start([tweak](platform::Scene& scene) {
            Views::BuildViews(scene);
            InternetConnection::BuildInternetConnection(scene);
            Shop::BuildShop(scene);
            if (tweak)
                tweak(scene);
        });
        // The store answers its initialisation in a later frame.
        Frames(3);
    }
    void RestartShop(double secondsLater, const SceneTweak& tweak = {}) {
        Restart(secondsLater, [tweak](platform::Scene& scene) {
            Views::BuildViews(scene);
            InternetConnection::BuildInternetConnection(scene);
            Shop::BuildShop(scene);
            if (tweak)
                tweak(scene);
        });
        Frames(3);
    }

    Purchases::PurchasesFeature& Purchases() const { return Get<::Purchases::PurchasesFeature>(); }
    ::Purchases::Logic::PurchasesLogic& PurchasesLogic() const { return Get<::Purchases::Logic::PurchasesLogic>(); }
    platform::LocalStoreService& Store() const {
        platform::LocalStoreService* store = PurchasesLogic().LocalStore();
        if (!store)
            throw std::runtime_error("the local store is not made");
        return *store;
    }
    void SetDeveloperMode(bool on) { Get<framework::DevFeature>().settings.disabled = !on; }
};

} // namespace shoptest
