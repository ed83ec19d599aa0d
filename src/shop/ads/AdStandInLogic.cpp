#include "shop/ads/AdStandInLogic.h"

#include "core/localization/LocalizedText.h"
#include "views/ScreenWidgets.h"
#include "views/components/MyButton.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Ads::Logic {

using namespace ::Views::ScreenWidgets;

namespace {

// Above every screen and pop-up of the game.
constexpr int StandInSortingOrder = 1000;
// Over the board and its bars, under the pop-ups.
constexpr int BannerSortingOrder = 50;
constexpr platform::Color Light{1, 1, 1, 1};
constexpr platform::Color Backdrop{0.08f, 0.1f, 0.16f, 1};
constexpr platform::Color BannerTint{0.95f, 0.93f, 0.86f, 1};

} // namespace

void AdStandInLogic::OnUpdate() {
    if (!service)
        return;
    // The banner comes before the panel because the early returns below would skip it whenever no
    // full-screen advert is up.
    if (banner) {
        const bool shown = service->IsBannerShown();
        if (banner->ActiveSelf() != shown)
            banner->SetActive(shown);
    }
    if (!panel)
        return;
    const bool onScreen = service->Displayed();
    if (panel->ActiveSelf() != onScreen)
        panel->SetActive(onScreen);
    if (!onScreen)
        return;
    const bool closable = service->CanClose();
    // Updates off screen return above, so the button keeps its last state when an advert ends; the
    // next advert's first update on screen sets it afresh.
    if (closeButton && closeButton->ActiveSelf() != closable)
        closeButton->SetActive(closable);
    if (timer) {
        // Rounded up, so the count never reads 0 while time is left: 4.2 seconds show as 5, and
        // 0.3 as 1.
        const int left = static_cast<int>(std::ceil(service->SecondsUntilClosable()));
        timer->text = closable ? std::string() : std::to_string(left);
    }
}

void AdStandInLogic::Close() {
    if (service)
        service->CloseShowing();
}

void AdStandInLogic::Visit() {
    if (service)
        service->ClickShowing();
}

AdStandInLogic* BuildAdStandIn(platform::GameObject& root, platform::LocalAdService& service) {
    root.AddComponent<platform::ui::Canvas>()->sortingOrder = StandInSortingOrder;
    root.AddComponent<platform::ui::CanvasScaler>();
    auto* logic = root.AddComponent<AdStandInLogic>();
    // Only the address is kept, so the service must outlive this logic.
    logic->service = &service;
    platform::GameObject* panel = Stretched(root, "Panel", false);
    AddImage(*panel, "shade", Backdrop);
    logic->panel = panel;
    platform::GameObject* title = Centered(*panel, "Title", {900, 160}, {0, -200});
    AddText(*title, 72, Light);
    title->AddComponent<Localization::LocalizedText>()->key = "ads_stand_in_title";
    platform::GameObject* note = Centered(*panel, "Note", {900, 120}, {0, -40});
    AddText(*note, 40, Light);
    note->AddComponent<Localization::LocalizedText>()->key = "ads_stand_in_note";
    logic->timer = AddText(*Centered(*panel, "Timer", {300, 140}, {0, 120}), 80, Light);
    // The advert's call to action, as a real advert has one.
    platform::GameObject* visit = Centered(*panel, "Visit", {520, 150}, {0, 420});
    AddButton(*visit, "button", 48)->onClick.AddListener([logic] { logic->Visit(); });
    Caption(*visit)->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "ads_stand_in_visit";
    platform::GameObject* close = Centered(*panel, "Close", {140, 140}, {380, -760});
    AddButton(*close, "close")->onClick.AddListener([logic] { logic->Close(); });
    close->SetActive(false);
    logic->closeButton = close;
    return logic;
}

void BuildAdBanner(platform::GameObject& root, AdStandInLogic& logic) {
    root.AddComponent<platform::ui::Canvas>()->sortingOrder = BannerSortingOrder;
    root.AddComponent<platform::ui::CanvasScaler>();
    // The banner's place at the bottom centre, under the screens' bottom buttons.
    platform::GameObject* banner = Centered(root, "Banner", {900, 100}, {0, 910});
    // The strip and its text must both give up raycasts; either one alone would still catch taps
    // meant for the board.
    AddImage(*banner, "panel_small", BannerTint)->raycastTarget = false;
    platform::ui::Text* bannerText = AddText(*Centered(*banner, "Text", {860, 90}), 38, Backdrop);
    bannerText->raycastTarget = false;
    bannerText->GetGameObject().AddComponent<Localization::LocalizedText>()->key = "ads_stand_in_banner";
    banner->SetActive(false);
    // From here on OnUpdate switches the strip; while this pointer is null it skips the banner.
    logic.banner = banner;
}

} // namespace Ads::Logic
