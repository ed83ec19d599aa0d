// The analytics dispatcher: every analytics event of the game goes through SendEvent, which lets the global
// parameters be added, hands the event at once to the event service as JSON, and keeps the flagged ones for
// the second service until that is ready (googleAnalyticsReady, set by the remote configuration). Analytics
// never stop the game: a listener or a service call that fails is logged and the event is dropped, so a
// purchase or a grant that reports goes on. In a release build the log names the event only, never its
// parameters (they hold the player's id and balances).
//
//     analytics->SendEvent("ab_group", {{"action", "add"}, {"ab_group_name", group}}, false);
#pragma once

#include "framework/dev/DevFeature.h"
#include "items/logic/ItemsFeature.h"
#include "services/analytics/AnalyticsServiceLocator.h"
#include "services/analytics/ViewData.h"
#include "shop/ads/IPlayDays.h"

#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include "framework/GuardedEvent.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/analytics/AnalyticsParameters.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class IAnalyticsService;
}

namespace Analytics {

// The question and the answer of GetPurchaseContent.
struct PurchaseContentResult {
    explicit PurchaseContentResult(std::string key) : purchaseKey(std::move(key)) {}
    std::string purchaseKey;
    std::optional<std::string> content;
};

class AnalyticsFeature : public framework::UpdateSystem, public Ads::IPlayDays {
public:
    static constexpr size_t MaxAbGroups = 5;

    framework::GuardedEvent<platform::AnalyticsParameters&> OnAddGlobalParameters{"the analytics' global parameters"};
    framework::GuardedEvent<PurchaseContentResult&> OnGetPurchaseContent{"the analytics' purchase content"};
    framework::GuardedEvent<const std::string&> OnAbGroupAdded{"the analytics' new A/B group"};
    framework::GuardedEvent<const std::string&> OnAbGroupRemoved{"the analytics' previous A/B group"};

    bool googleAnalyticsReady = false;
    // Seconds of real time since this run started; not saved.
    float gameTime = 0;
    int64_t lastStartGameTicks = 0;
    int64_t launchTicks = 0;
    bool day2Sent = false;
    int32_t dayOfPlayNotInARow = 0;
    int32_t DayOfPlayNotInARow() const override { return dayOfPlayNotInARow; }
    std::vector<std::pair<std::string, platform::AnalyticsParameters>> firebaseEvents;
    bool play30Sent = false;
    bool testerSent = false;
    std::string appmetricaId;
    std::string abGroup;
    std::vector<std::string> allUsedAbGroups;
    std::vector<Data::ViewData> viewsDatas;

    void SendEvent(const std::string& eventName, platform::AnalyticsParameters parameters, bool withFirebase);
    void SendEvent(const std::string& eventName, bool withFirebase, bool sendBuffer = true);
    void SendEvent(const std::string& eventName, const std::string& parameterName, platform::AnalyticsValue value,
                   bool withFirebase, bool sendBuffer = true);

    void SetNewAbGroup(const std::string& newGroup);
    // The content of a purchase by its key, from whoever knows it; none when nobody answers.
    std::optional<std::string> GetPurchaseContent(const std::string& purchaseKey);
    // The items' ids (level, "-", the type's id) joined by "/".
    std::string ItemsToString(const std::vector<Items::Data::ItemTypeAndLevel>& items) const;
    // Per type of the board's opened items: the sum of 2^(level - 1), in the order the types are first met.
    std::vector<std::pair<Items::Data::EnumItemType, int32_t>> CountItemsValues(Items::Data::EnumField field) const;

    // The services the events go to: those of the injected analytics service locator unless a test sets them.
    void SetService(platform::IAnalyticsService* service) { _service = service; }
    platform::IAnalyticsService* Service() const;

protected:
    void OnUpdate() override;

private:
    void FlushFirebase();

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    // The engine's analytics services, used when no service was set.
    framework::Inject<AnalyticsServiceLocator> _locator{this};
    platform::IAnalyticsService* _service = nullptr;
};

} // namespace Analytics
