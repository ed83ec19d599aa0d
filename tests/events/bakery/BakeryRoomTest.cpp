// The bakery room: which open order a customer shows and how it is drawn (away at once without one, back with a
// fade, the tick instead of the bubble while the board holds the item, the bubble tinted by the appliance the
// goods come from), and the appliances' and the menu board's pictures by level.
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakeryUnsortedLogic.h"
#include "events/bakery/views/BakeryRoomBackgroundLogic.h"
#include "events/bakery/views/BakeryRoomLogic.h"
#include "events/bakery/views/BakeryRoomRules.h"
#include "events/bakery/views/BakeryViewRefs.h"

#include "resources/ResourcesTestSupport.h"
#include "support/FakeViews.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bakery::BakeryFeature;
using Bakery::Data::EnumTaskState;
using Bakery::Data::MenuTaskData;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Room::Data::EnumCharacter;

// Builds one customer's order, open (InProgress) unless told otherwise. The tests keep the
// returned pointer for two reasons: they compare it by identity with what the room shows, and they
// later change its state through it.
std::shared_ptr<MenuTaskData> Order(int32_t id, EnumCharacter character, ItemTypeAndLevel item,
                                    EnumTaskState state = EnumTaskState::InProgress) {
    auto task = std::make_shared<MenuTaskData>();
    task->id = id;
    task->character = character;
    task->task = item;
    task->state = state;
    return task;
}

// An appliance with a single stored entry that lists all it gives. Empty outputs still leave that
// entry in place, only with nothing in it.
Items::Settings::ItemSettings Generator(EnumItemType type, std::vector<ItemTypeAndLevel> outputs) {
    Items::Settings::ItemSettings settings;
    settings.type = type;
    settings.storedItems.emplace_back(1);
    settings.storedItems.back().items = std::move(outputs);
    return settings;
}

