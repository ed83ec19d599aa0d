// The analytics dispatcher in the game scene: what an event carries and in which order, the flagged events
// held until the second service is ready, the A/B group's history and its reports, failures that never reach
// the game, the saved record, and the profile report.
#include "shop/ShopTestSupport.h"

#include "services/analytics/AnalyticsRecordingFixture.h"

#include "services/analytics/AnalyticsStoredData.h"
#include "services/analytics/GlobalParametersLogic.h"
#include "services/analytics/ProfilesLogic.h"

#include "game/save/StoredDataRecords.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using analyticstest::AnalyticsSceneTest;
using platform::AnalyticsParameters;

// The first match wins. The marker keeps a parameter that is missing apart from one whose value is
// an empty text.
std::string Text(const platform::AnalyticsTextParameters& parameters, const std::string& name) {
    for (const auto& [key, value] : parameters)
        if (key == name)
            return value;
    return "<absent>";
}

// The order is kept, so front() tells which parameter was written first.
std::vector<std::string> Keys(const platform::AnalyticsTextParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& entry : parameters)
        keys.push_back(entry.first);
    return keys;
}

TEST_F(AnalyticsSceneTest, AnEventCarriesItsOwnParametersFirstThenTheGlobalOnesAsTypedJson) {
    StartWithAnalytics();
    // One parameter for each kind of value. The quote inside the text must come out escaped, 1 <<
    // 40 does not fit into 32 bits, and 0.5 has an exact binary form, so its text is short.
    Analytics().SendEvent("probe",
                          AnalyticsParameters{{"text", std::string("a\"b")},
                                              {"small", int32_t{7}},
                                              {"big", int64_t{1} << 40},
                                              {"ratio", 0.5f},
                                              {"flag", true},
                                              {"nothing", std::monostate{}}},
                          false);
    ASSERT_EQ(service.events.size(), 1u);
    const std::string& json = service.events[0].json;
    // rfind with position 0 matches only at the very start, which makes this a prefix test. The
    // comma at the end shows that more parameters follow the event's own.
    EXPECT_EQ(json.rfind(R"({"text":"a\"b","small":7,"big":1099511627776,"ratio":0.5,"flag":true,"nothing":null,)", 0),
              0u)
        << json;
    // The global parameters follow, all of them texts, in their order.
    const std::vector<std::string> order = {"\"user_level\":\"",          "\"quest_count\":\"",
                                            "\"orders_count\":\"",        "\"payer\":\"0\"",
                                            "\"hard_balance\":\"",        "\"soft_balance\":\"",
                                            "\"energy_balance\":\"",      "\"experience_balance\"",
                                            "\"all_ab_groups\":\"\"",     "\"playtime\":\"",
                                            "\"field\":\"Main\"",         "\"playfab_id\":\"",
                                            "\"free_cells_main\":\"",     "\"web_cells_main\":\"",
                                            "\"elements_on_field_Main\"", "\"value_elements_on_field_Main\"",
                                            "\"free_cells_inventory\"",   "\"cells_inventory\""};
    size_t at = 0;
    for (const std::string& piece : order) {
        // Each search begins where the last piece was found, so a piece that stands earlier in the
        // text is not found and the order is proved. The pieces differ, so the same spot cannot
        // match twice.
        const size_t found = json.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " after " << at << " in " << json;
        at = found;
    }
    // A group that is not set leaves its key out altogether, while "all_ab_groups" above is
    // present with an empty text.
    EXPECT_EQ(json.find("ab_group_new"), std::string::npos) << "no A/B group yet";
    EXPECT_EQ(json.find("\"ab_group\""), std::string::npos) << "no special-offers group yet";
    // Forget() does not reset this counter, so the sends of the start may be in it and only a
    // lower bound can be checked.
    EXPECT_GE(service.buffersSent, 1);
}

