/*
 * Drives the hints for opening the shop and for buying the bakery's menu and stove. Taps on the
 * shop and menu buttons complete their steps through listeners, while the stove step is completed
 * by OnUpdate when the stove's level changes. OnUpdate then compares the current step with last
 * frame's: a new step opens its hint and raises its button, and a change of type closes the old
 * hint and lowers the button. The menu button is raised by a routine instead, which keeps
 * scrolling the shop to it while its step runs.
 */
#include "tutorial/ShopTutorialLogic.h"

#include "items/data/EnumItemType.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "common/Yield.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Tutorial::Logic {

using Data::EnumTutorialStep;
using Data::EnumTutorialStepType;
using Views::Data::EnumView;

namespace {
constexpr float ScrollPassSeconds = 0.1f;
} // namespace

void ShopTutorialLogic::OnAwake() {
    // Keeps button and id together for OnDestroyed, and ignores a missing button.
    auto listen = [this](platform::ui::Button* button, void (ShopTutorialLogic::*handler)()) {
        if (button)
            _listeners.push_back({platform::Ref<platform::ui::Button>(button),
                                  button->onClick.AddListener([this, handler] { (this->*handler)(); })});
    };
    if (_bakeryShop && _bakeryShop->menuUpgradeViewRefs)
        listen(_bakeryShop->menuUpgradeViewRefs->buyButton.Get(), &ShopTutorialLogic::CompleteBuyMenuStep);
    // The list is walked once, on waking, so a shop button has to be in it by then for its tap to
    // complete the step.
    if (_shop)
        for (const auto& button : _shop->openShopBtns)
            if (button)
                listen(button->btn.Get(), &ShopTutorialLogic::CompleteOpenShopStep);
}

// The handlers capture this object, so they are removed from the buttons that still exist;
// destroyed ones give null.
void ShopTutorialLogic::OnDestroyed() {
    for (const Listener& listener : _listeners)
        if (platform::ui::Button* button = listener.button.Get())
            button->onClick.RemoveListener(listener.id);
    _listeners.clear();
}

// Shop buttons are also used outside the tutorial; the type check keeps those taps from completing
// some other step.
void ShopTutorialLogic::CompleteOpenShopStep() {
    if (_tutorial && _tutorial->currentStepType == EnumTutorialStepType::OpenShop)
        _tutorial->CompleteStep(_tutorial->currentStep);
}

void ShopTutorialLogic::CompleteBuyMenuStep() {
    if (_tutorial && _tutorial->currentStepType == EnumTutorialStepType::BuyBakeryMenu)
        _tutorial->CompleteStep(_tutorial->currentStep);
}

void ShopTutorialLogic::SetCanvasRaised(platform::ui::Canvas* canvas, bool raised) {
    if (canvas)
        canvas->overrideSorting = raised;
}

void ShopTutorialLogic::SetOpenShopButtonsRaised(bool raised) {
    if (!_shop)
        return;
    for (const auto& button : _shop->openShopBtns)
        if (button)
            SetCanvasRaised(button->canvas.Get(), raised);
}

// Null until the bakery shop's view is there, which SetCanvasRaised accepts.
platform::ui::Canvas* ShopTutorialLogic::BuyMenuCanvas() const {
    return _bakeryShop && _bakeryShop->viewRefs ? _bakeryShop->viewRefs->buyMenuBtnCanvas.Get() : nullptr;
}

platform::ui::Canvas* ShopTutorialLogic::BuyStoveCanvas() const {
    return _bakeryShop && _bakeryShop->viewRefs ? _bakeryShop->viewRefs->buyStoveBtnCanvas.Get() : nullptr;
}

int32_t ShopTutorialLogic::StoveLevel() const {
    return _bakery ? _bakery->GetEventItemLevel(Items::Data::EnumItemType::Stove) : 0;
}

