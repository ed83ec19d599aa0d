// The balloons over the board: a fixed pool of balloon slots placed in the scene over the flight zone, the
// settings of their flight, the item balloon's purchase window, the energy balloon the player tapped last, when
// an energy balloon was last shown and the item balloons already offered for each quest (both saved with the
// quests). The pool (BalloonsCommonLogic) shows, moves and hides the balloons; the offer logics fill them.
#pragma once

#include "shop/balloons/BalloonData.h"

#include "framework/SingleBehaviour.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class GameObject;
namespace particles {
class ParticleSystem;
}
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
} // namespace ui
} // namespace platform
namespace Common {
class SpriteTapCatcher;
}

namespace Balloons {

struct BalloonsSettings {
    // Seconds from the top of the flight zone to its bottom.
    float fallTime = 20.0f;
    // Sideways drift in zone units per second at curve value 1.
    float horizontalSpeed = 40.0f;
    // Sideways-velocity curves over the height fraction 0..1; each shown balloon draws one.
    std::vector<platform::tween::AnimationCurve> horizontalCurves;

    template <class V> void Fields(V& v) {
        v("fallTime", fallTime);
        v("horizontalSpeed", horizontalSpeed);
        v("horizontalCurves", horizontalCurves);
    }
};

// One pooled balloon.
class BalloonRefs : public platform::Component {
public:
    // What moves: a child of the flight zone, placed in the zone's own coordinates (x from its left edge, y
    // down from its top edge, in the zone's units whatever the zone's scale on screen).
    platform::GameObject* toMove = nullptr;
    platform::ui::Button* btn = nullptr;
    Common::SpriteTapCatcher* tapCatcher = nullptr;
    // The balloon's own canvas: its sorting override lifts it above the board, and lets it sink behind an
    // open window when off.
    platform::ui::Canvas* canvas = nullptr;
    // The sparks of a balloon that pops.
    platform::particles::ParticleSystem* ps = nullptr;
    // The item balloon's graphics, the hanging item and its shadow; the energy balloon's graphics.
    platform::GameObject* balloon = nullptr;
    // Hangs by its top pixel from its parent's anchor (see BalloonsCommonLogic::GetItemImageOffset).
    platform::ui::Image* itemImage = nullptr;
    platform::GameObject* shadowObject = nullptr;
    platform::GameObject* energyBaloon = nullptr;
    // The amount of an energy balloon.
    platform::ui::Text* energyText = nullptr;
    // Where the energy's fly effect starts when an energy balloon pays.
    platform::GameObject* energySpawnZone = nullptr;
    // On show.
    bool isActive = false;
    // Its balloon; none when the slot is free.
    std::shared_ptr<Data::BalloonData> data;
    bool isDragging = false;
    platform::Vector2 tapPosition;
    platform::Vector2 tapOffset;
    int horizontalMovementCurve = -1;
    // Seconds until a hidden balloon's object is switched off; below 0 when none is pending.
    double deactivateIn = -1;
    // Alpha of the balloon while it fades in or out (shown through its images).
    float alpha = 0;

    bool Holds(Data::EnumBalloonType type) const { return data && data->type == type; }
    bool IsFree() const { return !data || data->type == Data::EnumBalloonType::None; }
};

class BuyBalloonItemRefs;

class BalloonsFeature : public framework::SingleBehaviour {
public:
    BalloonsSettings settings;
    std::vector<BalloonRefs*> balloons;
    // The flight zone: the balloons' parent.
    platform::GameObject* balloonMoveZone = nullptr;
    BuyBalloonItemRefs* buyBalloonItemView = nullptr;
    BalloonRefs* balloonPressed = nullptr;
    int64_t showEnergyBalloonTicks = 0;
    std::vector<Data::BalloonQuestData> boosterBalloonsQuests;
};

} // namespace Balloons