TEST_F(AnalyticsSceneTest, TheBoardsCompositionListsIdsAndValuesInTheSameOrder) {
    StartWithAnalytics();
    AnalyticsParameters parameters;
    // The parameters are asked for directly, without an event, so the two lists can be read as
    // plain texts and not out of JSON.
    Get<Analytics::GlobalParametersLogic>().AddGlobalParameters(parameters);
    const auto* ids = std::get_if<std::string>(parameters.Find("elements_on_field_Main"));
    const auto* values = std::get_if<std::string>(parameters.Find("value_elements_on_field_Main"));
    ASSERT_TRUE(ids && values);
    const auto counted = Analytics().CountItemsValues(Items::Data::EnumField::Main);
    ASSERT_FALSE(counted.empty()) << "the start board has opened items";
    std::string expected;
    // The separator goes before each value but the first: values 3 and 12 give "3/12".
    for (const auto& [type, value] : counted)
        expected += (expected.empty() ? "" : "/") + std::to_string(value);
    EXPECT_EQ(*values, expected);
    // The ids are compared by number only: n entries have n - 1 slashes, so equal counts mean that
    // each id has its value.
    EXPECT_EQ(std::count(ids->begin(), ids->end(), '/'), std::count(values->begin(), values->end(), '/'));
}

TEST_F(AnalyticsSceneTest, PlaytimeIsRoundedToTheNearestSecond) {
    StartWithAnalytics();
    // Cutting off the fraction would give 59, so this value tells rounding from truncation.
    Analytics().gameTime = 59.6f;
    AnalyticsParameters parameters;
    Get<Analytics::GlobalParametersLogic>().AddGlobalParameters(parameters);
    EXPECT_EQ(std::get<std::string>(*parameters.Find("playtime")), "60");
}

TEST_F(AnalyticsSceneTest, FlaggedEventsWaitForTheSecondServiceAndKeepTheParametersOfTheirMoment) {
    StartWithAnalytics();
    Analytics().googleAnalyticsReady = false;
    // Neither parameter may reach the flagged event: one has no value, the other no name. The JSON
    // for the first service is different and writes a missing value as null.
    Analytics().SendEvent("Level5", AnalyticsParameters{{"empty", std::monostate{}}, {"", std::string("x")}}, true);
    Analytics().SendEvent("not_flagged", false);
    Frames(3);
    EXPECT_TRUE(service.flagged.empty());
    EXPECT_EQ(service.Count("Level5") + service.Count("not_flagged"), 2u) << "the first service at once";

    // The balance changes while the event waits. The check below subtracts these 5 again, so it
    // holds only if the parameters were taken when the event was sent and not when it was
    // delivered.
    Get<Shop::Logic::ShopFeature>().emeralds += 5;
    Analytics().googleAnalyticsReady = true;
    Frame();
    ASSERT_EQ(service.flagged.size(), 1u);
    EXPECT_EQ(service.flagged[0].name, "Level5");
    const auto& parameters = service.flagged[0].parameters;
    EXPECT_EQ(Text(parameters, "empty"), "<absent>") << "a value of nothing is left out";
    EXPECT_EQ(Keys(parameters).front(), "user_level") << "so is an empty name";
    EXPECT_EQ(Text(parameters, "hard_balance"), std::to_string(Get<Shop::Logic::ShopFeature>().emeralds - 5));
    // A second frame with the service ready would send the event again if it had stayed in the
    // queue.
    Frame();
    EXPECT_EQ(service.flagged.size(), 1u) << "sent once";
}

