/*
 * Connects the feature's show request and the close buttons to the screen's isActive flag. A
 * request passes through Show, which stores the entries and then raises ReadyToShowItems for the
 * view logic to build the rows.
 */
#include "resources/grid-items-info/GridItemsInfoCallbacksLogic.h"

#include "resources/grid-items-info/GridItemsInfoRefs.h"

#include "views/ViewRefs.h"

#include "platform/ui/Button.h"

namespace GridItemsInfo {

void GridItemsInfoCallbacksLogic::OnStart() {
    if (!_feature)
        return;
    _onShow = _feature->ShowItemsCallback.Subscribe(
        [this](const std::string& label, const std::vector<ItemInfoData>& items) { Show(label, items); });
    // A missing button still stores -1, so that listener i belongs to button i when OnDestroyed
    // removes them.
    if (GridItemsInfoRefs* refs = _feature->refs.Get(); refs && refs->view)
        for (const auto& button : refs->view->closeBtns)
            _closeListeners.push_back(button ? button->onClick.AddListener([this] { Close(); }) : -1);
}

void GridItemsInfoCallbacksLogic::OnDestroyed() {
    _onShow.Disconnect();
    if (GridItemsInfoRefs* refs = _feature ? _feature->refs.Get() : nullptr; refs && refs->view)
        for (size_t i = 0; i < refs->view->closeBtns.size() && i < _closeListeners.size(); ++i)
            if (refs->view->closeBtns[i] && _closeListeners[i] >= 0)
                refs->view->closeBtns[i]->onClick.RemoveListener(_closeListeners[i]);
}

void GridItemsInfoCallbacksLogic::Show(const std::string& label, const std::vector<ItemInfoData>& items) {
    // Must come before ReadyToShowItems, because RefreshUI takes no arguments and reads the
    // entries from here.
    _feature->ItemsToShow = items;
    if (GridItemsInfoRefs* refs = _feature->refs.Get()) {
        if (refs->label)
            refs->label->text = label;
        if (refs->view)
            refs->view->isActive = true;
    }
    _feature->ReadyToShowItems.Invoke();
}

void GridItemsInfoCallbacksLogic::Close() {
    if (GridItemsInfoRefs* refs = _feature->refs.Get(); refs && refs->view)
        refs->view->isActive = false;
}

} // namespace GridItemsInfo
