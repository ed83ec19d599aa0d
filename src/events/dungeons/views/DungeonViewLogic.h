// Draws the dungeon screen from the event record in its plain form: each task card with its price (a board
// item or golden tools), the daily reward's chance, the road's coins, experience and steps, and its pay
// button only while the price can be paid; the golden room over the roads until it is collected; the
// event's time left, the steps towards the dungeon's prize, the prize and the dungeon's name. Also the
// board's dungeon button, shown while an event runs, which opens the screen. The walk between parts is not
// animated here.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "resources/golden-tools/GoldenToolsFeature.h"
#include "views/IViews.h"

namespace platform {
class GameObject;
}

namespace Dungeons::Views {

class DungeonViewLogic : public framework::UpdateSystem {
public:
    // The board's button that opens the dungeon screen.
    platform::Ref<platform::GameObject> openButton;

    void Draw();
    void OpenDungeon();

protected:
    void OnUpdate() override;

private:
    std::string PriceSprite(const Refs::TaskRefs& task) const;

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<GoldenTools::GoldenToolsFeature> _tools{this};
    framework::Inject<::Views::IViews> _views{this};
};

} // namespace Dungeons::Views