TEST_F(AnalyticsSceneTest, TheAbGroupKeepsTheLastFiveAndReportsTheRemovalBeforeTheAddition) {
    StartWithAnalytics();
    Analytics().SetNewAbGroup("a");
    // One change of group makes two events of the same name, so the removal is number 0 and the
    // addition number 1.
    ASSERT_EQ(service.Names(), (std::vector<std::string>{"ab_group", "ab_group"}));
    EXPECT_NE(service.Json("ab_group", 0).find(R"("action":"remove","ab_group_name":"")"), std::string::npos)
        << "a new player had no group: the removal names none";
    EXPECT_NE(service.Json("ab_group", 1).find(R"("action":"add","ab_group_name":"a")"), std::string::npos);
    // The global parameters of the addition already name the new group, so the group is stored
    // before this event is built.
    EXPECT_NE(service.Json("ab_group", 1).find(R"("ab_group_new":"a")"), std::string::npos);

    service.events.clear();
    Analytics().SetNewAbGroup("a");
    EXPECT_TRUE(service.events.empty()) << "the same group again is no change";

    // With "a" from above this makes six groups in a row, one more than the history holds, so "a"
    // as the oldest drops out.
    for (const char* group : {"b", "c", "d", "e", "f"})
        Analytics().SetNewAbGroup(group);
    EXPECT_EQ(Analytics().allUsedAbGroups, (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    EXPECT_NE(service.events.back().json.find(R"("all_ab_groups":"b,c,d,e,f")"), std::string::npos);
}

TEST_F(AnalyticsSceneTest, AFailingListenerOrServiceIsLoggedAndTheGameGoesOn) {
    StartWithAnalytics();
    platform::LogCapture log;
    // This listener joins those that add the global parameters, so its exception is thrown while
    // an event is being put together. The event must still go out with what the others add.
    auto failing = Analytics().OnAddGlobalParameters.Subscribe(
        [](platform::AnalyticsParameters&) { throw std::runtime_error("broken reporter"); });
    Analytics().SendEvent("probe", false);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "broken reporter"));
    ASSERT_EQ(service.Names(), std::vector<std::string>{"probe"}) << "the other listeners and the event went on";
    EXPECT_NE(service.events[0].json.find("user_level"), std::string::npos);

    // A reporter that names a global parameter again, and a service that fails: logged, nothing thrown.
    EXPECT_NO_THROW(Analytics().SendEvent("twice", AnalyticsParameters{{"user_level", std::string("1")}}, false));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "\"user_level\" is given twice"));
    // From here on the recording service throws before it records anything. The event is sent as
    // flagged, so the empty queue below shows that the failure came before the queueing.
    service.throwOnReport = true;
    EXPECT_NO_THROW(Analytics().SendEvent("down", true));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the service is down"));
    EXPECT_TRUE(Analytics().firebaseEvents.empty()) << "an event that failed is not queued either";
}

TEST_F(AnalyticsSceneTest, TheRecordSurvivesARestartAndAnOldSaveWithoutListsLoadsTheRest) {
    StartWithAnalytics();
    Analytics().SetNewAbGroup("a");
    Analytics().SetNewAbGroup("b");
    Analytics().day2Sent = true;
    Analytics().dayOfPlayNotInARow = 4;
    // So small a tick count lies on a far earlier day than the restart, although only 60 seconds
    // pass in the scene. That makes the restart count a new day: 4 becomes 5.
    Analytics().launchTicks = 12345;
    Analytics().viewsDatas.push_back({Views::Data::EnumView::Shop, 10, 20});
    RestartWithAnalytics(60);
    EXPECT_EQ(Analytics().abGroup, "b");
    EXPECT_EQ(Analytics().allUsedAbGroups, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Analytics().day2Sent);
    // The restart falls on a later day than the saved last start: one more day of play, and this start is kept.
    EXPECT_EQ(Analytics().dayOfPlayNotInARow, 5);
    EXPECT_GT(Analytics().launchTicks, 12345);
    ASSERT_EQ(Analytics().viewsDatas.size(), 1u);
    EXPECT_EQ(Analytics().viewsDatas[0].lastHiddenTicks, 20);

    // The saved record is changed in place and the load signal is raised by hand, which plays an
    // old save without another restart. The day count stays at 6, so a load alone does not count a
    // day.
    auto& record = *Save().data->analytics;
    record.allUsedAbGroups.clear();
    record.viewsDatas.clear();
    record.dayOfPlayNotInARow = 6;
    Save().OnLoad.Invoke(true);
    EXPECT_EQ(Analytics().dayOfPlayNotInARow, 6);
    EXPECT_EQ(Analytics().allUsedAbGroups, (std::vector<std::string>{"a", "b"})) << "an empty list keeps what is there";
}

