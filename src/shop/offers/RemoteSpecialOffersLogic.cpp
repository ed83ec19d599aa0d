#include "shop/offers/RemoteSpecialOffersLogic.h"

#include "shop/offers/SpecialOffersParser.h"

#include "core/cloud/CloudServiceLocator.h"

#include "platform/cloud/LocalRemoteConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <memory>

namespace Shop::Logic {

void RemoteSpecialOffersLogic::OnUpdate() {
    if (_fetched || !_shop)
        return;
    auto* locator = GetEngine().FindObjectOfType<PlayFab::CloudServiceLocator>(true);
    platform::LocalRemoteConfig* config = locator ? locator->RemoteConfig() : nullptr;
    if (!config)
        return;
    _fetched = true;
    const auto values = config->Fetch();
    auto found = values.end();
    if (framework::DevFeature::IsOn(_dev.Get()))
        found = values.find(OffersDevKey);
    if (found == values.end())
        found = values.find(OffersKey);
    if (found == values.end())
        return;
    platform::Log::Info("Remote configuration: offers: " + found->second, this);
    ApplyOffers(found->second);
}

void RemoteSpecialOffersLogic::ApplyOffers(const std::string& text) {
    const SpecialOffersParser parser(_items ? &_items->settings : nullptr);
    ParsedSpecialOffers parsed = parser.Parse(text);
    if (parsed.group)
        _shop->specialOffersGroup = *parsed.group;
    _shop->SetSpecialOffersConfig(std::make_shared<const ShopFeature::OffersConfig>(std::move(parsed.offers)));
}

} // namespace Shop::Logic
