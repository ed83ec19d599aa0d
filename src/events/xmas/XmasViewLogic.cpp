/*
 * Moves the player between the main and Christmas boards by changing three things together: the
 * current field, the Christmas view and the visible board area. Entry runs through ShowView; both
 * exits meet in ChangeFieldToMain. The field held by the items feature is the only record of which
 * board is open, and the guards read it to ignore repeated requests.
 */
#include "events/xmas/XmasViewLogic.h"


#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace Xmas {

using Items::Data::EnumField;
using ::Views::Data::EnumView;

XmasViewLogic::XmasViewLogic() = default;
XmasViewLogic::~XmasViewLogic() = default;

void XmasViewLogic::OnAwake() {
    if (_items)
        _onItemDoubleTapped = _items->OnItemDoubleTapped.Subscribe(
            [this](const Items::Data::BoardItem& item) { ItemDoubleTapped(item); });
    if (_dialogs)
        _onDialogComplete =
            _dialogs->OnDialogComplete.Subscribe([this](const std::string& id) { HideViewAfterXmasCompleted(id); });
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    if (platform::ui::Button* back = refs ? refs->backBtn.Get() : nullptr)
        _backListener = back->onClick.AddListener([this] { HideView(); });
}

void XmasViewLogic::OnDestroyed() {
    _onItemDoubleTapped.Disconnect();
    _onDialogComplete.Disconnect();
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    // An index of -1 means that awake found no button to listen to, so there is nothing to remove.
    if (platform::ui::Button* back = refs ? refs->backBtn.Get() : nullptr; back && _backListener >= 0)
        back->onClick.RemoveListener(_backListener);
}

void XmasViewLogic::ItemDoubleTapped(const Items::Data::BoardItem& item) {
    if (!item.data || item.data->typeAndLevel.type != Items::Data::EnumItemType::XmasDoor)
        return;
    // Without a views service the board counts as visible and the tap goes through.
    if (_views && !_views->IsFieldVisible())
        return;
    ShowView();
}

// Does nothing when the Christmas field is already open, so a second call cannot repeat the setup.
void XmasViewLogic::ShowView() {
    if (!_items || _items->field == EnumField::Xmas)
        return;
    _items->ChangeField(EnumField::Xmas);
    if (_views)
        _views->SetActive(EnumView::Xmas, true);
    SetupXmasView();
}

void XmasViewLogic::SetupXmasView() {
    if (_xmas)
        _xmas->SetupRewardsBarsLogic();
    ShowBoardArea(true);
}

void XmasViewLogic::HideView() {
    if (!_items || _items->field == EnumField::Main)
        return;
    if (_views && !_views->IsFieldVisible())
        return;
    ChangeFieldToMain();
}

void XmasViewLogic::ChangeFieldToMain() {
    if (!_items)
        return;
    // The board area first: leaving the Christmas board may clear a finished event's items.
    ShowBoardArea(false);
    _items->ChangeField(EnumField::Main);
    if (_views)
        _views->SetActive(EnumView::Xmas, false);
}

// Calls ChangeFieldToMain and not HideView, so this exit does not depend on the field being
// visible at that moment.
void XmasViewLogic::HideViewAfterXmasCompleted(const std::string& dialogId) {
    if (!_items || !_xmas || _items->field == EnumField::Main || dialogId != _xmas->caretaker.dialog21)
        return;
    ChangeFieldToMain();
}

// One flag drives both areas in opposite directions, so they are not shown together when both
// references are set.
void XmasViewLogic::ShowBoardArea(bool xmas) {
    Refs::XmasViewRefs* refs = _xmas ? _xmas->view.Get() : nullptr;
    if (!refs)
        return;
    if (platform::GameObject* main = refs->mainBoardView.Get())
        main->SetActive(!xmas);
    if (platform::GameObject* board = refs->xmasBoardView.Get())
        board->SetActive(xmas);
}

} // namespace Xmas
