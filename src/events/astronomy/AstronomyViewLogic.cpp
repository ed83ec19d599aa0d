/*
 * Moves the player between the main board and the astronomy board. The door tap, the back button
 * and the console command switch nothing by themselves; they call SetIsActive on the feature,
 * while ShowView and HideView do the actual switching. Both look at the current field in _items
 * first, so a repeated call does nothing. Their orders differ: entering changes the field and then
 * swaps the board objects, leaving swaps the objects back first.
 */
#include "events/astronomy/AstronomyViewLogic.h"

#include "items/refs/MainViewRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Astronomy {

using Items::Data::EnumField;
using Views::Data::EnumView;

void AstronomyViewLogic::OnAwake() {
    if (_items)
        _onItemDoubleTapped = _items->OnItemDoubleTapped.Subscribe(
            [this](const Items::Data::BoardItem& item) { ItemDoubleTapped(item); });
    AstronomyViewRefs* refs = _astronomy ? _astronomy->view.Get() : nullptr;
    if (platform::ui::Button* back = refs ? refs->backBtn.Get() : nullptr)
        _backListener = back->onClick.AddListener([this] {
            if (_astronomy)
                _astronomy->SetIsActive(false);
        });
    GetEngine().Console().Register(Command, "Shows astronomy event field",
                                   [this](const std::string& args) { return RunCommand(args); });
}

void AstronomyViewLogic::OnDestroyed() {
    _onItemDoubleTapped.Disconnect();
    AstronomyViewRefs* refs = _astronomy ? _astronomy->view.Get() : nullptr;
    // _backListener stays -1 when OnAwake found no button, and then there is nothing to take off.
    // The listener holds this, and the button may outlive the component.
    if (platform::ui::Button* back = refs ? refs->backBtn.Get() : nullptr; back && _backListener >= 0)
        back->onClick.RemoveListener(_backListener);
    GetEngine().Console().Unregister(Command);
}

std::string AstronomyViewLogic::RunCommand(const std::string&) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    if (!_astronomy)
        return "The astronomy event is not on the scene";
    _astronomy->SetIsActive(true);
    return "The astronomy board is shown";
}

void AstronomyViewLogic::ItemDoubleTapped(const Items::Data::BoardItem& item) {
    if (!item.data || item.data->typeAndLevel.type != Items::Data::EnumItemType::AstronomyDoor)
        return;
    // Door taps count only while the field is visible; with no views service this test is skipped.
    if (_views && !_views->IsFieldVisible())
        return;
    if (_astronomy)
        _astronomy->SetIsActive(true);
}

void AstronomyViewLogic::ShowView() {
    if (!_items || _items->field == EnumField::Astronomy)
        return;
    _items->ChangeField(EnumField::Astronomy);
    if (_views)
        _views->SetActive(EnumView::Astronomy, true);
    if (_astronomy && _astronomy->tasksView) {
        _astronomy->SetupRewardBars();
        ShowBoardArea(true);
    }
}

void AstronomyViewLogic::HideView() {
    if (!_items || _items->field == EnumField::Main)
        return;
    // The board area first: leaving the astronomy board may clear a finished event's items.
    ShowBoardArea(false);
    _items->ChangeField(EnumField::Main);
    if (_views)
        _views->SetActive(EnumView::Astronomy, false);
}

// Shows one board object and hides the other: true turns mainBoardView off and astronomyBoardView
// on, false the reverse. If one object is missing, the other still switches.
void AstronomyViewLogic::ShowBoardArea(bool astronomy) {
    AstronomyViewRefs* refs = _astronomy ? _astronomy->view.Get() : nullptr;
    if (!refs)
        return;
    if (platform::GameObject* main = refs->mainBoardView.Get())
        main->SetActive(!astronomy);
    if (platform::GameObject* board = refs->astronomyBoardView.Get())
        board->SetActive(astronomy);
}

} // namespace Astronomy
