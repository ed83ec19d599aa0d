// The balloons over the board as the balloon offers use them: a fixed pool of balloon slots, the energy
// balloon the player tapped last, and when an energy balloon was last shown (saved with the quests). How a
// balloon flies, drifts, is dragged and lands belongs to the pool itself; this facade holds only what the
// offers read and write.
#pragma once

#include "shop/balloons/BalloonData.h"

#include "framework/SingleBehaviour.h"

#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace platform

namespace Balloons {

// One pooled balloon.
class BalloonRefs : public platform::Component {
public:
    platform::ui::Button* btn = nullptr;
    // The amount of an energy balloon.
    platform::ui::Text* energyText = nullptr;
    // Where the energy's fly effect starts when an energy balloon pays.
    platform::GameObject* energySpawnZone = nullptr;
    // On show.
    bool isActive = false;
    // Its balloon; none when the slot is free.
    std::shared_ptr<Data::BalloonData> data;
    bool isDragging = false;

    bool Holds(Data::EnumBalloonType type) const { return data && data->type == type; }
    bool IsFree() const { return !data || data->type == Data::EnumBalloonType::None; }
};

class BalloonsFeature : public framework::SingleBehaviour {
public:
    std::vector<BalloonRefs*> balloons;
    BalloonRefs* balloonPressed = nullptr;
    int64_t showEnergyBalloonTicks = 0;
};

} // namespace Balloons
