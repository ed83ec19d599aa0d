// The board's server gifts with a cloud account answered by the test: the gifts read under "Box" are taken
// from the server under a claim kept on the device first, reach the chest only once the server says they
// were taken, and are saved with the id that keeps them from being given twice; an empty key is never
// written; kept gifts are asked for again, or given at start when the saved board lacks them.
#include "items/BoardTestSupport.h"

#include "items/data/ItemsStoredData.h"
#include "items/gifts/ServerItemRecords.h"

#include "core/cloud/PlayFabFeature.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "game/save/StoredDataRecords.h"
#include "support/FakeCloudUserData.h"

#include "platform/json/Fields.h"
#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>

using namespace boardtest;
using Items::Data::ItemInChestData;
using Items::Logic::PendingItemGifts;
using Items::Logic::ServerItemRecords;
using PlayFab::EnumPlayFabRequestResult;
using SaveAndLoadData::Data::StoredData;

namespace {

class BoxGifts : public BoardTest {
protected:
    // A saved game with one apple on the board and one herb waiting in the main chest.
    void StartWithSave(int32_t giftsApplied = 0, const std::string& keptGifts = {}) {
        StoredData root;
        root.sessionsCount = 1;
        root.items = std::make_shared<Items::Data::ItemsStoredData>();
        root.items->items = {std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 1), EnumField::Main,
                                                        Common::Vec2Int{0, 0}, EnumItemAccessState::Opened)};
        root.items->itemsInChests = {ItemInChestData({EnumItemType::Herb, 1}, EnumField::Main)};
        root.items->boxGiftsApplied = giftsApplied;
        engine.Prefs().SetString("StoredData", platform::json::ToSaveJson(root));
        if (!keptGifts.empty())
            engine.Prefs().SetString(ServerItemRecords::PendingGiftKey, keptGifts);
        engine.Prefs().Save();
        Start(SmallSettings(3, 3), {.withSave = true, .before = [](platform::Scene& scene) {
                                        platform::GameObject* root = scene.CreateRoot("PlayFab");
                                        root->AddComponent<PlayFab::PlayFabFeature>();
                                        root->AddComponent<PlayFab::PlayFabUserDataFeature>();
                                        root->AddComponent<testsupport::FakeCloudUserData>();
                                    }});
        auto& cloud = *engine.FindObjectOfType<testsupport::FakeCloudUserData>(true);
        cloud.data = &userData;
        cloud.onConsume = [this](const std::string& key, const std::string& value, const std::string& claim,
                                 const PlayFab::PlayFabResultCallback& callback) {
            asked.push_back(key + " " + value);
            claims.push_back(claim);
            // The server takes exactly the records read, and its answer leaves the rest in the cache.
            std::string held = userData[key];
            if (answer != EnumPlayFabRequestResult::Failed && held.starts_with(value))
                userData[key] = held.erase(0, std::min(held.size(), value.size() + 1));
            callback(answer);
        };
        cloud.onModify = [this](const std::string& key, const std::string&, const PlayFab::PlayFabResultCallback&) {
            written.push_back(key);
        };
    }
    void CloudReady() {
        PlayFab::PlayFabFeature& playFab = *engine.FindObjectOfType<PlayFab::PlayFabFeature>(true);
        playFab.OnInitializationComplete(PlayFab::PlayFabStatus::Initialized);
        playFab.EnableDataEdit();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60)); }
    std::vector<ItemTypeAndLevel> Chest() const {
        std::vector<ItemTypeAndLevel> items;
        for (const ItemInChestData& entry : *Items().itemsInChests)
            items.push_back(entry.item);
        return items;
    }
    PendingItemGifts Kept() {
        PendingItemGifts kept;
        EXPECT_TRUE(platform::json::FromJson(engine.Prefs().GetString(ServerItemRecords::PendingGiftKey, "{}"), kept));
        return kept;
    }
    StoredData SavedOnDevice() {
        StoredData root;
        EXPECT_TRUE(platform::json::FromJson(engine.Prefs().GetString("StoredData"), root));
        return root;
    }

    PlayFab::UserDataMap userData;
    EnumPlayFabRequestResult answer = EnumPlayFabRequestResult::Completed;
    std::vector<std::string> asked;
    std::vector<std::string> claims;
    std::vector<std::string> written;

private:
};

const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
const ItemTypeAndLevel Apple2{EnumItemType::Apple, 2};
const ItemTypeAndLevel Herb3{EnumItemType::Herb, 3};

} // namespace

struct AnswerCase {
    EnumPlayFabRequestResult answer;
    std::vector<ItemTypeAndLevel> chest;
    size_t kept;
    bool confirmed;
};

class BoxGiftAnswers : public BoxGifts, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BoxGiftAnswers, PutsTheGiftsIntoTheChestOnlyOnceTheServerSaysTheyWereTakenForThisClaim) {
    const AnswerCase& c = GetParam();
    answer = c.answer;
    StartWithSave();
    userData[ServerItemRecords::BoxKey] = "2-main-apple,3-Main-herb";
    Frames(5);
    EXPECT_TRUE(asked.empty()) << "nothing is read before the cloud account is ready";
    CloudReady();
    Seconds(2);

