/*
 * Assembles the whole astronomy event in code. BuildAstronomy creates the root with its feature,
 * fills in the packaged settings, builds the screen and the windows, and adds the logic components
 * last. BuildScreen collects its widgets in an AstronomyViewRefs and hangs that on the feature, so
 * whoever holds the feature can reach them. The order matters: the window builders receive the
 * feature with its settings in place, and the logics are added to a finished set-up.
 */
#include "events/astronomy/AstronomyBuilder.h"

#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/AstronomyMatchLogic.h"
#include "events/astronomy/AstronomyProgressLogic.h"
#include "events/astronomy/AstronomySaveAndLoadDataLogic.h"
#include "events/astronomy/AstronomyStartAndFinishEventLogic.h"
#include "events/astronomy/AstronomyTasksLogic.h"
#include "events/astronomy/AstronomyUpgradesLogic.h"
#include "events/astronomy/AstronomyViewLogic.h"
#include "events/astronomy/views/AstronomyCollectionsLogic.h"
#include "events/astronomy/views/AstronomyDialogsLogic.h"
#include "events/astronomy/views/AstronomyRoomLogic.h"
#include "events/astronomy/views/AstronomyTasksViewLogic.h"
#include "events/astronomy/views/AstronomyUpgradeSuccessPopupViewLogic.h"
#include "events/astronomy/views/AstronomyUpgradesViewLogic.h"
#include "events/astronomy/views/AstronomyWindowsBuilder.h"
#include "events/game-events/views/EventRewardsBarBuilder.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Astronomy {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color Snow{1, 1, 1, 1};
constexpr platform::Color NightSky{0.11f, 0.14f, 0.3f, 1};

// A point of the portrait reference screen as an offset from a full-screen parent's centre.
Vector2 At(float x, float y) {
    // The reference screen is 1080 by 1920 with y growing downwards, so its centre is (540, 960).
    // At(430, 252) gives (-110, -708): a little left of the centre and far above it.
    return {x - 540.0f, y - 960.0f};
}

platform::ui::Image* Picture(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset,
                             const std::string& sprite) {
    platform::ui::Image* image = AddImage(*Centered(parent, name, size, offset), sprite);
    // Pictures are decoration: with raycasts off, one lying on a button does not swallow its taps.
    image->raycastTarget = false;
    return image;
}

Common::MyButton* CaptionedButton(GameObject& parent, const std::string& name, Vector2 size, Vector2 offset,
                                  const std::string& sprite, const std::string& key) {
    Common::MyButton* button = AddButton(*Centered(parent, name, size, offset), sprite, 30);
    // The caption is reached through the finished button, and its text is set by localisation key
    // instead of a fixed string; a button without a caption is returned as it is.
    if (platform::ui::Text* caption = Caption(button->GetGameObject()))
        caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return button;
}

