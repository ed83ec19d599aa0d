// Tells the Christmas story: queues the event's dialogs (ids in XmasCaretaker) when the event starts, when
// the player first enters the Christmas board, as tasks and packs are completed or activated, when a sledge
// from the event appears and when ladder steps are paid. The dialogs service plays them. A reset event
// starts its story again: its dialogs are no longer counted as done.
#pragma once

#include "events/xmas/XmasFeature.h"

#include "items/logic/ItemsFeature.h"
#include "meta/dialogs/DialogsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <string>
#include <vector>

namespace Xmas {

class XmasDialogsLogic : public framework::SingleBehaviour {
public:
    XmasDialogsLogic();
    ~XmasDialogsLogic() override;

    void OnQuestComplete(const Data::XmasTaskData& task);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ShowDialog(const std::string& id);
    // Only when the dialog is not among the completed ones.
    void ShowDialogOnce(const std::string& id);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Xmas