TEST(BakeryRoomRules, TheBubblesDragonIsTheOneOfTheFirstApplianceWhoseOutputsHoldTheGoods) {
    // The order of this list matters to the result. Pasties are given by the stove at index 1 and
    // the cooker at index 2, so the stove's dragon wins. The elixir comes first with an empty
    // output list and must be passed over.
    const std::vector<Items::Settings::ItemSettings> items = {
        Generator(EnumItemType::Elixir, {}),
        Generator(EnumItemType::Stove, {{EnumItemType::Bun, 1}, {EnumItemType::Pasties, 1}}),
        Generator(EnumItemType::Cooker, {{EnumItemType::Cake, 1}, {EnumItemType::Pasties, 2}}),
        Generator(EnumItemType::Fridge, {{EnumItemType::IceCream, 1}}),
        Generator(EnumItemType::Mill, {{EnumItemType::Flour, 1}}),
    };
    // The lookup takes a type without a level, so pasties of level 1 and level 2 are the same
    // goods here. An empty result means that no entry gives the goods at all, which differs from
    // flour, whose appliance is found but has no dragon of its own.
    const struct {
        EnumItemType ordered;
        std::optional<EnumItemType> dragon;
    } cases[] = {
        {EnumItemType::Bun, EnumItemType::DragonFire},
        {EnumItemType::Cake, EnumItemType::DragonFruit},
        {EnumItemType::IceCream, EnumItemType::DragonIce},
        // Any other appliance's goods take the ice dragon's colour.
        {EnumItemType::Flour, EnumItemType::DragonIce},
        // Given by two appliances: the first in authored order decides.
        {EnumItemType::Pasties, EnumItemType::DragonFire},
        {EnumItemType::Scone, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bakery::RoomRules::BubbleDragon(items, c.ordered), c.dragon) << static_cast<int>(c.ordered);
}

TEST(BakeryRoomRules, ACustomerShowsItsFirstOpenOrderAndALevelItsOwnPictureOrNone) {
    const auto first = Order(1, EnumCharacter::Cat, {EnumItemType::Bun, 1});
    const auto second = Order(2, EnumCharacter::Cat, {EnumItemType::Cake, 1});
    const auto other = Order(3, EnumCharacter::Girl, {EnumItemType::Cake, 2});
    // The girl's order stands first in the list and must be skipped for the cat; of the cat's two,
    // the earlier in the list is returned. The comparison is by pointer, so an equal copy would
    // not pass.
    EXPECT_EQ(Bakery::RoomRules::FirstOrderOf({other, first, second}, EnumCharacter::Cat), first);
    // A customer without an order gives a null pointer, which the callers have to expect.
    EXPECT_EQ(Bakery::RoomRules::FirstOrderOf({other, first}, EnumCharacter::Meg), nullptr);

    // Pictures are counted from zero, so with 4 of them levels 0 to 3 are valid and 4 is already
    // one too many. A level of -1 must give none rather than turn into a huge index, and an empty
    // row has no picture even for level 0.
    const struct {
        int32_t level;
        size_t count;
        std::optional<size_t> picture;
    } levels[] = {{0, 4, 0}, {3, 4, 3}, {4, 4, std::nullopt}, {-1, 4, std::nullopt}, {0, 0, std::nullopt}};
    for (const auto& c : levels)
        EXPECT_EQ(Bakery::RoomRules::PictureForLevel(c.level, c.count), c.picture) << c.level << " of " << c.count;
}

// Runs the room's logic on a small hand-built scene. A test starts the scene, changes orders,
// board or levels, lets frames pass and then reads the result from the refs' active flags, colours
// and alpha.
class BakeryRoomTest : public resourcestest::ResourcesTest {
protected:
    // Makes the children name0, name1 and so on, and returns them in that order, so that the index
    // in the row is the level a picture stands for. They are left active, and hiding the wrong
    // ones is up to the logic.
    static std::vector<platform::Ref<platform::GameObject>> Row(platform::GameObject& room, const std::string& name,
                                                                int count) {
        std::vector<platform::Ref<platform::GameObject>> row;
        for (int i = 0; i < count; ++i)
            row.emplace_back(room.CreateChild(name + std::to_string(i)));
        return row;
    }
    SceneTweak BakeryScene() {
        return [](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            platform::GameObject* root = scene.CreateRoot("Bakery");
            auto* bakery = root->AddComponent<BakeryFeature>();
            // The second colour of each entry is the one the bubble takes; the first is given a
            // clearly different value so that a mix-up would show.
            bakery->settings.dragons = {{EnumItemType::DragonFire, "#FF0000", "#FFC9B8"},
                                        {EnumItemType::DragonFruit, "#00FF00", "#FFE0B8"}};
            platform::GameObject* roomObject = root->CreateChild("Room");
            auto* room = roomObject->AddComponent<Bakery::Refs::BakeryRoomRefs>();
            room->ovenImages = Row(*roomObject, "Stove", 4);
            room->cookerImages = Row(*roomObject, "Cooker", 4);
            room->fridgeImages = Row(*roomObject, "Fridge", 4);
            room->menuImages = Row(*roomObject, "Menu", 6);
            // Two customers are enough to tell one who orders from one who does not.
            for (EnumCharacter who : {EnumCharacter::Girl, EnumCharacter::Cat}) {
                platform::GameObject* place = roomObject->CreateChild("Customer");
                // Inactive as authored: the room logic finds and shows it.
                place->SetActive(false);
                auto* character = place->AddComponent<Bakery::Refs::CharacterAtBakeryRoomRefs>();
                character->character = who;
                character->canvasGroup = place->AddComponent<platform::ui::CanvasGroup>();
                character->btn = place->CreateChild("Button")->AddComponent<platform::ui::Button>();
                character->taskObj = place->CreateChild("Order");
                character->bubbleImage = character->taskObj->AddComponent<platform::ui::Image>();
                character->itemImage = character->taskObj->CreateChild("Item")->AddComponent<platform::ui::Image>();
                character->greenCheckObj = place->CreateChild("Ready");
            }
            bakery->room = room;
            root->AddComponent<Bakery::BakeryUnsortedLogic>();
            root->AddComponent<Bakery::Views::BakeryRoomLogic>();
            root->AddComponent<Bakery::Views::BakeryRoomBackgroundLogic>();
        };
    }
    BakeryFeature& Bakery() { return Get<BakeryFeature>(); }
    // Searches the list the feature holds, which the scene builder does not fill, so it works only
    // after the start. An absent customer throws and fails the test at once instead of handing
    // back a null.
    Bakery::Refs::CharacterAtBakeryRoomRefs& Customer(EnumCharacter who) {
        for (const auto& ref : Bakery().charactersRefs)
            if (ref && ref->character == who)
                return *ref.Get();
        throw std::runtime_error("no such customer");
    }
    // Reads only the object's own active flag. A customer still fading in counts as shown, however
    // low its alpha is.
    bool Shown(EnumCharacter who) { return Customer(who).GetGameObject().ActiveSelf(); }
    // Puts an opened item on a free cell of the Bakery board, which must have one, then runs two
    // frames so that the room has reacted before the test looks.
    void Place(ItemTypeAndLevel item) {
        Items::Refs::CellRefs* cell = Board().GetFreeCell(EnumField::Bakery);
        auto data = std::make_shared<Items::Data::ItemData>(item, EnumField::Bakery, cell->position,
                                                            EnumItemAccessState::Opened);
        Board().AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Bakery, 0.0f));
        Frames(2);
    }
    // The row's pictures that are shown, by index.
    static std::vector<size_t> ShownPictures(const std::vector<platform::Ref<platform::GameObject>>& row) {
        // Indices come out in ascending order, so the tests can compare with a plain list. Empty
        // refs are skipped.
        std::vector<size_t> shown;
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] && row[i]->ActiveSelf())
                shown.push_back(i);
        return shown;
    }
};

