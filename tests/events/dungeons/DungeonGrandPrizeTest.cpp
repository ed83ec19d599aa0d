// The grand prizes on the dungeon screen: one picture or a group per prize, the next prize left out beside a
// prize of several items, drawn once per dungeon and only once no reward waits.
#include "events/dungeons/DungeonsTestSupport.h"

#include "events/dungeons/views/DungeonGrandPrizeLogic.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace dungeonstest {
namespace {

using Items::Data::EnumItemType;
using platform::GameObject;

class DungeonGrandPrizeTest : public DungeonsTest {
protected:
    void SetUp() override {
        engine.reset();
        MakeEngine(platform::DateToTicks(2027, 1, 7, 10));
        Start([this](platform::Scene& scene) {
            DungeonsScene()(scene);
            scene.Find("Dungeons")->AddComponent<Dungeons::Views::DungeonGrandPrizeLogic>();
            auto* view = scene.Find("DungeonScreen")->GetComponent<Dungeons::Refs::DungeonViewRefs>();
            GameObject& screen = view->GetGameObject();
            const auto frame = [&screen](const std::string& name) {
                return screen.CreateChild(name)->CreateChild("Image")->AddComponent<platform::ui::Image>();
            };
            const auto group = [&screen](const std::string& name) {
                GameObject* g = screen.CreateChild(name);
                std::vector<platform::Ref<platform::ui::Image>> images;
                for (int j = 0; j < 3; ++j)
                    images.emplace_back(g->CreateChild("Slot" + std::to_string(j))
                                            ->CreateChild("Image")
                                            ->AddComponent<platform::ui::Image>());
                return images;
            };
            view->grandPrizeImage = frame("GrandPrize");
            view->nextGrandPrizeImage = frame("NextGrandPrize");
            view->grandPrizesImages = group("GrandPrizes");
            view->nextGrandPrizesImages = group("NextGrandPrizes");
        });
        Frames(10);
        StartFirstEvent();
    }
    Dungeons::Refs::DungeonViewRefs& View() const { return *Feature().DungeonView; }
    static bool Shown(const platform::Ref<platform::ui::Image>& image) {
        return image->GetGameObject().Parent()->ActiveSelf();
    }
    static bool Shown(const std::vector<platform::Ref<platform::ui::Image>>& images) {
        return images.front()->GetGameObject().Parent()->Parent()->ActiveSelf();
    }
    std::string Sprite(ItemTypeAndLevel item) const { return Board().GetItemSprite(item, false); }
    // A new dungeon with these prizes, drawn in the next frame.
    void Prizes(std::vector<ItemTypeAndLevel> current, std::vector<ItemTypeAndLevel> next, const std::string& id) {
        Record().dungeonId = id;
        Record().grandPrizes = std::move(current);
        Record().nextGrandPrizes = std::move(next);
        Frames(1);
    }
};

TEST_F(DungeonGrandPrizeTest, EachPrizeShowsAsOnePictureOrAGroup) {
    const ItemTypeAndLevel emerald{EnumItemType::Emerald, 1};
    const ItemTypeAndLevel apple{EnumItemType::Apple, 2};
    struct Case {
        const char* name;
        std::vector<ItemTypeAndLevel> current, next;
        bool frame, group, nextFrame, nextGroup;
    };
    const std::vector<Case> cases{
        {"one item, then one", {emerald}, {apple}, true, false, true, false},
        {"one item, then several", {emerald}, {apple, emerald}, true, false, false, true},
        // The event's last dungeon has no next prize.
        {"the last dungeon", {apple}, {}, true, false, false, true},
        // Several items leave the next prize out, whatever it is.
        {"several items", {emerald, apple}, {apple}, false, true, false, false},
    };
    int dungeon = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prizes(c.current, c.next, "d" + std::to_string(++dungeon));
        EXPECT_EQ(Shown(View().grandPrizeImage), c.frame);
        EXPECT_EQ(Shown(View().grandPrizesImages), c.group);
        EXPECT_EQ(Shown(View().nextGrandPrizeImage), c.nextFrame);
        EXPECT_EQ(Shown(View().nextGrandPrizesImages), c.nextGroup);
        if (c.frame)
            EXPECT_EQ(View().grandPrizeImage->sprite, Sprite(c.current.front()));
        if (c.group)
            for (std::size_t j = 0; j < c.current.size(); ++j)
                EXPECT_EQ(View().grandPrizesImages[j]->sprite, Sprite(c.current[j]));
        if (c.nextFrame)
            EXPECT_EQ(View().nextGrandPrizeImage->sprite, Sprite(c.next.front()));
    }
}

TEST_F(DungeonGrandPrizeTest, ANewDungeonsPrizesWaitWhileARewardWaitsAndAreDrawnOnce) {
    const ItemTypeAndLevel emerald{EnumItemType::Emerald, 1};
    const ItemTypeAndLevel apple{EnumItemType::Apple, 2};
    Prizes({emerald}, {apple}, "first");
    ASSERT_EQ(View().grandPrizeImage->sprite, Sprite(emerald));
    // While the daily reward waits the next dungeon's prize is not drawn; it is once the reward went out.
    Record().tryGiveDailyReward = true;
    Prizes({apple}, {emerald}, "second");
    EXPECT_EQ(View().grandPrizeImage->sprite, Sprite(emerald));
    Record().tryGiveDailyReward = false;
    Frames(1);
    EXPECT_EQ(View().grandPrizeImage->sprite, Sprite(apple));
    // Likewise while a grand prize waits.
    Record().needToGiveGrandPrizes = true;
    Prizes({emerald}, {apple}, "third");
    EXPECT_EQ(View().grandPrizeImage->sprite, Sprite(apple));
    Record().needToGiveGrandPrizes = false;
    Frames(1);
    EXPECT_EQ(View().grandPrizeImage->sprite, Sprite(emerald));
    // Drawn once per dungeon: a picture changed since stays until the dungeon changes.
    View().grandPrizeImage->sprite = "touched";
    Record().grandPrizes = {apple};
    Frames(2);
    EXPECT_EQ(View().grandPrizeImage->sprite, "touched");
}

} // namespace
} // namespace dungeonstest