// The observatory: five task spheres floating over the night sky, the three instruments, the telescope and
// the zodiac pieces.
AstronomyRoomRefs* BuildRoom(GameObject& parent) {
    GameObject* object = Centered(parent, "Room", {540, 250}, {-260, -12});
    AddImage(*object, "astronomy_sky", NightSky);
    auto* room = object->AddComponent<AstronomyRoomRefs>();
    for (int i = 0; i < 5; ++i) {
        // The centres run -210, -105, 0, 105, 210. At 96 wide, neighbours are 9 apart and the row
        // takes 516 of the room's 540.
        GameObject* slot =
            Centered(*object, "Sphere" + std::to_string(i), {96, 110}, {-210.0f + 105.0f * static_cast<float>(i), -60});
        auto* sphere = slot->AddComponent<AstronomySphereAtRoom>();
        // Button and pictures hang on this inner object, which is the one handed over as toMove,
        // so a sphere can float while its slot keeps its place.
        GameObject* moving = Centered(*slot, "Float", {96, 96});
        sphere->toMove = moving;
        sphere->btn = AddButton(*moving, "circle");
        sphere->itemImage = Picture(*moving, "Item", {70, 70}, {0, 0}, "white");
        sphere->generatorImage = Picture(*moving, "Generator", {40, 40}, {-34, 34}, "white");
        GameObject* tick = Centered(*moving, "Ready", {36, 36}, {34, 34});
        AddImage(*tick, "check")->raycastTarget = false;
        tick->SetActive(false);
        sphere->greenCheckMarkObj = tick;
        // Slots are built hidden, so the room shows no sphere until one is activated; the list
        // still holds all five, in order from left to right.
        slot->SetActive(false);
        room->spheres.emplace_back(sphere);
    }
    room->weatherSprites = {"item_weather_1", "item_weather_2", "item_weather_3"};
    room->mapsSprites = {"item_maps_1", "item_maps_2", "item_maps_3"};
    room->toolsSprites = {"item_tools_1", "item_tools_2", "item_tools_3"};
    // The numbers in these names have gaps, so a sprite is picked by its place in the list: index
    // 1 is item_telescope_4.
    room->telescopeSprites = {"item_telescope_2", "item_telescope_4", "item_telescope_5"};
    // The four instrument pictures start with the first sprite of their lists, so the room shows
    // the lowest stage until it is refreshed.
    room->weatherImage = Picture(*object, "Weather", {70, 70}, {-220, 70}, "item_weather_1");
    room->mapsImage = Picture(*object, "Maps", {70, 70}, {-140, 70}, "item_maps_1");
    room->toolsImage = Picture(*object, "Tools", {70, 70}, {-60, 70}, "item_tools_1");
    room->telescopeImage = Picture(*object, "Telescope", {100, 100}, {50, 60}, "item_telescope_2");
    // The pieces stand 30 apart at 40 wide, so neighbours overlap by 10. The last is centred at
    // 250 and ends at 270, exactly the room's right edge. Unlike the spheres they are built
    // visible.
    for (int i = 0; i < 5; ++i)
        room->zodiacObjects.emplace_back(&Picture(*object, "Zodiac" + std::to_string(i), {40, 40},
                                                  {130.0f + 30.0f * static_cast<float>(i), 90},
                                                  "astronomy_zodiac_piece")
                                              ->GetGameObject());
    return room;
}

void BuildScreen(platform::Scene& scene, AstronomyFeature& astronomy) {
    GameObject* board = scene.Find("Board");
    // Without a board the feature's view is left as it was, while BuildAstronomy goes on to the
    // windows and the logics.
    if (!board)
        return;
    auto* refs = board->AddComponent<AstronomyViewRefs>();
    astronomy.view = refs;
    // Both boards are looked up, not built here, so they have to be in the scene under "Board"
    // beforehand.
    refs->mainBoardView = scene.Find("Board/MainView");
    refs->astronomyBoardView = scene.Find("Board/AstronomyView");

    GameObject* screen = Stretched(*board, "AstronomyScreen", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::Astronomy;
    // The view type stands both on the record and in its settings; the two have to stay the same.
    record->settings = ::Views::Data::ViewSettings{::Views::Data::EnumView::Astronomy, 5, {}};
    record->views.emplace_back(AddFadingPanel(*screen));
    refs->view = record;

    // The band between the top bar and the board, left of the shop's cart: back, title, upgrades, stars.
    GameObject* band = Centered(*screen, "Band", {860, 90}, At(430, 252));
    // Centred at 430 and 860 wide, the band covers 0 to 860 of the screen's 1080 and leaves 220
    // free on the right.
    AddImage(*band, "white", {0.2f, 0.24f, 0.5f, 0.92f});
    refs->backBtn = CaptionedButton(*band, "Back", {170, 76}, {-330, 0}, "button_blue", "astronomy_back");
    auto* title = AddText(*Centered(*band, "Title", {260, 76}, {-120, 0}), 38, Snow);
    title->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "astronomy_title";
    // The refs sit on an object of their own beside the button, not above it, so switching that
    // object off would not hide the button.
    auto* upgrades = band->CreateChild("OpenUpgradesBtnRefs")->AddComponent<Shop::Views::OpenShopBtnRefs>();
    upgrades->field = Items::Data::EnumField::Astronomy;
    upgrades->btn = CaptionedButton(*band, "Upgrades", {220, 76}, {110, 0}, "button", "astronomy_upgrades");
    // A canvas of its own lets this one button be sorted apart from the rest of the band.
    upgrades->canvas = upgrades->btn->GetGameObject().AddComponent<platform::ui::Canvas>();
    // Over the tutorial's board hints while the tutorial lifts it.
    upgrades->canvas->sortingOrder = 53;
    refs->openUpgradesBtn = upgrades;
    Picture(*band, "StarIcon", {56, 56}, {270, 0}, "star");

    // Under the board, over the main board's buttons: the room, the tasks button and the ladder bar.
    GameObject* bottom = Centered(*screen, "Bottom", {1080, 296}, At(540, 1772));
    // At 296 high and centred on 1772, the panel runs from 1624 to 1920, the lower edge of the
    // reference screen.
    AddImage(*bottom, "white", {0.86f, 0.88f, 0.98f, 1.0f});
    refs->room = BuildRoom(*bottom);
    refs->openTasksBtn = GameEvents::Views::BuildOpenEventTasksBtn(*bottom, "OpenTasks", "Tasks", {112, -20});
    // The shared builder takes a plain caption, so the localisation key is added afterwards; each
    // step to the caption may come back null and is checked.
    if (refs->openTasksBtn && refs->openTasksBtn->btn)
        if (platform::ui::Text* caption = Caption(refs->openTasksBtn->btn->GetGameObject()))
            caption->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "astronomy_tasks";
    GameObject* dot = Centered(*bottom, "TasksNotifier", {44, 44}, {192, -110});
    // The dot lies close to the tasks button and takes no raycasts, so it cannot catch a tap meant
    // for the button.
    AddImage(*dot, "badge")->raycastTarget = false;
    dot->SetActive(false);
    refs->openTasksNotifier = dot;
    // The panel's width is shared out without overlap: the room spans -530 to 10, the tasks button
    // is centred at 112, its dot ends at 214, and this bar spans 225 to 535.
    refs->rewardBar = GameEvents::Views::BuildEventRewardsBar(*bottom, "RewardsBar", {310, 200}, {380, -30});
}

} // namespace

