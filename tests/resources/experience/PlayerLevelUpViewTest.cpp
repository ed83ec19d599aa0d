// The level-up window: enough experience queues it, it shows the progress, the next level's rewards, the
// visitors the story brings and the right button, and the level rises when it closes with enough
// experience (and only then).
#include "resources/experience/ExperienceCoreLogic.h"
#include "resources/experience/ExperienceFeature.h"
#include "resources/experience/PlayerLevelUpViewBuilder.h"
#include "resources/experience/PlayerLevelUpViewLogic.h"
#include "resources/experience/PlayerLevelUpViewRefs.h"

#include "meta/events/EventsFeature.h"
#include "meta/quests/QuestsFeature.h"

#include "core/localization/Loc.h"
#include "items/BoardBuilder.h"
#include "items/settings/ItemsSettings.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/components/MyButton.h"

#include "support/FakeViews.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Experience::Data::EnumExperienceChangeCategory;
using Experience::Data::ExperienceTransaction;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Room::Data::EnumCharacter;
using Views::Data::EnumView;

// Herbs arrive at level 2 and come from apples of level 3; a mortar recipe and the mandrake's juice open at
// level 2.
Items::Settings::ItemsSettings Board() {
    Items::Settings::ItemsSettings settings;
    settings.gridSize = {3, 3};
    for (auto [type, id] : {std::pair{EnumItemType::Apple, "apple"}, std::pair{EnumItemType::Herb, "herb"}}) {
        Items::Settings::ItemSettings item;
        item.type = type;
        item.id = id;
        item.maxLevel = 3;
        item.sprites.assign(3, "item_" + std::string(id));
        settings.items.push_back(item);
    }
    // The index follows the order of the loop above: 0 is the apple, 1 is the herb. Reordering
    // that list would swap the generator and the new item.
    settings.items[1].availableOnLevel = 2;
    Items::Settings::StoredItemsSettings content;
    content.level = 3;
    content.items = {ItemTypeAndLevel(EnumItemType::Herb, 1)};
    settings.items[0].storedItems = {content};
    Items::Settings::RecipeSettings recipe;
    recipe.ingredients = {ItemTypeAndLevel(EnumItemType::Apple, 1), ItemTypeAndLevel(EnumItemType::Herb, 1)};
    recipe.result = ItemTypeAndLevel(EnumItemType::Herb, 2);
    // The same recipe goes to the mortar and the mandrake, so both open at the level being reached
    // when the player is at level 1.
    recipe.requiredPlayerLevel = 2;
    settings.mortar.recipes = {recipe};
    settings.mandrake.recipes = {recipe};
    settings.fields[Items::Data::EnumField::Main].field = Items::Data::EnumField::Main;
    return settings;
}

// The constructor builds and loads the whole scene, so a test starts with the window ready, the
// player at level 1 and no experience. Reaching level 2 takes 100 and pays 20; reaching level 3
// takes 300 and pays nothing.
class LevelUpTest : public ::testing::Test {
protected:
    LevelUpTest() : engine(testsupport::HeadlessEngineOptions()) {
        framework::GameFrameworkHandler::Initialize(engine);
        engine.RegisterScene("Game", [](platform::Scene& scene) {
            platform::GameObject* root = scene.CreateRoot("Experience");
            auto* feature = root->AddComponent<Experience::ExperienceFeature>();
            feature->settings.playerLevels = {{2, 100, {}, 20}, {3, 300, {}, 0}};
            root->AddComponent<Experience::Logic::ExperienceCoreLogic>();
            // Stands in for the real screens: tests open and close the window through its
            // SetActive, and the level-up logic reacts to that.
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            auto* events = scene.CreateRoot("Events")->AddComponent<Events::EventsFeature>();
            auto pack = std::make_shared<Events::Settings::EventsPackSettings>("d002-m");
            auto step = std::make_shared<Events::Settings::EventSettings>();
            // The step belongs to level 2, so it counts as news only while the player is at level
            // 1.
            step->conditions.level = 2;
            // Meg is named both here and among the appearing characters, to show that she is
            // listed once, and the bubbles come first.
            step->results.bubbles = {EnumCharacter::Meg};
            step->results.appearCharacters = {EnumCharacter::Girl, EnumCharacter::Meg, EnumCharacter::Cat};
            pack->events = {step};
            events->settings.packs = {pack};
            // Meg is shown, the girl hides at level-up, the cat has no settings at all.
            auto* quests = scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
            quests->settings.characters = {{EnumCharacter::Girl, "character_girl", "", "character_1", false},
                                           {EnumCharacter::Meg, "character_meg", "", "character_12", true}};
            Items::BuildBoard(scene, Board());
            Experience::BuildPlayerLevelUpView(scene);
        });
        engine.LoadScene("Game");
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60.0);
            engine.Pool().WaitIdle();
        }
    }
    Experience::ExperienceFeature& Exp() { return *engine.FindObjectOfType<Experience::ExperienceFeature>(true); }
    testsupport::FakeViews& Screens() { return *engine.FindObjectOfType<testsupport::FakeViews>(true); }
    Experience::Refs::PlayerLevelUpViewRefs& Window() { return *Exp().playerLevelUpView; }
    // A null component counts as not shown. A check that something is hidden therefore also passes
    // when it doesn't exist, while a check that it is shown needs both.
    static bool Shown(const platform::Component* c) { return c && c->GetGameObject().ActiveSelf(); }

    platform::Engine engine;
};

} // namespace

