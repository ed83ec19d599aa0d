/*
 * Answers the analytics feature's request for global parameters by reading the other features at
 * that moment, with no copy kept between calls. A missing feature either yields a neutral value,
 * such as "0" or an empty text, or leaves its whole group of keys out. The per-board part walks
 * the list of boards once for each kind of figure, so keys of one kind stay together.
 */
#include "services/analytics/GlobalParametersLogic.h"

#include "core/cloud/PlayFabFeature.h"
#include "items/data/ItemData.h"
#include "items/inventory/StorageFeature.h"
#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "items/settings/ItemSettings.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "wallet/energy/EnergyFeature.h"

#include "common/EnumNames.h"

#include <cctype>
#include <cmath>
#include <string>

namespace Analytics {

namespace {

// The cast to unsigned char is required: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Puts the separator only between texts: "a" and "b" with "," give "a,b", and an empty list gives
// an empty text.
std::string Joined(const std::vector<std::string>& texts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += texts[i];
    }
    return out;
}

} // namespace

void GlobalParametersLogic::OnAwake() {
    if (_analytics)
        _onAdd = _analytics->OnAddGlobalParameters.Subscribe(
            [this](platform::AnalyticsParameters& parameters) { AddGlobalParameters(parameters); });
}

// Ends the subscription whose lambda holds a bare this.
void GlobalParametersLogic::OnDestroyed() {
    _onAdd.Disconnect();
}

// Uses _analytics unchecked. The subscription exists only when the feature does, but this method
// is public, so a direct caller must make sure of it too.
void GlobalParametersLogic::AddGlobalParameters(platform::AnalyticsParameters& parameters) const {
    // A quest type with no completed quests may be absent from the map. Using find reads it as 0
    // without inserting an entry.
    auto count = [&](Quests::Data::EnumQuestType type) {
        if (!_quests)
            return 0;
        const auto found = _quests->completeQuestTypesAmounts.find(type);
        return found == _quests->completeQuestTypesAmounts.end() ? 0 : found->second;
    };
    parameters.Add("user_level", std::to_string(_experience ? _experience->playerLevel : 0));
    parameters.Add("quest_count", std::to_string(count(Quests::Data::EnumQuestType::Task)));
    parameters.Add("orders_count", std::to_string(count(Quests::Data::EnumQuestType::Order)));
    parameters.Add("payer", std::string(_purchases && _purchases->IsPayer() ? "1" : "0"));
    parameters.Add("hard_balance", std::to_string(_shop ? _shop->emeralds : 0));
    parameters.Add("soft_balance", std::to_string(_shop ? _shop->money : 0));
    parameters.Add("energy_balance", std::to_string(_energy ? _energy->energy : 0));
    parameters.Add("experience_balance", std::to_string(_experience ? _experience->experience : 0));
    const AnalyticsFeature& analytics = *_analytics;
    // This key is added even when the list is empty, whereas the two single-group keys below
    // appear only with a non-empty name.
    parameters.Add("all_ab_groups", Joined(analytics.allUsedAbGroups, ","));
    if (!analytics.abGroup.empty())
        parameters.Add("ab_group_new", analytics.abGroup);
    if (_shop && !_shop->specialOffersGroup.empty())
        parameters.Add("ab_group", _shop->specialOffersGroup);
    // Rounded to the nearest whole number, not cut off: 89.5 is sent as "90".
    parameters.Add("playtime", std::to_string(static_cast<long long>(std::llround(analytics.gameTime))));
    if (_items)
        parameters.Add("field", std::string(Extensions::EnumName(_items->field)));
    else
        parameters.Add("field", std::string("Main"));
    parameters.Add("playfab_id", _playFab ? _playFab->UserID() : std::string());

    if (_items) {
        const auto& fields = _items->AllFields();
        for (const auto field : fields) {
            // Both sizes are made signed before subtracting, since unsigned sizes would wrap round
            // if there were more records than cells. With 63 cells and 20 records the value is 43.
            const auto cells = static_cast<int64_t>(_items->GetCells(field).size());
            const auto items = static_cast<int64_t>(_items->GetRecords(field).size());
            parameters.Add("free_cells_" + Lower(std::string(Extensions::EnumName(field))),
                           std::to_string(cells - items));
        }
        for (const auto field : fields)
            parameters.Add("web_cells_" + Lower(std::string(Extensions::EnumName(field))),
                           std::to_string(_items->GetRecords(field, Items::Data::EnumItemAccessState::Locked).size()));
        for (const auto field : fields) {
            std::vector<std::string> ids;
            std::vector<std::string> values;
            // Ids and values are filled in the same pass and must stay in step, as they are
            // matched only by position: "a/b" with "2/5" means 2 for a and 5 for b. A type without
            // settings goes under its enum name.
            for (const auto& [type, value] : analytics.CountItemsValues(field)) {
                const auto* settings = _items->GetSettings(type);
                ids.push_back(settings ? settings->id : std::string(Extensions::EnumName(type)));
                values.push_back(std::to_string(value));
            }
            // The board's name keeps its case in these two keys, while the cell keys above use it
            // in lower case.
            const std::string name(Extensions::EnumName(field));
            parameters.Add("elements_on_field_" + name, Joined(ids, "/"));
            parameters.Add("value_elements_on_field_" + name, Joined(values, "/"));
        }
    }
    if (_storage) {
        const int32_t available = _storage->AvailableCellsCount();
        // With 12 available cells and 7 used ones, 5 are free.
        parameters.Add("free_cells_inventory", std::to_string(available - _storage->UsedCellsCount()));
        parameters.Add("cells_inventory", std::to_string(available));
    }
}

} // namespace Analytics
