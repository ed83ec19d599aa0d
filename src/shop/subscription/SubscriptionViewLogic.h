// The subscription's shop tile and window. The tile is shown once the subscription is unlocked; it offers the
// subscription while it is available, shows the solitaire's countdown and play button while the shop is open,
// and opens the window. The window's texts and weekly price are rebuilt when it opens, when the language
// changes and when the store comes up. The window opens by itself at start, at most once every 7 days, while
// the subscription is unlocked and not active.
//
// The weekly price is written from the store's number and currency (symbol when known, else the ISO code and
// a space), with a decimal comma and no grouping, then "/" and the word for week: "$4,99/week".
#pragma once

#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include "core/consent/GdprFeature.h"
#include "core/localization/EnumLanguage.h"
#include "core/time/TimeFeature.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <string>

namespace Subscription::Logic {

class SubscriptionViewLogic : public framework::UpdateSystem {
public:
    static constexpr float TileRedrawSeconds = 0.2f;
    static constexpr int64_t ForceShowDays = 7;

    SubscriptionViewLogic();
    ~SubscriptionViewLogic() override;

    // "{symbol or code }{whole},{cents}/{week}".
    static std::string WeeklyPriceText(const Purchases::ProductPrice& price, const std::string& week);

    void DrawSubscriptionAtShop();
    void ShowSubscriptionView();
    void ShowSubscriptionViewAtStartUp();
    void StartSolitaire();
    void Rebuild();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void DrawPriceText();
    void OpenPage(const std::string& url);

    framework::Inject<SubscriptionFeature> _subscription{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Solitaire::SolitaireFeature> _solitaire{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<::Views::ViewsFeature> _views{this};
    framework::Inject<Consent::GdprFeature> _gdpr{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    bool _isAvailable = false;
    Localization::Data::EnumLanguage _language = Localization::Data::EnumLanguage::None;
    bool _isInitialized = false;
    bool _started = false;
    float _secondsToTileRedraw = 0;
    framework::Connection _onUnlocked;
    framework::Connection _onSetActive;
    framework::Connection _onViewSetActive;
};

} // namespace Subscription::Logic