void BuildAstronomy(platform::Scene& scene) {
    const platform::PackagedData& package = scene.GetEngine().Packaged();
    GameObject* root = scene.CreateRoot("Astronomy");
    // The feature comes before everything else, because the settings, the screen and the windows
    // are all attached to it.
    auto* astronomy = root->AddComponent<AstronomyFeature>();
    using platform::json::ReadPackagedSettings;
    astronomy->settings =
        ReadPackagedSettings<Settings::AstronomySettings>(package, Settings::AstronomySettings::PackagedPath);
    astronomy->tasksSettings =
        ReadPackagedSettings<Settings::AstronomyTasksSettings>(package, Settings::AstronomyTasksSettings::PackagedPath);
    astronomy->astronomyUpgradesSettings = ReadPackagedSettings<Settings::AstronomyUpgradesSettings>(
        package, Settings::AstronomyUpgradesSettings::PackagedPath);
    astronomy->collectionsSettings = ReadPackagedSettings<Settings::AstronomyCollectionsSettings>(
        package, Settings::AstronomyCollectionsSettings::PackagedPath);
    // Runs after the settings are read, as do the window builders, so they can rely on the values
    // in the feature.
    BuildScreen(scene, *astronomy);
    Views::BuildTasksWindow(scene, *astronomy);
    Views::BuildUpgradesWindow(scene, *astronomy);
    Views::BuildUpgradeSuccessPopup(scene, *astronomy);
    // The logics join the same root as the feature and come after the screen and the windows, so
    // the widgets they work on exist whenever they wake.
    root->AddComponent<AstronomySaveAndLoadDataLogic>();
    root->AddComponent<AstronomyUpgradesLogic>();
    root->AddComponent<AstronomyTasksLogic>();
    root->AddComponent<AstronomyStartAndFinishEventLogic>();
    root->AddComponent<AstronomyViewLogic>();
    root->AddComponent<AstronomyProgressLogic>();
    root->AddComponent<AstronomyMatchLogic>();
    root->AddComponent<Views::AstronomyTasksViewLogic>();
    root->AddComponent<Views::AstronomyCollectionsLogic>();
    root->AddComponent<Views::AstronomyUpgradesViewLogic>();
    root->AddComponent<Views::AstronomyUpgradeSuccessPopupViewLogic>();
    root->AddComponent<Views::AstronomyRoomLogic>();
    root->AddComponent<Views::AstronomyDialogsLogic>();
}

} // namespace Astronomy