TEST_F(LevelUpTest, EnoughExperienceQueuesTheWindowAndClosingItRaisesTheLevel) {
    Experience::ExperienceFeature& exp = Exp();
    int enough = 0;
    auto onEnough = exp.OnEnoughExpForLevelUp.Subscribe([&] { ++enough; });
    // 60 stays under the threshold of 100, so nothing is announced; the next 90 bring the total to
    // 150 and the event fires once.
    exp.AddExperience(ExperienceTransaction("quest", EnumExperienceChangeCategory::Quest, 60, std::nullopt));
    EXPECT_EQ(enough, 0);
    exp.AddExperience(ExperienceTransaction("quest", EnumExperienceChangeCategory::Quest, 90, std::nullopt));
    EXPECT_EQ(enough, 1);
    // The shown value moves apart from the real one, which is already 150. The text and the bar
    // follow the shown 90, while the button follows the real total: level-up is offered although
    // the bar isn't full yet.
    exp.SetExperienceVisible(90);
    Screens().SetActive(EnumView::LevelUp, true);
    EXPECT_EQ(Window().playerExpText->text, "90/100") << "the bar shows what has landed";
    // A full bar is 700 wide, and 90 of 100 gives 630.
    EXPECT_FLOAT_EQ(Window().expFillImage->GetTransform().size.x, 630.0f);
    EXPECT_TRUE(Shown(Window().levelUpBtn.Get()));
    EXPECT_FALSE(Shown(Window().okBtn.Get()));
    EXPECT_TRUE(Window().expRewardObj->ActiveSelf());
    EXPECT_EQ(Window().expRewardText->text, "XP\n +20");
    exp.SetExperienceVisible(150);
    EXPECT_EQ(Window().playerExpText->text, "150/100");
    // Without the cap, 150 of 100 would stretch the bar to 1050.
    EXPECT_FLOAT_EQ(Window().expFillImage->GetTransform().size.x, 700.0f) << "capped at a full bar";
    EXPECT_EQ(exp.playerLevel, 1) << "the level waits for the window to close";

    // Closing is what triggers the level change; up to this line the threshold has not been taken
    // off and the bonus has not been paid.
    Screens().SetActive(EnumView::LevelUp, false);
    EXPECT_EQ(exp.playerLevel, 2);
    EXPECT_EQ(exp.experience, 70) << "150 - 100, then the level's bonus of 20";
}

TEST_F(LevelUpTest, TheWindowOpenedBelowTheThresholdShowsOkAndClosingItChangesNothing) {
    Experience::ExperienceFeature& exp = Exp();
    // Set directly and below 100, so the window is opened by the test and not by the event.
    // Closing it has to compare the experience with the threshold again, or a plain look at the
    // progress would raise the level.
    exp.experience = 40;
    Screens().SetActive(EnumView::LevelUp, true);
    EXPECT_TRUE(Shown(Window().okBtn.Get()));
    EXPECT_FALSE(Shown(Window().levelUpBtn.Get()));
    Screens().SetActive(EnumView::LevelUp, false);
    EXPECT_EQ(exp.playerLevel, 1);
    EXPECT_EQ(exp.experience, 40);
}

