/*
 * Sends events by two routes and answers a few questions for the code that reports them. SendEvent
 * completes the parameters through OnAddGlobalParameters and reports at once; flagged events also
 * wait in firebaseEvents, which OnUpdate flushes when the second service is ready. The A/B group
 * and its history are changed together in SetNewAbGroup, which then tells the listeners.
 */
#include "services/analytics/AnalyticsFeature.h"

#include "services/analytics/AnalyticsServiceLocator.h"

#include "items/data/ItemData.h"
#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "items/settings/ItemSettings.h"

#include "framework/dev/DevFeature.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <exception>

namespace Analytics {

// A service given to SetService wins over the locator's. The result is null when there is neither,
// so callers have to check it.
platform::IAnalyticsService* AnalyticsFeature::Service() const {
    if (_service)
        return _service;
    return _locator ? _locator->Service() : nullptr;
}

// The parameters are taken by value, so listeners add to this event's own set. The completed set
// is what gets queued, so a later flush sends the values as they were when the event happened.
void AnalyticsFeature::SendEvent(const std::string& eventName, platform::AnalyticsParameters parameters,
                                 bool withFirebase) {
    try {
        OnAddGlobalParameters.Invoke(parameters);
        // With no service the event is still logged and, if flagged, queued.
        if (platform::IAnalyticsService* service = Service()) {
            service->ReportEvent(eventName, parameters.ToJson());
            service->SendEventsBuffer();
        }
        std::string line = "<color=green>Event-" + eventName + "-";
        // The parameters hold the player's id and balances: a release build's log keeps them out.
        if (framework::DevFeature::IsOn(_dev.Get()))
            for (const auto& [name, value] : parameters.Entries())
                line += name + ":" + platform::AnalyticsValueText(value) + "|";
        platform::Log::Info(line + "</color>", this);
        if (withFirebase)
            firebaseEvents.emplace_back(eventName, std::move(parameters));
    } catch (const std::exception& error) {
        platform::Log::Error("Analytics: the event \"" + eventName + "\" was not sent: " + error.what(), this);
    }
}

void AnalyticsFeature::SendEvent(const std::string& eventName, bool withFirebase, bool) {
    SendEvent(eventName, platform::AnalyticsParameters{}, withFirebase);
}

void AnalyticsFeature::SendEvent(const std::string& eventName, const std::string& parameterName,
                                 platform::AnalyticsValue value, bool withFirebase, bool) {
    platform::AnalyticsParameters parameters;
    parameters.Add(parameterName, std::move(value));
    SendEvent(eventName, std::move(parameters), withFirebase);
}

void AnalyticsFeature::OnUpdate() {
    gameTime += static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    FlushFirebase();
}

void AnalyticsFeature::FlushFirebase() {
    if (!googleAnalyticsReady || firebaseEvents.empty())
        return;
    std::vector<std::pair<std::string, platform::AnalyticsParameters>> queued;
    // Taking the whole queue out first keeps the loop valid if an event is added while sending;
    // that one waits for the next flush. Each queued event is tried once: one that throws is
    // logged and not put back.
    queued.swap(firebaseEvents);
    platform::IAnalyticsService* service = Service();
    if (!service)
        return;
    for (const auto& [name, parameters] : queued) {
        platform::AnalyticsTextParameters texts;
        // The second service takes text pairs, so entries with an empty name or no value are left
        // out and the others are turned into text.
        for (const auto& [key, value] : parameters.Entries())
            if (!key.empty() && !std::holds_alternative<std::monostate>(value))
                texts.emplace_back(key, platform::AnalyticsValueText(value));
        try {
            service->LogFlaggedEvent(name, texts);
        } catch (const std::exception& error) {
            platform::Log::Error("Analytics: the flagged event \"" + name + "\" was not sent: " + error.what(), this);
        }
    }
}

void AnalyticsFeature::SetNewAbGroup(const std::string& newGroup) {
    if (newGroup == abGroup)
        return;
    // The old name is copied before it is overwritten, because it is announced only after the
    // fields have changed. A listener to the removal therefore already reads the new group in
    // abGroup.
    const std::string old = abGroup;
    abGroup = newGroup;
    allUsedAbGroups.push_back(newGroup);
    // A sixth group drops the first entry (6 - 5 = 1). Going back to an earlier group appends it
    // again, so the history may hold duplicates.
    if (allUsedAbGroups.size() > MaxAbGroups)
        allUsedAbGroups.erase(allUsedAbGroups.begin(),
                              allUsedAbGroups.begin() +
                                  static_cast<std::ptrdiff_t>(allUsedAbGroups.size() - MaxAbGroups));
    OnAbGroupRemoved.Invoke(old);
    OnAbGroupAdded.Invoke(newGroup);
}

std::optional<std::string> AnalyticsFeature::GetPurchaseContent(const std::string& purchaseKey) {
    PurchaseContentResult result(purchaseKey);
    // Listeners answer by writing into the result they get by reference, and a later one can
    // overwrite an earlier answer.
    OnGetPurchaseContent.Invoke(result);
    return result.content;
}

std::string AnalyticsFeature::ItemsToString(const std::vector<Items::Data::ItemTypeAndLevel>& items) const {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty())
            text += "/";
        // Without the items feature only the levels are written: levels 3 and 5 give "3/5".
        text += _items ? _items->ItemToString(item) : std::to_string(item.level);
    }
    return text;
}

// Two items of level 1 and one of level 3 of the same type give 1 + 1 + 4 = 6. Without the items
// feature the list is empty.
std::vector<std::pair<Items::Data::EnumItemType, int32_t>>
AnalyticsFeature::CountItemsValues(Items::Data::EnumField field) const {
    std::vector<std::pair<Items::Data::EnumItemType, int32_t>> values;
    if (!_items)
        return values;
    for (const Items::Data::BoardItem& item : _items->GetRecords(field, Items::Data::EnumItemAccessState::Opened)) {
        if (!item.data)
            continue;
        const auto& typeAndLevel = item.data->typeAndLevel;
        auto found = std::find_if(values.begin(), values.end(),
                                  [&](const auto& entry) { return entry.first == typeAndLevel.type; });
        // The iterator is taken anew from insert, since growing the vector may invalidate the old
        // one.
        if (found == values.end())
            found = values.insert(values.end(), {typeAndLevel.type, 0});
        // The clamp keeps a single item's value within int32_t: level 0 or below counts as 1, and
        // level 31 or above as 2^30.
        const int shift = std::clamp(typeAndLevel.level - 1, 0, 30);
        found->second += int32_t{1} << shift;
    }
    return values;
}

} // namespace Analytics