TEST_F(BakeryRoomTest, ACustomerWithoutAnOrderLeavesAtOnceAndFadesBackWithItsFirstOne) {
    Start(BakeryScene());
    Board().ChangeField(EnumField::Bakery);
    ASSERT_EQ(Bakery().charactersRefs.size(), 2u);
    // None of these lies on the Bakery board's start layout.
    const auto bun = Order(1, EnumCharacter::Cat, {EnumItemType::Bun, 3});
    // If either item were on the board already, the tick would stand in for the bubble and the
    // check of the order's object below would fail.
    const auto cake = Order(2, EnumCharacter::Cat, {EnumItemType::Cake, 3});
    Bakery().SetTasks({bun, cake});
    Frames(2);
    EXPECT_FALSE(Shown(EnumCharacter::Girl));
    ASSERT_TRUE(Shown(EnumCharacter::Cat));
    // Two orders by the cat: the room shows the first one, tinted for the stove's goods.
    EXPECT_EQ(Customer(EnumCharacter::Cat).task, bun);
    // Bun leads to the stove, the stove to the fire dragon, and that entry's second colour is
    // #FFC9B8.
    EXPECT_EQ(Customer(EnumCharacter::Cat).bubbleImage->color, *platform::ui::RichText::ParseColor("#FFC9B8"));
    EXPECT_TRUE(Customer(EnumCharacter::Cat).taskObj->ActiveSelf());

    // The bun handed in: the cake is the cat's order now, in the cooker's colour.
    bun->state = EnumTaskState::Complete;
    const auto girl = Order(3, EnumCharacter::Girl, {EnumItemType::Bun, 2});
    // The completed bun stays in the list ahead of the cake, so the room has to skip it by its
    // state.
    Bakery().SetTasks({bun, cake, girl});
    Frame();
    EXPECT_EQ(Customer(EnumCharacter::Cat).task, cake);
    EXPECT_EQ(Customer(EnumCharacter::Cat).bubbleImage->color, *platform::ui::RichText::ParseColor("#FFE0B8"));
    // The girl comes back over the fade's 0.2 s.
    ASSERT_TRUE(Shown(EnumCharacter::Girl));
    // Only one frame has passed since her order came, so the fade must still be in its first half.
    // Running more frames before this check would break it.
    EXPECT_LT(Customer(EnumCharacter::Girl).canvasGroup->alpha, 0.5f);
    // Twenty frames cover the fade as long as a frame lasts at least 0.01 s.
    Frames(20);
    EXPECT_FLOAT_EQ(Customer(EnumCharacter::Girl).canvasGroup->alpha, 1.0f);

    // Every order handed in: both leave in the same frame.
    cake->state = EnumTaskState::Complete;
    girl->state = EnumTaskState::Complete;
    Bakery().SetTasks({bun, cake, girl});
    // A single frame, because leaving has no fade to wait for.
    Frame();
    EXPECT_FALSE(Shown(EnumCharacter::Cat));
    EXPECT_FALSE(Shown(EnumCharacter::Girl));
    // The ref lets go of the old order too, not just the picture.
    EXPECT_EQ(Customer(EnumCharacter::Cat).task, nullptr);
}

