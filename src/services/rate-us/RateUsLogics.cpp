/*
 * Runs the prompt around one shared flag, the feature's isActive. RateUsTryShowLogic raises it,
 * the button handlers clear it, and RateUsLogic::OnUpdate compares it with what is on screen and
 * shows or hides the panels to match. Hiding raises shownCount, which stops further requests and
 * goes into the save through RateUsSaveAndLoadDataLogic.
 */
#include "services/rate-us/RateUsLogics.h"

#include "services/rate-us/RateUsStoredData.h"

#include "core/save/StoredData.h"
#include "views/View.h"

#include "framework/ClickConnection.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <memory>

namespace RateUs {

// For iOS without an app id the result is empty text, which the rate button checks before opening
// anything.
std::string RateUsLogic::StoreUrl(const RateUsSettings& settings, bool iOS) {
    if (iOS) {
        if (settings.iOSAppID.empty()) {
            platform::Log::Error("Please set iOSAppID variable");
            return {};
        }
        return "itms://itunes.apple.com/us/app/apple-store/" + settings.iOSAppID + "?mt=8";
    }
    // Over HTTPS: the store page is never fetched in the clear.
    return "https://play.google.com/store/apps/details?id=" + settings.androidPackageId;
}

void RateUsLogic::Listen(platform::ui::Button* button, std::function<void()> action) {
    _connections.push_back(framework::ListenToClick(button, std::move(action)));
}

void RateUsLogic::OnAwake() {
    RateUsRefs* refs = _rateUs ? _rateUs->refs.Get() : nullptr;
    if (!refs)
        return;
    // The handlers only clear isActive; the hiding and the counting follow in OnUpdate.
    Listen(refs->rateBtn.Get(), [this] {
        _rateUs->playerRated = true;
        _rateUs->isActive = false;
        if (!_rateUs->url.empty())
            GetEngine().GetDevice().OpenUrl(_rateUs->url);
    });
    // This handler leaves isActive set, so the window stays open on its second face.
    Listen(refs->noBtn.Get(), [this] {
        RateUsRefs* live = _rateUs->refs.Get();
        if (!live)
            return;
        if (platform::GameObject* question = live->havingFunTextObj.Get())
            question->SetActive(false);
        if (platform::GameObject* thoughts = live->shareThoughtsObj.Get())
            thoughts->SetActive(true);
    });
    Listen(refs->sendMessageBtn.Get(), [this] {
        _rateUs->isActive = false;
        GetEngine().GetDevice().OpenUrl(_rateUs->settings.socialPageUrl);
    });
    Listen(refs->closeBtn.Get(), [this] { _rateUs->isActive = false; });
}

void RateUsLogic::OnStart() {
    if (_rateUs)
        _rateUs->url = StoreUrl(_rateUs->settings, false);
}

void RateUsLogic::OnDestroyed() {
    _connections.clear();
}

// A view that reports IsShowing counts as shown too, so OnUpdate does not call Show again while it
// waits for IsVisible.
bool RateUsLogic::IsShown() const {
    RateUsRefs* refs = _rateUs->refs.Get();
    Views::View* view = refs ? refs->view.Get() : nullptr;
    return view && (view->IsVisible() || view->IsShowing());
}

void RateUsLogic::OnUpdate() {
    RateUsRefs* refs = _rateUs ? _rateUs->refs.Get() : nullptr;
    if (!refs)
        return;
    if (_rateUs->isActive && !IsShown()) {
        for (const auto& panel : {refs->view, refs->shade})
            if (Views::View* view = panel.Get())
                view->Show();
        // An earlier "no" may have left the second face active, so each showing goes back to the
        // question.
        if (platform::GameObject* question = refs->havingFunTextObj.Get())
            question->SetActive(true);
        if (platform::GameObject* thoughts = refs->shareThoughtsObj.Get())
            thoughts->SetActive(false);
    }
    if (!_rateUs->isActive && IsShown()) {
        // Counted here and not in the handlers, so rate, send message and close all count the same
        // way.
        ++_rateUs->shownCount;
        for (const auto& panel : {refs->view, refs->shade})
            if (Views::View* view = panel.Get())
                view->Hide();
    }
}

void RateUsTryShowLogic::OnUpdate() {
    if (!_rateUs || !_energy || !_views)
        return;
    const bool lotteryActive = _views->IsActive(Views::Data::EnumView::Lottery);
    if (lotteryActive == _isLotteryActive)
        return;
    // Stored before the conditions are tested, so they are tested once per change of the lottery
    // screen and not on each frame. Level 3 with 30 energy passes; level 2 or 29 energy does not,
    // and the next test waits for the next change. Without the experience feature the level is 0,
    // which never passes.
    _isLotteryActive = lotteryActive;
    const int32_t level = _experience ? _experience->playerLevel : 0;
    if (!_rateUs->isActive && level >= MinimumLevel && _energy->energyForLastLottery >= MinimumLotteryEnergy &&
        _energy->lotteryWasPlayedAtLastViewOpen && _rateUs->shownCount <= 0)
        _rateUs->isActive = true;
}

void RateUsSaveAndLoadDataLogic::OnAwake() {
    if (!_rateUs || !_saveAndLoad)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] {
        auto& record = _saveAndLoad->data->rateUs;
        if (!record)
            record = std::make_shared<Data::RateUsStoredData>();
        record->playerRated = _rateUs->playerRated;
        record->defaultIosViewShown = _rateUs->defaultIosViewShown;
        record->shownCount = _rateUs->shownCount;
    });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool) {
        const auto& record = _saveAndLoad->data->rateUs;
        // Without a record the flags become false and the count 0, so values from the game played
        // before do not carry over.
        _rateUs->playerRated = record && record->playerRated;
        _rateUs->defaultIosViewShown = record && record->defaultIosViewShown;
        _rateUs->shownCount = record ? record->shownCount : 0;
    });
}

void RateUsSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

} // namespace RateUs
