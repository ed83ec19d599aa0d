// The pooled view of one item on a board: the pictures of layer 0 (the item, its lock and fog covers, the
// shine), the effect objects its type shows and those attached to it on demand (the Midas sparkle, the
// build cloud), its trail, merge and unlock particles, the mill's and the mortar's animators, the widget
// lists the spawn set-up fills, the widgets taken from its upper layer, what it last drew, and the links to the
// item's record (Data::BoardItem: the saved data, settings, its place and the logics' run-time state).
// Returning it to its pool undoes a spawn's set-up.
#pragma once

#include "items/data/BoardItem.h"
#include "items/refs/CellRecipeReadyRefs.h"

#include "framework/PoolObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Room::Refs {
class RoomBuildEffectRefs;
}

namespace Items::Refs {

class ArrowWithIngredientsRefs;
class MonthlyEventItemHighlighter;
class SplitterEffectRefs;
class ItemLayer1Refs;

class ItemRefs;

// Told by an item's view when its record's cover flag or flight changed, the two that decide whether its
// pictures are drawn above the board's cover; the board's movement logic lifts or lowers them in its next
// update (that needs the board's layers, which the view does not know).
class IItemOverlayWatcher {
public:
    virtual void OnOverlayMayChange(ItemRefs& view) = 0;

protected:
    ~IItemOverlayWatcher() = default;
};

// What the gnome logic last drew of an item's boost bar; -1 until the first drawing.
struct GnomesLogicData {
    float cooldownBoostTimeLeft = -1.0f;
};

class ItemRefs : public framework::PoolObject, private Data::IBoardItemWatcher {
public:
    ~ItemRefs() override;

    // --- pictures of layer 0 ---
    platform::Ref<platform::GameObject> toScaleLayer0;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Image> lockedImage;
    platform::Ref<platform::ui::Image> lockedIceImage;
    platform::Ref<platform::ui::Image> closedImage;
    platform::Ref<platform::ui::Image> light;
    // Our pictures are one per chain, so the tile writes its level.
    platform::Ref<platform::ui::Text> levelText;

    // --- effects shown by item type ---
    platform::Ref<platform::GameObject> expEffect;
    platform::Ref<platform::GameObject> energyEffect;
    platform::Ref<platform::GameObject> energyEffectWhite;
    platform::Ref<platform::GameObject> boosterEffect;
    platform::Ref<platform::GameObject> xmasBoosterEffect;

    // --- particles played when the view is shown ---
    platform::Ref<platform::particles::ParticleSystem> trailPs;
    platform::Ref<platform::particles::ParticleSystem> mergeEffectPs;
    platform::Ref<platform::particles::ParticleSystem> unlockPs;
    // Played once when a rest shown on the timer badge ends.
    std::vector<platform::Ref<platform::particles::ParticleSystem>> cooldownPassedPss;
    // The highlight of the monthly event's items.
    platform::Ref<MonthlyEventItemHighlighter> monthlyEventItemHighlighter;

    // --- animators, keeping their state while disabled ---
    // The mill's sails; enabled only for a Mill.
    platform::Ref<platform::animation::Animator> animator;
    // The cooking mortar's own animated picture, shown in place of the item's picture on a mortar.
    platform::Ref<platform::animation::Animator> mortarAnimator;

    // --- effect objects attached to the view: made from their template under their parent the first time
    // an item needs one, then kept with the view and hidden when it goes back to its pool ---
    // The sparkle over a metal that a Midas hand made.
    platform::ObjectTemplate midasHandEffectPrefab;
    platform::Ref<platform::GameObject> midasHandEffectParent;
    platform::Ref<platform::GameObject> midasHandEffectObj;
    // The build cloud of the metal generator, shown while it is repaired.
    // The splitter's shards over an item it cuts in two, made from the template on first use.
    platform::ObjectTemplate splitterEffectPrefab;
    platform::Ref<platform::GameObject> splitterEffectParent;
    platform::Ref<SplitterEffectRefs> splitterEffect;
    platform::ObjectTemplate buildEffectPrefab;
    platform::Ref<platform::GameObject> buildEffectParent;
    platform::Ref<Room::Refs::RoomBuildEffectRefs> buildEffect;

