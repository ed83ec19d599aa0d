/*
 * Assembles the lottery's objects in code and hands them to the logic component through two
 * records, one for the window and one for the tile. The energy feature on the resources root is
 * required, since the gift pictures are made from its settings; the get-more-energy window and the
 * energy counter are optional, and their parts are left out when absent. Much of what is built
 * starts hidden or shares its place with a counterpart, and the logic switches between them at run
 * time.
 */
#include "resources/lottery/LotteryBuilder.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/EnergyViewRefs.h"
#include "resources/energy/views/GetMoreEnergyViewRefs.h"
#include "resources/lottery/LotteryViewLogic.h"
#include "wallet/energy/views/LotteryViewRefs.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/ViewRefs.h"
#include "views/ViewsBuilder.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Lottery {

namespace {

using namespace ::Views::ScreenWidgets;
using platform::GameObject;

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
// The gift row is laid out from this count. The logic needs at least this many energy packs in its
// settings to open every gift after a play.
constexpr int GiftsCount = 3;

// With a key, the label gets its text from the localisation component. Without one it is left for
// the logic to write.
platform::ui::Text* Label(GameObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset,
                          float fontSize, const std::string& key = {}) {
    platform::ui::Text* text = AddText(*Centered(parent, name, size, offset), fontSize, Ink);
    text->raycastTarget = false;
    if (!key.empty())
        text->GetGameObject().AddComponent<Localization::LocalizedText>()->key = key;
    return text;
}

// A small red mark in a corner of the object.
GameObject* RedPoint(GameObject& parent, platform::Vector2 offset) {
    GameObject* mark = Centered(parent, "RedPoint", {44, 44}, offset);
    AddImage(*mark, "circle", {0.9f, 0.2f, 0.15f, 1})->raycastTarget = false;
    mark->SetActive(false);
    return mark;
}

// Makes one gift with a closed face and an open one; the logic shows one and hides the other. The
// gift object is also the place from which the won energy starts.
GiftAtLotteryViewRefs* Gift(GameObject& gifts, int index, const std::vector<int32_t>& possiblePacks) {
    // Centres the row on its parent: with 3 gifts the offsets are -250, 0 and 250, which leaves 30
    // between gifts 220 wide.
    GameObject* object = Centered(gifts, "Gift" + std::to_string(index), {220, 260},
                                  {(static_cast<float>(index) - (GiftsCount - 1) / 2.0f) * 250.0f, 0});
    auto* gift = object->AddComponent<GiftAtLotteryViewRefs>();
    gift->btn = AddButton(*object, "panel_small");
    gift->collectableSpawnZone = object;
    // Under the pictures: the glow of the player's gift.
    GameObject* strong = Centered(*object, "Strong", {240, 280}, {0, 0});
    AddImage(*strong, "item_glow")->raycastTarget = false;
    strong->SetActive(false);
    gift->psStrong = strong;
    // Gifts opened after the player's own have no glow; the logic's SetShown skips a null object.
    gift->psWeak = nullptr;
    GameObject* closed = Centered(*object, "Closed", {170, 170}, {0, 0});
    AddImage(*closed, "gift")->raycastTarget = false;
    gift->giftObj = closed;
    GameObject* open = Stretched(*object, "Open", false);
    gift->energyObj = open;
    // One picture per possible amount, in the order of the settings list. OpenGiftEffect finds the
    // amount's index in that list and shows the picture with the same index, so the two orders
    // must stay equal.
    for (size_t i = 0; i < possiblePacks.size(); ++i) {
        GameObject* picture = Centered(*open, "Energy" + std::to_string(possiblePacks[i]), {120, 120}, {0, -40});
        // Bigger packs, bigger bolts.
        picture->GetTransform().localScale = {0.7f + 0.15f * static_cast<float>(i),
                                              0.7f + 0.15f * static_cast<float>(i)};
        AddImage(*picture, "energy")->raycastTarget = false;
        picture->SetActive(false);
        gift->energyImages.emplace_back(picture);
    }
    gift->energyText = Label(*open, "Amount", {200, 70}, {0, 80}, 52);
    return gift;
}

// Builds the window and its record. The amount, the message and the timer are written later by the
// logic.
LotteryViewRefs* Window(platform::Scene& scene, const std::vector<int32_t>& possiblePacks) {
    GameObject& canvas = ::Views::PopupsCanvas(scene);
    GameObject* screen = Stretched(canvas, "Lottery", false);
    auto* record = screen->AddComponent<::Views::ViewRefs>();
    record->type = ::Views::Data::EnumView::Lottery;
    record->settings = ::Views::Data::ViewSettings{
        ::Views::Data::EnumView::Lottery, 35, {::Views::Data::EnumViewProperty::BackBtnEnabled}};
    record->views.emplace_back(AddFadingPanel(*screen));
    // Left as a raycast target, unlike the decorative images, so taps beside the window do not
    // reach what lies behind it.
    GameObject* shade = Stretched(*screen, "Shade");
    AddImage(*shade, "shade");
    GameObject* window = Centered(*screen, "Window", {900, 760});
    AddImage(*window, "panel");
    record->closeBtns.emplace_back(AddButton(*Centered(*window, "Close", {96, 96}, {400, -330}), "close"));

    // The record sits on an object of its own next to the screen, not inside it, so hiding the
    // screen does not deactivate the record.
    auto* refs = canvas.CreateChild("LotteryRefs")->AddComponent<LotteryViewRefs>();
    refs->view = record;
    Label(*window, "Title", {700, 80}, {0, -300}, 54, "lottery_title");
    refs->maxEnergyText = Label(*window, "MaxEnergy", {700, 60}, {0, -220}, 40);
    // The row is 800 wide and three gifts span 720, from -360 to 360.
    GameObject* gifts = Centered(*window, "Gifts", {800, 280}, {0, 20});
    for (int i = 0; i < GiftsCount; ++i)
        refs->gifts.emplace_back(Gift(*gifts, i, possiblePacks));
    // Over the gifts while the lottery cannot be played; it also takes their taps.
    GameObject* cover = Stretched(*gifts, "Cover", false);
    AddImage(*cover, "white", {1, 0.97f, 0.9f, 0.85f});
    refs->coverObj = cover;
    // Takes the same place as the win message below. RefreshLotteryView shows exactly one of the
    // two, so changing that rule would make them overlap.
    GameObject* comeBack = Centered(*window, "ComeBackLater", {800, 150}, {0, 260});
    comeBack->SetActive(false);
    Label(*comeBack, "Text", {800, 60}, {0, -35}, 40, "lottery_come_back_later");
    GameObject* timer = Centered(*comeBack, "TimeLeft", {400, 60}, {0, 35});
    AddText(*timer, 44, Ink)->raycastTarget = false;
    // Added to the object that already carries the text; the logic then sets the time through this
    // component.
    refs->timeLeftText = timer->AddComponent<Common::TimeText>();
    refs->comeBackLaterTextObj = comeBack;
    GameObject* win = Centered(*window, "Win", {800, 80}, {0, 260});
    // Written by the lottery: the request to pick, then what the pick won.
    refs->winEnergyText = Label(*win, "Text", {800, 80}, {0, 0}, 40);
    refs->winEnergyTextObj = win;
    return refs;
}

// Builds the tile that opens the lottery and puts its record on the tile itself, which is what the
// logic listens to and refreshes.
LotteryOfferRefs* Tile(GameObject& getMoreEnergyWindow) {
    GameObject* tile = Centered(getMoreEnergyWindow, "Lottery", {780, 220}, {0, -330});
    AddImage(*tile, "panel_small");
    auto* refs = tile->AddComponent<LotteryOfferRefs>();
    GameObject* icon = Centered(*tile, "Icon", {150, 150}, {-290, 0});
    AddImage(*icon, "gift")->raycastTarget = false;
    Label(*tile, "Caption", {400, 60}, {-20, -50}, 40, "lottery_free_energy");
    // The ready line and the cooldown line share one place. RefreshOfferView shows at most one of
    // them, and neither before the first play.
    GameObject* ready = Centered(*tile, "Ready", {400, 60}, {-20, 20});
    refs->readyTimeLeftText = Label(*ready, "Text", {400, 60}, {0, 0}, 32);
    ready->SetActive(false);
    refs->readyObj = ready;
    GameObject* cooldown = Centered(*tile, "OnCooldown", {400, 60}, {-20, 20});
    refs->cooldownText = Label(*cooldown, "Text", {400, 60}, {0, 0}, 32);
    cooldown->SetActive(false);
    refs->onCooldownObj = cooldown;
    GameObject* open = Centered(*tile, "Get", {200, 100}, {270, 0});
    refs->getBtn = AddButton(*open, "button", 38);
    Caption(*open)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "lottery_open";
    // The button is 200 by 100, so a mark of 44 at this offset reaches 12 beyond its corner on
    // both axes.
    refs->redPointObj = RedPoint(*open, {90, -40});
    return refs;
}

} // namespace

