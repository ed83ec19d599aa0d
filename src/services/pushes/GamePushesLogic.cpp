/*
 * Plans reminders from the energy and lottery state, and watches the energy to choose when to ask
 * about them. A pause turns PlannedPushes into Send calls on the pushes facade, and coming back
 * clears them. Each frame compares the energy with the previous frame's amount, which OnStart
 * seeds. The shown flags on the facade make the starter pack's moment and the dialog happen once,
 * in that order.
 */
#include "services/pushes/GamePushesLogic.h"

#include "meta/dialogs/views/DialogViewRefs.h"
#include "shop/data/SpecialOfferData.h"
#include "views/components/MyButton.h"

#include "framework/ClickConnection.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Pushes {

namespace {

constexpr double TicksPerMinute = 600'000'000.0;

} // namespace

void GamePushesLogic::OnAwake() {
    ListenToDialogAnswers();
}

void GamePushesLogic::OnDestroyed() {
    _answers.clear();
}

void GamePushesLogic::ListenToDialogAnswers() {
    Dialogs::Refs::DialogViewRefs* view = _dialogs ? _dialogs->dialogView.Get() : nullptr;
    if (!view)
        return;
    // Buttons are told apart by their index, so a missing one is skipped without shifting the
    // others.
    for (size_t i = 0; i < view->btns.size(); ++i) {
        Dialogs::Refs::DialogBtnRefs* btn = view->btns[i].Get();
        Common::MyButton* button = btn ? btn->button.Get() : nullptr;
        if (!button)
            continue;
        // The button is subscribed once but may carry another dialog's id later, so the id is
        // checked at the click. The reference is resolved again there because the button may be
        // gone by then.
        _answers.push_back(framework::ListenToClick(button, [this, i, ref = view->btns[i]] {
            Dialogs::Refs::DialogBtnRefs* live = ref.Get();
            if (!live || live->dialogId != PushDialogId || !_pushes)
                return;
            // Counted from 0, so the second button (i = 1) clears isDisabled and any other sets
            // it. The permission is requested after either answer.
            _pushes->isDisabled = i != 1;
            _pushes->RequestPermission();
        }));
    }
}

void GamePushesLogic::OnStart() {
    if (_pushes)
        _pushes->ClearAll();
    // Without this seed, starting with energy left and losing it before the first update would not
    // count as running out.
    _energyAmount = _energy ? _energy->energy : 0;
}

void GamePushesLogic::OnApplicationPause(bool paused) {
    if (!_pushes)
        return;
    if (!paused) {
        _pushes->ClearAll();
        return;
    }
    for (const auto& [type, delay] : PlannedPushes())
        _pushes->Send(type, delay);
}

std::vector<std::pair<EnumPush, float>> GamePushesLogic::PlannedPushes() const {
    std::vector<std::pair<EnumPush, float>> planned;
    if (!_energy)
        return planned;
    const Energy::EnergyFeature& energy = *_energy;
    const int32_t missing = energy.MaxEnergy() - energy.energy;
    // With 5 units missing and a refill delay of 120, the reminder is due in 600 seconds. Full
    // energy plans none.
    if (missing >= 1)
        planned.emplace_back(EnumPush::EnergyRegainedToFull,
                             static_cast<float>(missing) * static_cast<float>(energy.settings.energyRefillDelay));
    if (!energy.lotteryPlayedOnce || !_time)
        return planned;
    const double minutes = static_cast<double>(_time->now - energy.lotteryReadyTicks) / TicksPerMinute;
    const double duration = energy.settings.lottery.lotteryDuration;
    // With a cooldown of 240 minutes, a duration of 60 and 10 minutes passed, the next opening is
    // in 13,800 seconds and its closing reminder in 15,600. Once the cooldown has passed this is
    // zero or negative, and PushesLogic::Send drops such a delay.
    const double nextOpen = (static_cast<double>(energy.lotteryCooldown) - minutes) * 60.0;
    planned.emplace_back(EnumPush::LotteryAvailable, static_cast<float>(nextOpen));
    planned.emplace_back(EnumPush::LotteryDisappearSoon, static_cast<float>(nextOpen + duration * 60.0 - 1800.0));
    const double left = duration - minutes;
    // This one is for the lottery open now, the entry above for the next. With 50 minutes left it
    // is due in 1,200 seconds; at 30 minutes or less, or once played, it is left out.
    if (left > 30 && !energy.lotteryPlayed)
        planned.emplace_back(EnumPush::LotteryDisappearSoon, static_cast<float>((left - 30) * 60.0));
    return planned;
}

void GamePushesLogic::OnUpdate() {
    if (!_pushes || !_shop)
        return;
    const int32_t energy = _energy ? _energy->energy : 0;
    if (!_pushes->starterPackShown && _shop->settings.specialOffersDisabled)
        SetStarterPackShown();
    // The early return keeps the dialog out of this frame. As the stored amount is now 0, the
    // dialog has to wait until the energy has risen and run out again.
    if (_energy && energy == 0 && StarterPackRunning() && !_pushes->starterPackShown) {
        SetStarterPackShown();
        _energyAmount = energy;
        return;
    }
    // Needs the fall from above 0 to 0, so energy that merely stays at 0 doesn't open the dialog.
    if (_energyAmount > 0 && energy == 0 && _pushes->starterPackShown && !_pushes->pushDialogShown) {
        _pushes->pushDialogShown = true;
        if (_dialogs)
            _dialogs->ShowDialog(PushDialogId, false);
    }
    _energyAmount = energy;
}

bool GamePushesLogic::StarterPackRunning() const {
    if (!_shop->activeSpecialOffers)
        return false;
    return std::any_of(_shop->activeSpecialOffers->begin(), _shop->activeSpecialOffers->end(),
                       [](const Shop::Logic::ShopFeature::OfferPtr& offer) {
                           return offer && offer->settings &&
                                  offer->settings->id.find(Shop::Logic::ShopFeature::SpecialOffersStarterId) !=
                                      std::string::npos;
                       });
}

void GamePushesLogic::SetStarterPackShown() {
    _pushes->starterPackShown = true;
    _shop->starterPackShown = true;
    platform::Log::Info("The starter pack has had its moment", this);
}

} // namespace Pushes
