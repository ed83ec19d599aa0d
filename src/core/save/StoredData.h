// The whole saved game: one member record per feature and a few global fields. The same record goes to the
// device's key-value store, the cloud account and, in developer mode, export files. The members' order is
// the order of the keys in both text forms, and each key is the member's name. A member record stays null
// until its feature fills it; a feature that finds its member null after a load puts in a new default one.
#pragma once

#include "core/audio/AudioStoredData.h"
#include "core/localization/LocalizationStoredData.h"
#include "core/time/TimeStoredData.h"

#include <cstdint>
#include <memory>
#include <string>

// Every feature's record, complete in its own folder. The root names them only: the code that walks the
// whole root (reading, writing, copying it) includes them all and stands above every feature
// (game/save/StoredDataForm.h, which the save asks through IStoredDataForm).
namespace Ads::Data {
struct AdsStoredData;
}
namespace Alchemy::Data {
struct AlchemyStoredData;
}
namespace Analytics::Data {
struct AnalyticsStoredData;
}
namespace Astronomy::Data {
struct AstronomyStoredData;
}
namespace Bakery::Data {
struct BakeryStoredData;
}
namespace Collections::Data {
struct CollectionsStoredData;
}
namespace Dialogs::Data {
struct DialogsStoredData;
}
namespace Dungeons::Data {
struct AdventuresStoredData;
}
namespace Energy::Data {
struct EnergyStoredData;
}
namespace Events::Data {
struct EventsStoredData;
}
namespace Experience::Data {
struct ExperienceStoredData;
}
namespace GoldenTools::Data {
struct GoldenToolsStoredData;
}
namespace Items::Data {
struct ItemsStoredData;
}
namespace MonthlyEvent::Data {
struct MonthlyEventStoredData;
}
namespace Purchases::Data {
struct PurchasesStoredData;
}
namespace Pushes::Data {
struct PushesStoredData;
}
namespace Quests::Data {
struct QuestsStoredData;
}
namespace RateUs::Data {
struct RateUsStoredData;
}
namespace Rewards::Data {
struct RewardsStoredData;
}
namespace Room::Data {
struct RoomStoredData;
}
namespace Shop::Data {
struct ShopStoredData;
}
namespace Solitaire::Data {
struct SolitaireStoredData;
}
namespace Storage::Data {
struct StorageStoredData;
}
namespace Subscription::Data {
struct SubscriptionStoredData;
}
namespace Tools::Data {
struct ConfigStoredData;
}
namespace Tutorial::Data {
struct TutorialStoredData;
}
namespace Xmas::Data {
struct XmasStoredData;
}

namespace SaveAndLoadData::Data {

struct StoredData {
    std::shared_ptr<Astronomy::Data::AstronomyStoredData> astronomy;
    std::shared_ptr<Purchases::Data::PurchasesStoredData> purchases;
    std::shared_ptr<Items::Data::ItemsStoredData> items;
    std::shared_ptr<Experience::Data::ExperienceStoredData> experience;
    std::shared_ptr<Quests::Data::QuestsStoredData> quests;
    std::shared_ptr<Dialogs::Data::DialogsStoredData> dialogs;
    std::shared_ptr<Events::Data::EventsStoredData> events;
    std::shared_ptr<Room::Data::RoomStoredData> room;
    std::shared_ptr<Time::Data::TimeStoredData> time;
    std::shared_ptr<Storage::Data::StorageStoredData> storage;
    std::shared_ptr<Shop::Data::ShopStoredData> shop;
    std::shared_ptr<Energy::Data::EnergyStoredData> energy;
    std::shared_ptr<Ads::Data::AdsStoredData> ads;
    std::shared_ptr<Tutorial::Data::TutorialStoredData> tutorial;
    std::shared_ptr<RateUs::Data::RateUsStoredData> rateUs;
    std::shared_ptr<Audio::Data::AudioStoredData> audio;
    std::shared_ptr<Pushes::Data::PushesStoredData> pushes;
    std::shared_ptr<Dungeons::Data::AdventuresStoredData> adventures;
    std::shared_ptr<Analytics::Data::AnalyticsStoredData> analytics;
    std::shared_ptr<Localization::Data::LocalizationStoredData> localization;
    std::shared_ptr<Tools::Data::ConfigStoredData> config;
    std::shared_ptr<Bakery::Data::BakeryStoredData> bakery;
    std::shared_ptr<Alchemy::Data::AlchemyStoredData> alchemy;
    std::shared_ptr<Rewards::Data::RewardsStoredData> rewards;
    std::shared_ptr<GoldenTools::Data::GoldenToolsStoredData> goldenTools;
    std::shared_ptr<Collections::Data::CollectionsStoredData> collections;
    std::shared_ptr<Solitaire::Data::SolitaireStoredData> solitaire;
    std::shared_ptr<Subscription::Data::SubscriptionStoredData> subscription;
    std::shared_ptr<Xmas::Data::XmasStoredData> xmas;
    std::shared_ptr<MonthlyEvent::Data::MonthlyEventStoredData> monthlyEvent;
    // A copy that must win over the other copy when the two differ; every local save clears it.
    bool overrideData = false;
    // Nothing sets or reads externalOn and completeLevelsCount; values found in a stored text are kept.
    bool externalOn = false;
    // Loads of this save, counting the current one.
    int32_t sessionsCount = 0;
    int32_t completeLevelsCount = 0;
    bool isVibrationsActive = false;
    // Local wall-clock time of the last save, in 100-nanosecond ticks since the first day of year 1.
    int64_t saveTime = 0;
    // Empty until the first load stamps the app's version. The save form leaves "" out as it leaves null.
    std::string buildVersion;
    // Which install wrote this save and how many saves its line of play has had (raised at every save, on
    // whichever device): a save from another install whose count this device has not seen is a rival copy,
    // not a later state of its own. Absent from older saves, which read as none and 0.
    std::string saveInstallId;
    int64_t saveCount = 0;

    template <class V> void Fields(V& v) {
        v("astronomy", astronomy);
        v("purchases", purchases);
        v("items", items);
        v("experience", experience);
        v("quests", quests);
        v("dialogs", dialogs);
        v("events", events);
        v("room", room);
        v("time", time);
        v("storage", storage);
        v("shop", shop);
        v("energy", energy);
        v("ads", ads);
        v("tutorial", tutorial);
        v("rateUs", rateUs);
        v("audio", audio);
        v("pushes", pushes);
        v("adventures", adventures);
        v("analytics", analytics);
        v("localization", localization);
        v("config", config);
        v("bakery", bakery);
        v("alchemy", alchemy);
        v("rewards", rewards);
        v("goldenTools", goldenTools);
        v("collections", collections);
        v("solitaire", solitaire);
        v("subscription", subscription);
        v("xmas", xmas);
        v("monthlyEvent", monthlyEvent);
        v("overrideData", overrideData);
        v("externalOn", externalOn);
        v("sessionsCount", sessionsCount);
        v("completeLevelsCount", completeLevelsCount);
        v("isVibrationsActive", isVibrationsActive);
        v("saveTime", saveTime);
        v("buildVersion", buildVersion);
        v("saveInstallId", saveInstallId);
        v("saveCount", saveCount);
    }
};

} // namespace SaveAndLoadData::Data
