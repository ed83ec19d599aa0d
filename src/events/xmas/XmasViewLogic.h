// Switches the board between the main board and the Christmas board: a double tap on the door enters the
// event (its board and screen), the screen's back button and the story's last dialog leave it.
#pragma once

#include "events/xmas/IXmasView.h"
#include "events/xmas/XmasFeature.h"

#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>

namespace Xmas {

class XmasViewLogic : public framework::SingleBehaviour, public IXmasView {
public:
    XmasViewLogic();
    ~XmasViewLogic() override;

    void ShowView() override;
    void HideView() override;
    // Sets up the ladder and swaps the board areas, as the end of ShowView does.
    void SetupXmasView();
    void ChangeFieldToMain();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ItemDoubleTapped(const Items::Data::BoardItem& item);
    void HideViewAfterXmasCompleted(const std::string& dialogId);
    void ShowBoardArea(bool xmas);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Connection _onItemDoubleTapped;
    framework::Connection _onDialogComplete;
    int _backListener = -1;
};

} // namespace Xmas
