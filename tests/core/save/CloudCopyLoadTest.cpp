// Loading against a logged-in cloud account: a new device takes the cloud copy, and an overriding cloud
// copy wins over a different device copy; an unreadable cloud copy is kept aside and the device copy loads.

#include "core/cloud/CloudAccountTestSupport.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/SaveAndLoadDataBuilder.h"
#include "game/save/StoredDataRecords.h"

#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <string>

using SaveAndLoadData::SaveAndLoadDataFeature;
using SaveAndLoadData::Data::EnumDataLoadedFrom;

namespace {

std::string Text(int sessions, bool overrideData = false) {
    SaveAndLoadData::Data::StoredData root;
    root.sessionsCount = sessions;
    root.overrideData = overrideData;
    return platform::json::ToSaveJson(root);
}

class CloudCopyLoadTest : public cloudaccounttest::CloudAccountTest {
protected:
    // Logs the account in on the data folder and stores the cloud copy.
    void StartWithCloudCopy(const std::string& dataFolder, const std::string& cloudText) {
        StartInitialized(dataFolder);
        bool stored = false;
        playFab->UserData->ModifyUserDataOnServer(SaveAndLoadDataFeature::UserDataKey, cloudText,
                                                  [&](PlayFab::EnumPlayFabRequestResult) { stored = true; });
        ASSERT_TRUE(RunUntil([&] { return stored; }));
    }
    // Loads the game scene with the save objects; its first batch loads the save.
    SaveAndLoadDataFeature& LoadGame() {
        engine->RegisterScene("Game", [](platform::Scene& scene) { SaveAndLoadData::BuildSaveObjects(scene); });
        engine->LoadScene("Game");
        Frames(2);
        return *engine->FindObjectOfType<SaveAndLoadDataFeature>(true);
    }
};

TEST_F(CloudCopyLoadTest, ANewDeviceTakesTheCloudCopy) {
    StartWithCloudCopy("device-2", Text(6));

    SaveAndLoadDataFeature& facade = LoadGame();

    EXPECT_EQ(facade.loadedFrom, EnumDataLoadedFrom::Server);
    EXPECT_EQ(facade.data->sessionsCount, 6);
    EXPECT_TRUE(cloudaccounttest::AnyLogEntryContains(log, "GetActualData() 3"));
}

TEST_F(CloudCopyLoadTest, AnOverridingCloudCopyWinsOverADifferentDeviceCopy) {
    StartWithCloudCopy("device-1", Text(6, true));
    Prefs().SetString(SaveAndLoadDataFeature::PlayerPrefsKey, Text(3));

    SaveAndLoadDataFeature& facade = LoadGame();

    EXPECT_EQ(facade.loadedFrom, EnumDataLoadedFrom::Server);
    EXPECT_EQ(facade.data->sessionsCount, 6);
    EXPECT_TRUE(cloudaccounttest::AnyLogEntryContains(log, "GetActualData() 7"));
}

TEST_F(CloudCopyLoadTest, AnUnreadableCloudCopyIsKeptAsideAndTheDeviceCopyLoads) {
    StartWithCloudCopy("device-1", "{\"sessionsCount\":");
    Prefs().SetString(SaveAndLoadDataFeature::PlayerPrefsKey, Text(3));

    SaveAndLoadDataFeature& facade = LoadGame();

    EXPECT_EQ(facade.loadedFrom, EnumDataLoadedFrom::Local);
    EXPECT_EQ(facade.data->sessionsCount, 3);
    EXPECT_EQ(Prefs().GetString("UserData_corrupt"), "{\"sessionsCount\":");
}

TEST_F(CloudCopyLoadTest, ACloudCopyWithValuesOfTheWrongTypeLoadsAndIsKeptAsideOnce) {
    const std::string text = "{\"sessionsCount\":[1],\"buildVersion\":\"1.2\"}";
    StartWithCloudCopy("device-2", text);

    SaveAndLoadDataFeature& facade = LoadGame();
    ASSERT_TRUE(facade.ServerData());

    EXPECT_EQ(facade.loadedFrom, EnumDataLoadedFrom::Server);
    EXPECT_EQ(facade.data->buildVersion, "1.2");
    EXPECT_EQ(Prefs().GetString("UserData_corrupt"), text);
    // Read anew at every call, kept aside and logged once.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "UserData_corrupt"), 1);
}

} // namespace
