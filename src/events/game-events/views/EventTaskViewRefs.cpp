/*
 * Fills one task card and builds its object tree. Both task forms store their record, clear the
 * other one and pass plain pictures and amounts to the shared Draw, which activates the card and
 * sets its pictures, state and reward rows. The builder fills the references that Draw reads and
 * leaves the card inactive. Draw skips a missing picture, row, state object or debug button, so a
 * card may lack any of them.
 */
#include "events/game-events/views/EventTaskViewRefs.h"

#include "events/bakery/views/BakeryTaskRewardViewRefs.h"

#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace GameEvents::Views {

namespace {

using platform::GameObject;

// Writes one amount into every row of a kind. An amount of 25 shows the row with "+25"; 0 or less
// hides it, though the text is still written.
void DrawRows(const EventTaskViewRefs::RewardRows& rows, int32_t amount) {
    for (const auto& row : rows) {
        if (!row)
            continue;
        row->GetGameObject().SetActive(amount > 0);
        if (row->amountText)
            row->amountText->text = "+" + std::to_string(amount);
    }
}

void Show(const platform::Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void EventTaskViewRefs::DrawWithoutData() {
    taskData.reset();
    astronomyTaskData.reset();
    GetGameObject().SetActive(false);
}

void EventTaskViewRefs::Draw(const Bakery::Data::MenuTaskData& newTaskData, bool isTaskCanBeComplete,
                             const std::string& characterSprite, const std::string& itemSprite, bool isDebug) {
    taskData = newTaskData;
    astronomyTaskData.reset();
    // The empty braces become an empty second sprite name, which makes the shared Draw hide that
    // picture; the eight arguments select that form.
    Draw(isTaskCanBeComplete, characterSprite, {}, itemSprite, isDebug, newTaskData.stars, newTaskData.coins,
         newTaskData.experience);
}

void EventTaskViewRefs::Draw(const Astronomy::Data::AstronomyTaskData& newAstronomyTaskData, bool isTaskCanBeComplete,
                             const std::string& characterSprite, const std::string& generatorSprite,
                             const std::string& itemSprite, bool isDebug) {
    astronomyTaskData = newAstronomyTaskData;
    taskData.reset();
    Draw(isTaskCanBeComplete, characterSprite, generatorSprite, itemSprite, isDebug, newAstronomyTaskData.stars,
         newAstronomyTaskData.coins, newAstronomyTaskData.experience);
}

// Leaves both task records as they are, so a direct call changes the look of the card but not
// which task it holds.
void EventTaskViewRefs::Draw(bool isTaskCanBeComplete, const std::string& characterSprite,
                             const std::string& subCharacterSprite, const std::string& itemSprite, bool isDebug,
                             int32_t stars, int32_t coins, int32_t exp) {
    GetGameObject().SetActive(true);
    if (characterImage)
        characterImage->sprite = characterSprite;
    if (subCharacterImage) {
        // The second picture is switched on every draw, so one shown for an earlier task
        // disappears when the next has none.
        subCharacterImage->GetGameObject().SetActive(!subCharacterSprite.empty());
        subCharacterImage->sprite = subCharacterSprite;
    }
    if (taskItemImage)
        taskItemImage->sprite = itemSprite;
    // The two states are opposites, so one of them is hidden after each draw; the builder puts
    // both at the same spot.
    Show(canBeCompleteObj, isTaskCanBeComplete);
    Show(cannotBeCompleteObj, !isTaskCanBeComplete);
    if (completeDebugBtn)
        completeDebugBtn->GetGameObject().SetActive(isDebug);
    DrawRows(expRewards, exp);
    DrawRows(coinsRewards, coins);
    DrawRows(starsRewards, stars);
}

namespace {

using namespace ::Views::ScreenWidgets;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// Adds a centred picture that takes no pointer input, so it cannot block a button it overlaps.
platform::ui::Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite,
                             platform::Vector2 size, platform::Vector2 offset) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, offset), sprite);
    image->raycastTarget = false;
    return image;
}

