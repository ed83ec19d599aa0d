// The remote configuration of the local cloud account: values written on the operators' side are fetched
// from the cloud folder, and a fetch while the service is switched offline fails as a request without
// network would, without touching the values kept there. The packaged defaults answer a key the folder
// does not set, and every key while offline.
#include "platform/cloud/LocalRemoteConfig.h"

#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using platform::LocalRemoteConfig;

TEST(LocalRemoteConfig, FetchesTheValuesOfTheCloudFolderAndFailsWhileOffline) {
    TempFolder folder;
    LocalRemoteConfig config(folder.Path());
    EXPECT_TRUE(config.Fetch().succeeded) << "no file is a service without values";
    EXPECT_TRUE(config.Fetch().values.empty());
    ASSERT_TRUE(config.SetValue("offers", "id=spring,gems=100"));

    config.SetOffline(true);
    const LocalRemoteConfig::FetchResult offline = config.Fetch();
    EXPECT_FALSE(offline.succeeded);
    EXPECT_EQ(offline.error, "No network connection");
    EXPECT_TRUE(offline.values.empty()) << "nothing comes through without network";
    ASSERT_TRUE(config.SetValue("group", "b")) << "the operators' side works offline";

    config.SetOffline(false);
    const LocalRemoteConfig::FetchResult online = config.Fetch();
    ASSERT_TRUE(online.succeeded);
    EXPECT_EQ(online.values.at("offers"), "id=spring,gems=100") << "the value kept in the folder is untouched";
    EXPECT_EQ(online.values.at("group"), "b");
}

TEST(LocalRemoteConfig, AKeyTheFolderDoesNotSetTakesItsDefaultAlsoWhenTheFetchFails) {
    TempFolder folder;
    LocalRemoteConfig config(folder.Path());
    config.SetDefaults({{"offers", "id=default"}, {"group", "a"}});
    ASSERT_TRUE(config.SetValue("group", "b"));

    const LocalRemoteConfig::FetchResult online = config.Fetch();
    ASSERT_TRUE(online.succeeded);
    EXPECT_EQ(online.values.at("offers"), "id=default");
    EXPECT_EQ(online.values.at("group"), "b") << "a fetched value wins over its default";

    config.SetOffline(true);
    const LocalRemoteConfig::FetchResult offline = config.Fetch();
    EXPECT_FALSE(offline.succeeded);
    EXPECT_EQ(offline.values.at("offers"), "id=default");
    EXPECT_EQ(offline.values.at("group"), "a") << "without network only the defaults are known";

    std::map<std::string, std::string> folderValues;
    config.SetOffline(false);
    ASSERT_TRUE(config.SetValue("other", "x"));
    std::ifstream in(folder.Path() / LocalRemoteConfig::FileName);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("id=default"), std::string::npos) << "defaults are never written into the folder";
}

TEST(LocalRemoteConfig, AFileThatDoesNotReadGivesNoValues) {
    TempFolder folder;
    std::ofstream(folder.Path() / LocalRemoteConfig::FileName) << "[1, 2";
    LocalRemoteConfig config(folder.Path());
    const LocalRemoteConfig::FetchResult fetched = config.Fetch();
    EXPECT_TRUE(fetched.succeeded);
    EXPECT_TRUE(fetched.values.empty());
}

} // namespace
