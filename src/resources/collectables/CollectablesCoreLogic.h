// Makes collect pieces and flies them: from a random point of their start zone (the default zone when none
// is given) to the position their destination counter has when the effect starts, one after another over
// the settings' start spread, each in the flight time on real time. A landed piece is destroyed and
// announced with the amount it carries. Count-based effects never make more than 50 pieces; larger gains
// ride on fewer, heavier pieces whose amounts add up to the gain.
#pragma once

#include "resources/collectables/CollectablesFeature.h"
#include "resources/collectables/EnumCollectable.h"

#include "items/data/EnumField.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Canvas;
}
} // namespace platform

namespace Collectables {

class CollectableRefs;

class CollectablesCoreLogic : public framework::UpdateSystem {
public:
    using Zone = platform::Ref<platform::GameObject>;

    static constexpr int32_t MaxPieces = 50;

    CollectablesCoreLogic();
    ~CollectablesCoreLogic() override;

    // One start zone; the count is both the number of pieces (at most 50) and the amount they carry.
    void ShowEffect(EnumCollectable type, Items::Data::EnumField field, int32_t count, const Zone& spawnZone,
                    const std::string& sprite = {});
    // Makes min(collectablesCount, 50) pieces from the kind's template carrying goodsAmount between them.
    void ShowEffect(EnumCollectable type, Items::Data::EnumField field, const std::vector<Zone>& spawnZones,
                    int32_t collectablesCount, int32_t goodsAmount, bool disableAtSpawn,
                    const std::string& sprite = {});
    // One start zone given as a screen rectangle (none = the default zone); otherwise as the one-zone form.
    void ShowEffect(EnumCollectable type, Items::Data::EnumField field, int32_t count,
                    const std::optional<platform::Rect>& spawnZone);
    // Flies pieces the caller made; no amounts means each carries 1.
    void ShowEffect(EnumCollectable type, Items::Data::EnumField field,
                    const std::vector<platform::GameObject*>& collectables, platform::ui::Canvas* canvas,
                    const std::vector<Zone>& spawnZones, const std::vector<int32_t>& amounts = {});

    // The same with start zones given as screen rectangles (items sent to a reward chest).
    void ShowEffect(EnumCollectable type, Items::Data::EnumField field,
                    const std::vector<platform::GameObject*>& collectables, platform::ui::Canvas* canvas,
                    const std::vector<platform::Rect>& spawnZones);

    // The amounts of n pieces carrying goodsAmount: the first takes the remainder.
    static std::vector<int32_t> SplitAmounts(int32_t collectablesCount, int32_t goodsAmount);
    // The first destination of the kind serving the board (or every board).
    CollectableRefs* FindDestination(EnumCollectable type, Items::Data::EnumField field) const;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    struct Piece {
        platform::Ref<platform::GameObject> object;
        EnumCollectable type = EnumCollectable::None;
        int32_t amount = 1;
        float delay = 0;
        float elapsed = 0;
        platform::Vector2 from;
        platform::Vector2 to;
    };
    struct LiftedCanvas {
        platform::Ref<platform::ui::Canvas> canvas;
        float secondsLeft = 0;
    };

    // The kind's pieces for the amounts, hidden until they fly; empty when the kind has no piece.
    std::vector<platform::GameObject*> MakePieces(EnumCollectable type, size_t count, bool disableAtSpawn,
                                                  const std::string& sprite, platform::ui::Canvas*& canvas);
    platform::Vector2 StartPoint(const Zone& zone) const;
    platform::Vector2 StartPoint(const platform::Rect& zone) const;
    // Flies the pieces from the start points the function gives for each index.
    void Fly(EnumCollectable type, Items::Data::EnumField field, const std::vector<platform::GameObject*>& collectables,
             platform::ui::Canvas* canvas, const std::function<platform::Vector2(size_t)>& startPoint,
             const std::vector<int32_t>& amounts);
    void Land(Piece& piece);

    framework::Inject<CollectablesFeature> _feature{this};
    std::vector<Piece> _pieces;
    std::vector<LiftedCanvas> _lifted;
    platform::tween::Ease _ease = platform::tween::Ease::InQuad;
    // The pieces' start points have their own draws, so a flight never moves what the game's other random
    // draws give (a generator's item, a daily order) when both happen in one frame.
    mutable platform::Random _startPointDraws{FlightSeed};
    static constexpr uint64_t FlightSeed = 0xf1165;
};

} // namespace Collectables