void ShopTutorialLogic::OnUpdate() {
    if (!_tutorial || !_views)
        return;
    TutorialFeature& tutorial = *_tutorial;
    // Any difference from last frame's level counts as the purchase, for example 1 then 2. The
    // level is stored every frame, on every board, so a change made away from the bakery is not
    // taken for a purchase later.
    const int32_t stoveLevel = StoveLevel();
    if (_items && _items->field == Items::Data::EnumField::Bakery && stoveLevel != _stoveLevel &&
        tutorial.currentStepType == EnumTutorialStepType::BuyBakeryStove)
        tutorial.CompleteStep(tutorial.currentStep);
    // Read after the stove's completion, so that the stove hint ends in the frame its step does.
    const bool changed = tutorial.currentStep != _step;
    // Opening looks at the new type and closing at the old one, so moving from one OpenShop step
    // to another leaves the hint open.
    if (changed && tutorial.currentStepType == EnumTutorialStepType::OpenShop) {
        _views->SetActive(EnumView::OpenShopHint, true);
        SetOpenShopButtonsRaised(true);
    }
    if (changed && tutorial.currentStepType != EnumTutorialStepType::OpenShop &&
        _stepType == EnumTutorialStepType::OpenShop) {
        _views->SetActive(EnumView::OpenShopHint, false);
        SetOpenShopButtonsRaised(false);
    }
    if (changed && tutorial.currentStepType == EnumTutorialStepType::BuyBakeryMenu) {
        _views->SetActive(EnumView::BuyBakeryMenuHint, true);
        // The step goes along so that the routine can tell when it no longer runs.
        StartRoutine(ScrollCenterCall(tutorial.currentStep));
    }
    if (changed && tutorial.currentStepType != EnumTutorialStepType::BuyBakeryMenu &&
        _stepType == EnumTutorialStepType::BuyBakeryMenu) {
        _views->SetActive(EnumView::BuyBakeryMenuHint, false);
        // The end of the menu step closes the shop window as well as the hint.
        _views->SetActive(EnumView::Shop, false);
        SetCanvasRaised(BuyMenuCanvas(), false);
    }
    if (changed && tutorial.currentStepType == EnumTutorialStepType::BuyBakeryStove) {
        _views->SetActive(EnumView::BuyBakeryStove, true);
        if (Refs::BuyBakeryStoveHintViewRefs* hint = tutorial.buyBakeryStoveHintView.Get()) {
            // With 3 menus, level 2 still leaves one to buy and shows menuNotBoughtObj; level 3
            // shows menuBoughtObj. Without a bakery feature, no menus count as left.
            const bool menusLeft = _bakery && _bakery->menuLevel < static_cast<int32_t>(_bakery->settings.menus.size());
            if (hint->menuNotBoughtObj)
                hint->menuNotBoughtObj->SetActive(menusLeft);
            if (hint->menuBoughtObj)
                hint->menuBoughtObj->SetActive(!menusLeft);
        }
        // This only notes which part to open; the shop window itself is not opened here.
        if (_shop)
            _shop->shopPartToOpen = Shop::Data::EnumShopPart::Boxes;
        SetCanvasRaised(BuyStoveCanvas(), true);
    }
    if (changed && tutorial.currentStepType != EnumTutorialStepType::BuyBakeryStove &&
        _stepType == EnumTutorialStepType::BuyBakeryStove) {
        _views->SetActive(EnumView::BuyBakeryStove, false);
        SetCanvasRaised(BuyStoveCanvas(), false);
    }
    // Stored after all branches, since they compare against last frame's step and type.
    _step = tutorial.currentStep;
    _stepType = tutorial.currentStepType;
    _stoveLevel = stoveLevel;
    // Tests the step, not its type, and runs every frame: while any other step is current the menu
    // button ends the frame lowered, even if the routine had raised it.
    if (tutorial.currentStep != EnumTutorialStep::BuyBakeryMenu)
        SetCanvasRaised(BuyMenuCanvas(), false);
}

// Runs across frames beside OnUpdate. _scrolling is true from the first pass until the loop ends,
// whether it ran out of passes or its step ended.
platform::Routine ShopTutorialLogic::ScrollCenterCall(EnumTutorialStep step) {
    _scrolling = true;
    for (int pass = 0; pass < ScrollPasses; ++pass) {
        // The scroll belongs to its step: once another step runs it stops and leaves the button lowered.
        if (!_tutorial || _tutorial->currentStep != step)
            break;
        // View and button are looked up again on each pass, so a shop window that is built after
        // the routine starts is still scrolled by the later passes.
        Shop::Views::ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
        platform::GameObject* target =
            _bakeryShop && _bakeryShop->menuUpgradeViewRefs && _bakeryShop->menuUpgradeViewRefs->buyButton
                ? &_bakeryShop->menuUpgradeViewRefs->buyButton->GetGameObject()
                : nullptr;
        if (view && view->shopScroll && target)
            view->shopScroll->ScrollToRectCenter(*target, platform::ui::Axis::Vertical, 0.0f,
                                                 Common::EnumScrollPosition::Center);
        // Raised on each pass, even when there was nothing to scroll yet.
        SetCanvasRaised(BuyMenuCanvas(), true);
        // The step is checked again only after this wait, so the routine may outlast its step by
        // one pause.
        co_yield Utils::Yield::WaitForSeconds(ScrollPassSeconds);
    }
    _scrolling = false;
}

} // namespace Tutorial::Logic