    // --- widget lists, filled at every spawn and emptied in the pool ---
    std::vector<platform::Ref<platform::GameObject>> toSetActive;
    std::vector<platform::Ref<platform::GameObject>> toScale;
    std::vector<platform::Ref<platform::GameObject>> toMove;

    // --- widgets taken from the upper layer ---
    platform::Ref<platform::ui::Text> cooldownText;
    platform::Ref<platform::GameObject> cooldownObj;
    platform::Ref<platform::GameObject> forAdObj;
    platform::Ref<platform::GameObject> forFreeObj;
    platform::Ref<platform::GameObject> forSubscriptionObj;
    platform::Ref<platform::ui::Image> energyImage;
    platform::Ref<platform::GameObject> readyGreenObj;
    platform::Ref<platform::GameObject> readyYellowObj;
    platform::Ref<platform::GameObject> readyBlueObj;
    platform::Ref<platform::GameObject> boostObj;
    platform::Ref<platform::ui::Image> boostFillImage;
    platform::Ref<platform::GameObject> recipeProgressObj;
    platform::Ref<platform::ui::Image> recipeProgressFillImage;
    platform::Ref<CellRecipeReadyRefs> recipeReady;
    // The glint of the infinite-energy items; enabled only for them.
    platform::Ref<platform::animation::Animator> itemAnimator;

    // --- links ---
    ItemLayer1Refs* layer1Refs = nullptr;
    // The item this view shows; never none (a view that never showed an item has an empty one). A spawn gives
    // the view a new record (Follow), so a reused view starts from a clean state.
    std::shared_ptr<Data::BoardItem> record = std::make_shared<Data::BoardItem>();
    // The ingredient arrow of a cooking item; built on first use.
    platform::Ref<ArrowWithIngredientsRefs> arrowWithIngredient;

    // --- what the picture was last drawn for ---
    GnomesLogicData gnomesLogicData;
    int32_t drawnStoredItemsCountLeft = 0;
    float drawnCooldownTimeLeftInMinutes = 0.0f;
    bool drawnNeedRepair = false;
    bool drawnDisabled = false;
    bool drawnAtLeastOnce = false;

    // The material the item's picture has by default, given back when the view returns to its pool (a
    // shining item's picture gets its own). Kept the first time this is called.
    void RememberDefaultMaterial();

    // Shows that item from now on: it becomes the view's record, and the view draws the record's flags as they
    // change (shown: its pictures appear; returning: its trail follows; cooking ended: the mortar's animation
    // ends; can generate: the energy badge shows) until the view goes back to its pool; the cover and the
    // flight are told to its overlay watcher.
    void Follow(std::shared_ptr<Data::BoardItem> item);

    // The trail is seen only while the item is carried or flies to a cell: only then does it follow the
    // item; otherwise it rests (its sparks alive fade out where they are).
    bool TrailFollows(bool carried) const { return carried || record->IsReturning(); }
    // Wakes or rests the trail as TrailFollows says.
    void UpdateTrail(bool carried);

    // The one told when the cover flag or the flight of the view's record changes, until the view goes back
    // to its pool; none stops the telling.
    void WatchOverlay(IItemOverlayWatcher* watcher) { _overlayWatcher = watcher; }
    IItemOverlayWatcher* OverlayWatcher() const { return _overlayWatcher; }

protected:
    void OnAwake() override;
    void OnPut() override;

private:
    void OnRecordChanged(const Data::BoardItem& item, Data::BoardItemFlag flag) override;
    // Shown while the record can generate, unless its type hides the badge.
    void DrawEnergyBadge();

    // Whether the item was carried when the trail was last drawn.
    bool _trailCarried = false;
    IItemOverlayWatcher* _overlayWatcher = nullptr;
    std::shared_ptr<platform::ui::Material> _defaultMaterial;
    bool _defaultMaterialKnown = false;
    // The item picture's built place and size; a mandrake leaf draws its own, the next item gets these back.
    platform::Vector2 _defaultImagePosition;
    platform::Vector2 _defaultImageSize;
};

} // namespace Items::Refs