TEST_F(AnalyticsSceneTest, TheDeviceIdBecomesTheProfilesIdAndAFailedRequestLeavesItEmpty) {
    StartWithAnalytics();
    EXPECT_EQ(Analytics().appmetricaId, "device-1");
    EXPECT_EQ(service.profileId, "device-1");
    // The recording service belongs to the fixture and outlives the scene. Its answer is changed
    // before the restart because the device id is requested during the start.
    service.deviceIdError = "offline";
    service.deviceId.clear();
    RestartWithAnalytics(60);
    EXPECT_TRUE(Analytics().appmetricaId.empty());
}

TEST_F(AnalyticsSceneTest, TheProfileIsReportedOnPauseAndFocusOnlyWithADeviceIdAndEmeralds) {
    StartWithAnalytics();
    auto& shop = Get<Shop::Logic::ShopFeature>();
    auto& profiles = Get<Analytics::ProfilesLogic>();
    // Both the balance and the amount spent must be zero for the report to be held back.
    shop.emeralds = 0;
    shop.emeraldsSpent = 0;
    profiles.ReportProfile();
    EXPECT_TRUE(service.profiles.empty()) << "a player who never held nor spent an emerald";

    shop.emeralds = 3;
    // Losing the focus is what triggers this report; ReportProfile() is not called here.
    engine->SendFocus(false);
    ASSERT_EQ(service.profiles.size(), 1u);
    const auto& profile = service.profiles[0];
    EXPECT_EQ(Keys(profile).front(), "profile_id");
    EXPECT_EQ(Text(profile, "profile_id"), "device-1");
    EXPECT_EQ(Text(profile, "crystals"), "3");
    // Two yes-or-no values are compared: the text has no "=" exactly when there are no tools. The
    // check therefore holds whatever tools the start gives.
    EXPECT_EQ(Text(profile, "golden_tools").find("=") == std::string::npos,
              Get<GoldenTools::GoldenToolsFeature>().toolsDatas.empty());
    EXPECT_NE(Text(profile, "items_Main1"), "<absent>");
    EXPECT_EQ(Text(profile, "items_Main1").front(), '/');

    // The 3 emeralds are still there, so the missing id alone stops this report.
    Analytics().appmetricaId.clear();
    profiles.ReportProfile();
    EXPECT_EQ(service.profiles.size(), 1u) << "no device id yet";
}

TEST(AnalyticsProfileChunks, EightEntriesToAnAttributeThenTheRest) {
    platform::AnalyticsTextParameters profile;
    std::vector<std::string> entries;
    for (int i = 1; i <= 11; ++i)
        entries.push_back("item" + std::to_string(i) + "=" + std::to_string(i));
    // Eleven entries split into 8 and 3. The attributes are numbered from 1, and each entry has
    // its own leading slash, so a full attribute holds 8 slashes and not 7.
    Analytics::ProfilesLogic::AddChunks(profile, "items_Main", entries);
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile[0].first, "items_Main1");
    EXPECT_EQ(std::count(profile[0].second.begin(), profile[0].second.end(), '/'), 8);
    EXPECT_EQ(profile[1].first, "items_Main2");
    EXPECT_EQ(profile[1].second, "/item9=9/item10=10/item11=11");
    platform::AnalyticsTextParameters none;
    // An empty list adds no attribute at all, not one with an empty text.
    Analytics::ProfilesLogic::AddChunks(none, "inventory_items", {});
    EXPECT_TRUE(none.empty());
}

} // namespace