TEST_F(BakeryRoomTest, TheTickReplacesTheBubbleOnlyWhileTheBoardHoldsTheOrderedItemOpened) {
    Start(BakeryScene());
    Board().ChangeField(EnumField::Bakery);
    Frames(2);
    const ItemTypeAndLevel wanted{EnumItemType::Biscuit, 3};
    Bakery().SetTasks({Order(1, EnumCharacter::Girl, wanted)});
    Frame();
    Bakery::Refs::CharacterAtBakeryRoomRefs& girl = Customer(EnumCharacter::Girl);
    EXPECT_TRUE(girl.taskObj->ActiveSelf());
    EXPECT_FALSE(girl.greenCheckObj->ActiveSelf());
    // Another level of the same goods is not what she asked for.
    Place({EnumItemType::Biscuit, 2});
    // Level 2 lies on the board while level 3 is wanted: type and level must both match.
    EXPECT_TRUE(girl.taskObj->ActiveSelf());
    Place(wanted);
    // The bubble and the tick are separate children of the customer, so each has to be switched by
    // itself and both are checked.
    EXPECT_FALSE(girl.taskObj->ActiveSelf());
    EXPECT_TRUE(girl.greenCheckObj->ActiveSelf());
    // The item gone from the board: the bubble is back.
    for (Items::Refs::ItemRefs* item : std::vector<Items::Refs::ItemRefs*>(Board().GetItems(EnumField::Bakery)))
        if (item->record->data && item->record->data->typeAndLevel == wanted)
            Board().DestroyItem(item, 0.0f);
    // The loop walked a copy of the board's list, so destroying an item could not disturb it.
    Frames(3);
    EXPECT_TRUE(girl.taskObj->ActiveSelf());
    EXPECT_FALSE(girl.greenCheckObj->ActiveSelf());
}

TEST_F(BakeryRoomTest, TheRoomShowsTheAppliancesAndTheMenuBoardAtTheirLevels) {
    Start(BakeryScene());
    Bakery::Refs::BakeryRoomRefs& room = *Bakery().room.Get();
    // Without level data no appliance picture shows; the menu board waits for the Bakery board.
    Bakery().SetEventState(Bakery::Data::EnumBakeryState::InProgress);
    // No frame runs before this check, so the rows must already be hidden when the state call
    // returns.
    EXPECT_EQ(ShownPictures(room.ovenImages), std::vector<size_t>{});
    Frame();
    // All six are still active as the scene made them, since nothing has chosen a menu picture
    // yet.
    EXPECT_EQ(ShownPictures(room.menuImages), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    Board().ChangeField(EnumField::Bakery);
    Frame();
    EXPECT_EQ(ShownPictures(room.menuImages), std::vector<size_t>{0});
    // The field is written directly with no call to announce it, so the room has to notice the new
    // level on its next frame.
    Bakery().menuLevel = 3;
    Frame();
    EXPECT_EQ(ShownPictures(room.menuImages), std::vector<size_t>{3});
    // An appliance type the room has no pictures for is refused, and the rows stay as they were.
    Bakery::Views::BakeryRoomBackgroundLogic& background = Get<Bakery::Views::BakeryRoomBackgroundLogic>();
    // Three different levels, so that a picture switched in the wrong row would be seen.
    background.ShowItemLevel(EnumItemType::Stove, 2);
    background.ShowItemLevel(EnumItemType::Cooker, 1);
    background.ShowItemLevel(EnumItemType::Fridge, 3);
    platform::LogCapture log;
    // Level 0 would be valid in each of the rows, so the refusal can come only from the type.
    background.ShowItemLevel(EnumItemType::Mill, 0);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "has no pictures in the room"));
    // Read with no frame in between: ShowItemLevel switches the pictures during the call.
    EXPECT_EQ(ShownPictures(room.ovenImages), std::vector<size_t>{2});
    EXPECT_EQ(ShownPictures(room.cookerImages), std::vector<size_t>{1});
    EXPECT_EQ(ShownPictures(room.fridgeImages), std::vector<size_t>{3});
}

} // namespace
