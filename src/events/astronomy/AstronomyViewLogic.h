// Entering and leaving the astronomy board: a double tap on the door while the board is in sight shows the
// board and the event's screen (and sets the ladder up on its bars); the screen's back button returns to the
// main board. Also the developer console's "astronomy", which shows the board, in developer mode only.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/IAstronomyLogics.h"

#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Astronomy {

class AstronomyViewLogic : public framework::SingleBehaviour, public IAstronomyView {
public:
    static constexpr const char* Command = "astronomy";

    void ShowView() override;
    void HideView() override;
    // The console command: shows the board in developer mode.
    std::string RunCommand(const std::string& args);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void ItemDoubleTapped(const Items::Data::BoardItem& item);
    void ShowBoardArea(bool astronomy);

    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Connection _onItemDoubleTapped;
    int _backListener = -1;
};

} // namespace Astronomy