TEST_F(LevelUpTest, TheStoryStepsOfTheNextLevelNameItsVisitorsOnceEachInStoryOrder) {
    auto* logic = engine.FindObjectOfType<Experience::Logic::PlayerLevelUpViewLogic>(true);
    // The list is the story's order without repeats, before any filtering: the girl and the cat
    // are in it even though the window won't draw them. Leaving them out is the job of the drawing
    // step.
    EXPECT_EQ(logic->FindNewCharactersAtEvents(),
              (std::vector<EnumCharacter>{EnumCharacter::Meg, EnumCharacter::Girl, EnumCharacter::Cat}));
    // The search looks at the level after the current one. From level 2 that is level 3, which has
    // no story step.
    Exp().playerLevel = 2;
    EXPECT_TRUE(logic->FindNewCharactersAtEvents().empty());
}

TEST_F(LevelUpTest, OnlyVisitorsTheirSettingsLetItShowAreDrawnWithTheirPictureAndName) {
    // Created before the window opens, because the error about the missing settings is logged
    // while the slots are being filled.
    platform::LogCapture log;
    Screens().SetActive(EnumView::LevelUp, true);
    const auto& slots = Window().characters;
    // At least two slots are needed, or the loop below would have nothing to check and pass
    // without proving anything.
    ASSERT_GE(slots.size(), 2u);
    ASSERT_TRUE(slots[0]->spriteImage.Get() && slots[0]->text.Get());
    EXPECT_TRUE(Shown(slots[0].Get()));
    EXPECT_EQ(slots[0]->spriteImage->sprite, "character_meg");
    // The name is localized first and then put into the localized phrase. Building the expected
    // text the same way keeps the check independent of the wording.
    EXPECT_EQ(slots[0]->text->text,
              Localization::Loc::Localize("visit_of", Localization::Loc::Localize("character_12")));
    // Slots without a visitor have to be switched off, not just left unfilled.
    for (size_t i = 1; i < slots.size(); ++i)
        EXPECT_FALSE(Shown(slots[i].Get())) << "the girl is hidden at level-up and the cat cannot be drawn";
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Character 2 visits at level 2 but has no character settings"));
}

TEST_F(LevelUpTest, TheWindowShowsTheNextLevelsNewItemWithItsGeneratorItsRecipeAndTheKombuchaHint) {
    Screens().SetActive(EnumView::LevelUp, true);
    Experience::Refs::PlayerLevelUpViewRefs& window = Window();
    ASSERT_TRUE(Shown(window.newItemView.Get()));
    // The herb is new because it becomes available at level 2, and the apple stands beside it
    // because its stored items contain the herb. The energy mark belongs to the generator alone.
    EXPECT_EQ(window.newItemView->items[0]->itemImage->sprite, "item_apple") << "the generator";
    EXPECT_TRUE(window.newItemView->items[0]->energyObj->ActiveSelf());
    EXPECT_EQ(window.newItemView->items[1]->itemImage->sprite, "item_herb") << "the new item";
    EXPECT_FALSE(window.newItemView->items[1]->energyObj->ActiveSelf());
    ASSERT_TRUE(Shown(window.newRecipeView.Get()));
    // The recipe has two ingredients, so the images at 0 and 1 are used and the one at 2 is
    // hidden. A plus sign stands between neighbours, one fewer than the ingredients, so only the
    // first is on.
    EXPECT_TRUE(Shown(window.newRecipeView->ingredientsImages[1].Get()));
    EXPECT_FALSE(Shown(window.newRecipeView->ingredientsImages[2].Get()));
    EXPECT_TRUE(window.newRecipeView->plusesObjs[0]->ActiveSelf());
    EXPECT_FALSE(window.newRecipeView->plusesObjs[1]->ActiveSelf());
    EXPECT_TRUE(window.kombuchaView->ActiveSelf());
    // The juice hint stays off even though the mandrake's recipe opens at this same level; the
    // kombucha hint is the one shown.
    EXPECT_FALSE(window.mandrakeToJuiceView->ActiveSelf());
    // With no experience, closing doesn't raise the level, so the next line sets it by hand. The
    // window is closed and opened again because its contents are worked out on opening.
    Screens().SetActive(EnumView::LevelUp, false);
    Exp().playerLevel = 2;
    Screens().SetActive(EnumView::LevelUp, true);
    // From level 2 the window looks at level 3, where nothing opens. The same window object is
    // used again, so parts switched on the first time have to be switched off.
    EXPECT_FALSE(Shown(window.newItemView.Get()));
    EXPECT_FALSE(Shown(window.newRecipeView.Get()));
    EXPECT_FALSE(window.kombuchaView->ActiveSelf());
}