// Without the resources root or its energy feature, an error is logged and nothing is built,
// neither window nor logic.
void BuildLottery(platform::Scene& scene) {
    GameObject* root = scene.Find("Resources");
    auto* energy = root ? root->GetComponent<Energy::EnergyFeature>() : nullptr;
    if (!energy) {
        platform::Log::Error("The lottery found no energy meter");
        return;
    }
    auto* logic = root->AddComponent<LotteryViewLogic>();
    // The logic's OnAwake attaches the tap listeners through `refs` and `offer`, so both have to
    // be set before it runs.
    logic->refs = Window(scene, energy->settings.lottery.possibleEnergyPacks);
    // Without this window there is no tile, and the logic's `offer` stays empty, which it checks
    // for at each use.
    if (GameObject* window = scene.Find("Popups/GetMoreEnergy/Window")) {
        logic->offer = Tile(*window);
        // The window's own record gets the same tile, so both sides refer to one object.
        if (GameObject* refsObject = scene.Find("Popups/GetMoreEnergyRefs"))
            if (auto* refs = refsObject->GetComponent<Energy::Views::GetMoreEnergyViewRefs>())
                refs->lotteryOffer = logic->offer;
    }
    // A counter that already has a mark keeps it; a second one would lie over the first and never
    // be switched.
    if (Energy::EnergyViewRefs* counter = energy->energyView.Get(); counter && !counter->redPointObj)
        counter->redPointObj = RedPoint(counter->GetGameObject(), {105, -40});
}

} // namespace Lottery
