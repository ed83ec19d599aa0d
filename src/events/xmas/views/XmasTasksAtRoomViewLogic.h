// The Christmas tasks as bubbles at the winter scene's markers: each active task shows at the marker of its
// character (a room marker takes the room task of its number, or every room task with -1), asking for its
// item with a check mark while a matching item that needs no repair lies on the Christmas board, and a
// bubble's buttons queue the tasks window. Redrawn when a task is added or completed and when an item of the
// Christmas board is spawned or destroyed; a marker whose bubbles are all in use shows no more.
#pragma once

#include "events/xmas/XmasFeature.h"
#include "events/xmas/views/XmasRoomRefs.h"

#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Room::Refs {
class BubbleWithItemRefs;
}

namespace Xmas::Views {

class XmasTasksAtRoomViewLogic : public framework::SingleBehaviour {
public:
    XmasRoomRefs* refs = nullptr;

    void DrawTasks();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Bind(Room::Refs::BubbleWithItemRefs& bubble);
    void OpenTasks();

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};

    std::vector<framework::Connection> _connections;
    std::vector<const Items::Data::BoardItem*> _used;
};

} // namespace Xmas::Views
