/*
 * Builds one reward screen holding a window for each of the four listed kinds of reward, then a
 * separate root object for the feature and its logics. The windows hang under the same screen
 * object and share its single view record, so the screen opens and closes as one view, and the
 * view logic chooses which window is active on it. The feature's window list links the two halves:
 * the logics find a window there by its kind.
 */
#include "resources/rewards/RewardsBuilder.h"

#include "resources/rewards/RewardsCoreLogic.h"
#include "resources/rewards/RewardsFeature.h"
#include "resources/rewards/RewardsSaveAndLoadDataLogic.h"
#include "resources/rewards/RewardsViewLogic.h"
#include "resources/rewards/RewardsViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Rewards {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// Limits only what is drawn: a record with six items shows its first four, and collecting it still
// pays all six.
constexpr int SlotsPerWindow = 4;

RewardsViewRefs* Window(GameObject& screen, ::Views::ViewRefs& record, Data::EnumRewardSource source) {
    GameObject* object = Stretched(screen, "Window" + std::to_string(static_cast<int>(source)), false);
    auto* refs = object->AddComponent<RewardsViewRefs>();
    refs->source = source;
    refs->view = &record;
    // A tap anywhere picks the rewards up.
    GameObject* tapArea = Stretched(*object, "TapArea");
    AddImage(*tapArea, "shade");
    refs->tapCatcher = tapArea->AddComponent<platform::ui::Button>();
    GameObject* panel = Centered(*object, "Panel", {900, 560});
    // The panel lies over the tap area, so neither it nor the texts and item images on it are
    // raycast targets; otherwise they would catch taps meant for the button underneath.
    AddImage(*panel, "panel")->raycastTarget = false;
    auto* title = AddText(*Centered(*panel, "Title", {800, 80}, {0, -200}), 54, Ink);
    title->raycastTarget = false;
    title->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "rewards_title";
    auto* hint = AddText(*Centered(*panel, "Hint", {800, 60}, {0, 210}), 36, Ink);
    hint->raycastTarget = false;
    hint->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "rewards_tap_to_collect";
    for (int i = 0; i < SlotsPerWindow; ++i) {
        // Centres the row on the panel: slots 0 to 3 get x = -300, -100, 100 and 300, which leaves
        // 30 units between slots 170 wide.
        const float x = (static_cast<float>(i) - (SlotsPerWindow - 1) / 2.0f) * 200.0f;
        GameObject* slot = Centered(*panel, "Item" + std::to_string(i), {170, 170}, {x, 10});
        platform::ui::Image* image = AddImage(*slot, "");
        image->raycastTarget = false;
        // The slot object doubles as the zone its item starts from when the reward is collected.
        refs->items.push_back({image, slot});
    }
    return refs;
}

} // namespace

void BuildRewards(platform::Scene& scene) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "Rewards", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::Rewards;
    record->settings = ::Views::Data::ViewSettings{::Views::Data::EnumView::Rewards, 40, {}};
    record->views.emplace_back(AddFadingPanel(*screen));

    GameObject* root = scene.CreateRoot("Rewards");
    auto* feature = root->AddComponent<RewardsFeature>();
    // A kind left out of this list has no window, so its items would stay pending with nothing to
    // tap. The list is filled before the view logic is added, since that logic attaches its tap
    // listeners in a single pass when it wakes.
    for (Data::EnumRewardSource source :
         {Data::EnumRewardSource::DungeonDailyReward, Data::EnumRewardSource::DungeonPrize,
          Data::EnumRewardSource::DungeonGrandPrizes, Data::EnumRewardSource::Event})
        feature->views.emplace_back(Window(*screen, *record, source));
    root->AddComponent<RewardsCoreLogic>();
    root->AddComponent<RewardsSaveAndLoadDataLogic>();
    root->AddComponent<RewardsViewLogic>();
}

} // namespace Rewards