// The returned component sits on the row object itself, so when DrawRows hides that object the
// icon and the amount go with it.
platform::Ref<Bakery::Views::BakeryTaskRewardViewRefs> RewardRow(GameObject& parent, const std::string& name,
                                                                 const std::string& icon, platform::Vector2 offset) {
    GameObject* row = Centered(parent, name, {150, 48}, offset);
    auto* refs = row->AddComponent<Bakery::Views::BakeryTaskRewardViewRefs>();
    Picture(*row, "Icon", icon, {44, 44}, {-50, 0});
    refs->amountText =
        AddText(*Centered(*row, "Amount", {100, 48}, {26, 0}), 32, Ink, platform::ui::TextAnchor::MiddleLeft);
    refs->amountText->raycastTarget = false;
    return refs;
}

Common::MyButton* CaptionedButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                  const std::string& caption, platform::Vector2 size, platform::Vector2 offset) {
    GameObject* object = Centered(parent, name, size, offset);
    Common::MyButton* button = AddButton(*object, sprite, 32);
    if (platform::ui::Text* label = Caption(*object))
        label->text = caption;
    return button;
}

} // namespace

EventTaskViewRefs* BuildEventTaskCard(GameObject& parent, const std::string& name, platform::Vector2 size,
                                      platform::Vector2 offset) {
    GameObject* card = Centered(parent, name, size, offset);
    auto* refs = card->AddComponent<EventTaskViewRefs>();
    Picture(*card, "Back", "quest_card", size, {0, 0});
    // Positions count from the card's centre, so left and right are its edges. For a card 900 wide
    // left is -450, which puts the character at -355 and the reward rows at 0.
    const float left = -size.x / 2;
    refs->characterImage = Picture(*card, "Character", "", {150, 150}, {left + 95, 0});
    refs->subCharacterImage = Picture(*card, "SubCharacter", "", {72, 72}, {left + 150, 50});
    GameObject* item = Centered(*card, "Task", {130, 130}, {left + 270, 0});
    AddImage(*item, "cell")->raycastTarget = false;
    refs->taskItemImage = Picture(*item, "Item", "", {110, 110}, {0, 0});
    refs->infoBtn = AddButton(*Centered(*item, "Info", {48, 48}, {52, -52}), "question");

    refs->expRewards.push_back(RewardRow(*card, "Exp", "exp", {left + 450, -52}));
    refs->coinsRewards.push_back(RewardRow(*card, "Coins", "coin", {left + 450, 0}));
    refs->starsRewards.push_back(RewardRow(*card, "Stars", "star", {left + 450, 52}));
    // The rows double as the start points of the reward flights; front() is valid because each
    // list has just received its row.
    refs->expSpawnZone = &refs->expRewards.front()->GetGameObject();
    refs->coinsSpawnZone = &refs->coinsRewards.front()->GetGameObject();
    refs->starsSpawnZone = &refs->starsRewards.front()->GetGameObject();

    const float right = size.x / 2;
    GameObject* can = Centered(*card, "CanComplete", {200, 90}, {right - 130, 0});
    refs->completeBtn = CaptionedButton(*can, "Complete", "button", "Done", {200, 90}, {0, 0});
    refs->completeBtnCanvas = can->AddComponent<platform::ui::Canvas>();
    refs->canBeCompleteObj = can;
    GameObject* cannot = Centered(*card, "CannotComplete", {200, 90}, {right - 130, 0});
    AddImage(*cannot, "panel_small", {0.8f, 0.78f, 0.74f, 1})->raycastTarget = false;
    AddText(*Stretched(*cannot, "Label"), 30, Ink)->text = "Not yet";
    refs->cannotBeCompleteObj = cannot;
    // The debug button hangs on the card, not on either state object, so it can show whether or
    // not the task is ready. Its centre lies 30 from the card's edge and its half height is 28,
    // which leaves a margin of 2.
    refs->completeDebugBtn =
        CaptionedButton(*card, "CompleteDebug", "button_blue", "Dev", {90, 56}, {right - 130, -size.y / 2 + 30});
    refs->completeDebugBtn->GetGameObject().SetActive(false);
    card->SetActive(false);
    return refs;
}

} // namespace GameEvents::Views