    ASSERT_EQ(asked, std::vector<std::string>{"Box 2-main-apple,3-Main-herb"});
    EXPECT_FALSE(claims[0].empty());
    EXPECT_EQ(Chest(), c.chest);
    if (c.confirmed)
        EXPECT_EQ(Items().itemsInChestsVisible, Items().itemsInChests) << "the chest button shows them at once";
    const PendingItemGifts kept = Kept();
    ASSERT_EQ(kept.gifts.size(), c.kept);
    if (c.kept) {
        EXPECT_EQ(kept.gifts[0].claim, claims[0]);
        EXPECT_EQ(kept.gifts[0].Confirmed(), c.confirmed);
    }
    const StoredData saved = SavedOnDevice();
    ASSERT_TRUE(saved.items);
    EXPECT_EQ(saved.items->boxGiftsApplied, c.confirmed ? 1 : 0);
    EXPECT_EQ(saved.items->itemsInChests.size(), c.confirmed ? 3u : 1u) << "saved with the gift's id";
    // A failed take waits for the connection to come back; nothing reads the key meanwhile. Otherwise the
    // key is empty now and is only looked at.
    Seconds(12);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Chest(), c.chest) << "never given twice";
    EXPECT_TRUE(written.empty()) << "the game never writes the gift key";
}

INSTANTIATE_TEST_SUITE_P(
    EachAnswer, BoxGiftAnswers,
    ::testing::Values(AnswerCase{EnumPlayFabRequestResult::Completed, {Herb1, Apple2, Herb3}, 1, true},
                      AnswerCase{EnumPlayFabRequestResult::CompletedWithoutResult, {Herb1}, 0, false},
                      AnswerCase{EnumPlayFabRequestResult::Failed, {Herb1}, 1, false}));

TEST_F(BoxGifts, LooksAtAMissingOrEmptyKeyEveryTenSecondsWithoutWritingAndTakesWhatAppears) {
    StartWithSave();
    CloudReady();
    Seconds(15);
    userData[ServerItemRecords::BoxKey] = "";
    Seconds(25);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(written.empty()) << "no write for an empty key";

    userData[ServerItemRecords::BoxKey] = "2-Main-apple";
    Seconds(10.5);
    EXPECT_EQ(asked, std::vector<std::string>{"Box 2-Main-apple"});
    EXPECT_EQ(Chest(), (std::vector<ItemTypeAndLevel>{Herb1, Apple2}));
    // The server's answer left the key empty; the next reads find nothing more to take.
    Seconds(25);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Chest().size(), 2u);
}

TEST_F(BoxGifts, AsksAgainForAKeptUnansweredGiftUnderItsClaimBeforeReadingTheKey) {
    StartWithSave(0, R"({"gifts":[{"id":0,"records":"3-Main-herb","claim":"install-1"}]})");
    userData[ServerItemRecords::BoxKey] = "2-Main-apple";
    CloudReady();
    Seconds(1);
    ASSERT_EQ(asked, std::vector<std::string>{"Box 3-Main-herb"});
    EXPECT_EQ(claims[0], "install-1");
    EXPECT_EQ(Chest(), (std::vector<ItemTypeAndLevel>{Herb1, Herb3}));
    Seconds(10.5);
    EXPECT_EQ(asked.back(), "Box 2-Main-apple") << "the key is read at the next pass";
}

struct StartCase {
    int32_t savedApplied;
    std::vector<ItemTypeAndLevel> chest;
};

class BoxGiftsAtStart : public BoxGifts, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BoxGiftsAtStart, GivesAKeptConfirmedGiftAtStartOnlyWhenTheSavedBoardLacksIt) {
    const StartCase& c = GetParam();
    StartWithSave(c.savedApplied, R"({"gifts":[{"id":2,"records":"3-Main-herb","claim":"c2"}]})");
    EXPECT_EQ(Chest(), c.chest);
    EXPECT_EQ(log.Has(platform::LogLevel::Info, "which the saved game does not hold yet"), c.savedApplied == 1);
    // The next save holds it with its id (the board saves nothing before it is placed).
    Frames(2);
    Save().SaveData(true);
    Frames(2);
    const StoredData saved = SavedOnDevice();
    ASSERT_TRUE(saved.items);
    EXPECT_EQ(saved.items->boxGiftsApplied, c.savedApplied == 1 ? 2 : c.savedApplied);
    EXPECT_EQ(saved.items->itemsInChests.size(), c.chest.size());
    // What the loaded board holds is no longer kept on the device.
    EXPECT_EQ(Kept().gifts.size(), c.savedApplied >= 2 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EachSavedCounter, BoxGiftsAtStart,
                         ::testing::Values(StartCase{1, {Herb1, Herb3}}, StartCase{2, {Herb1}}));

TEST_F(BoxGifts, SetsAsideAnUnreadableKeptListAndCarriesOn) {
    StartWithSave(0, "{not json");
    CloudReady();
    userData[ServerItemRecords::BoxKey] = "2-Main-apple";
    Seconds(1);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "set aside"));
    EXPECT_EQ(engine.Prefs().GetString(std::string(ServerItemRecords::PendingGiftKey) + "_corrupt"), "{not json");
    EXPECT_EQ(Chest(), (std::vector<ItemTypeAndLevel>{Herb1, Apple2}));
}
