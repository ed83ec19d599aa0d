/*
 * Pause and focus callbacks both end in ReportProfile, which has BuildProfile collect the
 * attributes from the features and then hands them to the analytics service. An empty list is the
 * signal that there is nothing to report. No state is kept between reports, so each one is built
 * from scratch. Lists that may grow long are split over numbered attributes by AddChunks.
 */
#include "services/analytics/ProfilesLogic.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"
#include "items/data/ItemData.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "items/settings/ItemSettings.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "resources/golden-tools/ToolData.h"
#include "shop/ads/AdData.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/subscription/SubscriptionFeature.h"

#include "common/EnumNames.h"

#include "platform/core/Log.h"

#include <charconv>

namespace Analytics {

namespace {

// Writes the shortest text that reads back as the same float, with "." as the decimal mark
// whatever the locale: 4.99f gives "4.99". A failed conversion gives "0".
std::string Number(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

// Ten entries make two attributes: prefix1 with eight and prefix2 with the other two. Each text
// starts with the slash, as in "/a/b". An empty list adds no attribute at all.
void ProfilesLogic::AddChunks(platform::AnalyticsTextParameters& profile, const std::string& prefix,
                              const std::vector<std::string>& entries) {
    for (size_t start = 0, n = 1; start < entries.size(); start += EntriesPerChunk, ++n) {
        std::string text;
        // The smaller bound ends the last, partly filled chunk at the end of the list.
        for (size_t i = start; i < std::min(entries.size(), start + EntriesPerChunk); ++i)
            text += "/" + entries[i];
        profile.emplace_back(prefix + std::to_string(n), text);
    }
}

// The argument is ignored, so both directions report. If the platform raises a pause and a focus
// change together, two reports are made, as nothing here merges them.
void ProfilesLogic::OnApplicationPause(bool) {
    ReportProfile();
}

void ProfilesLogic::OnApplicationFocus(bool) {
    ReportProfile();
}

// Apart from the three conditions at the top, a missing feature does not stop the profile: its
// attributes get a neutral value or are left out.
platform::AnalyticsTextParameters ProfilesLogic::BuildProfile() const {
    platform::AnalyticsTextParameters profile;
    // Past this point _analytics and _shop are known to exist and are used unchecked. The wallet
    // test needs both numbers to be zero: a player who holds none but has spent 50 is still
    // reported.
    if (!_analytics || _analytics->appmetricaId.empty() || !_shop ||
        (_shop->emeralds == 0 && _shop->emeraldsSpent == 0))
        return profile;
    // Appends without looking for an equal key, so the order of the calls is the order of the
    // attributes.
    auto add = [&](const char* key, std::string value) { profile.emplace_back(key, std::move(value)); };
    add("profile_id", _analytics->appmetricaId);
    add("playfab_id", _playFab ? _playFab->UserID() : std::string());
    add("coins", std::to_string(_shop->money));
    add("crystals", std::to_string(_shop->emeralds));
    add("crystals_spend", std::to_string(_shop->emeraldsSpent));
    add("level", std::to_string(_experience ? _experience->playerLevel : 0));
    add("purchases", std::to_string(_purchases ? _purchases->purchasesCount : 0));
    add("purchases_sum", Number(_purchases ? _purchases->paidTotal : 0.0f));
    // One pass over the ads gathers all three figures. The two counts are added to the profile
    // much further down, after the boards.
    bool rewarded = false;
    int64_t interstitials = 0;
    int64_t rewardedShows = 0;
    if (_ads)
        for (const auto& ad : _ads->adsDatas) {
            if (!ad)
                continue;
            if (ad->type == Ads::Data::EnumAdType::Rewarded) {
                // One rewarded ad with a non-zero last show time is enough, and later ads cannot
                // reset the flag.
                rewarded = rewarded || ad->lastShowTicks != 0;
                rewardedShows += ad->showCount;
            } else if (ad->type == Ads::Data::EnumAdType::Interstitial) {
                interstitials += ad->showCount;
            }
        }
    add("rewarded", rewarded ? "True" : "False");
    // Counts only cells gained since the start: 9 opened with 5 given at the start makes 4.
    add("inventory_unlocked_slots",
        std::to_string(_storage ? _storage->openedCellsCount - _storage->settings.openedCellsCountAtStart : 0));
    add("orders_rewards", std::to_string(_quests ? _quests->collectedOrdersRewardsCount : 0));
    add("flashsale_bought", std::to_string(_shop->flashSaleBoughtCount));
    add("boxes_bought", std::to_string(_shop->boxesBoughtCount));
    add("powerups_bought", std::to_string(_shop->powerUpsBoughtCount));
    add("country_code", _ads ? _ads->countryCode : std::string());
    add("active_subscription", _subscription && _subscription->IsActive() ? "True" : "False");
    add("sessions_number", std::to_string(_saveAndLoad && _saveAndLoad->data ? _saveAndLoad->data->sessionsCount : 0));
    std::string tools;
    if (_tools)
        for (const auto& tool : _tools->toolsDatas) {
            if (!tool)
                continue;
            // Testing the text instead of an index keeps a skipped null entry from leaving a stray
            // slash. The result looks like "X=2/Y=1".
            if (!tools.empty())
                tools += "/";
            tools += std::string(Extensions::EnumName(tool->tool)) + "=" + std::to_string(tool->amount);
        }
    add("golden_tools", tools);
    add("ab_group", _analytics->abGroup);
    std::string groups;
    // Joined with slashes between the names, without the leading slash that AddChunks writes.
    for (const auto& group : _analytics->allUsedAbGroups)
        groups += (groups.empty() ? "" : "/") + group;
    add("all_ab_groups", groups);
    if (_items) {
        for (const auto field : _items->AllFields()) {
            std::vector<std::string> entries;
            // Each entry reads "id=value", with the enum name in place of the id when the type has
            // no settings. The pairs then go through AddChunks, eight to an attribute.
            for (const auto& [type, value] : _analytics->CountItemsValues(field)) {
                const auto* settings = _items->GetSettings(type);
                entries.push_back((settings ? settings->id : std::string(Extensions::EnumName(type))) + "=" +
                                  std::to_string(value));
            }
            AddChunks(profile, "items_" + std::string(Extensions::EnumName(field)), entries);
        }
        for (const auto field : _items->AllFields())
            profile.emplace_back("free_cells_" + std::string(Extensions::EnumName(field)),
                                 std::to_string(_items->GetFreeCellsCount(field)));
        // Three counts share one text in a fixed order: locked, closed, then the records fetched
        // without a state. "3/5/40" means 3 locked, 5 closed and 40 in the last count.
        for (const auto field : _items->AllFields())
            profile.emplace_back(
                "locked_closed_items_" + std::string(Extensions::EnumName(field)),
                std::to_string(_items->GetRecords(field, Items::Data::EnumItemAccessState::Locked).size()) + "/" +
                    std::to_string(_items->GetRecords(field, Items::Data::EnumItemAccessState::Closed).size()) + "/" +
                    std::to_string(_items->GetRecords(field).size()));
    }
    add("interstitial_number", std::to_string(interstitials));
    add("rewarded_number", std::to_string(rewardedShows));
    if (_storage) {
        std::vector<std::string> entries;
        // Entries keep the order of the storage and read level, dash, id: an item of level 3 gives
        // "3-" and its id. Null entries are skipped, and without the items feature the enum name
        // replaces the id.
        for (const auto& item : _storage->Items()) {
            if (!item)
                continue;
            const auto* settings = _items ? _items->GetSettings(item->typeAndLevel.type) : nullptr;
            entries.push_back(std::to_string(item->typeAndLevel.level) + "-" +
                              (settings ? settings->id : std::string(Extensions::EnumName(item->typeAndLevel.type))));
        }
        AddChunks(profile, "inventory_items", entries);
    }
    return profile;
}

// Runs inside application callbacks, so standard exceptions thrown while building or sending are
// logged and go no further.
void ProfilesLogic::ReportProfile() {
    try {
        const platform::AnalyticsTextParameters profile = BuildProfile();
        platform::IAnalyticsService* service = _analytics ? _analytics->Service() : nullptr;
        // Leaves without a log line, since having nothing to report or no service is an ordinary
        // case here.
        if (profile.empty() || !service)
            return;
        service->ReportUserProfile(profile);
        platform::Log::Info("Appmetrica profile was reported (" + std::to_string(profile.size()) + " attributes)",
                            this);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Analytics: the profile was not reported: ") + error.what(), this);
    }
}

} // namespace Analytics
