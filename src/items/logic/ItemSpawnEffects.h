// The look of a spawned item, set up step by step as the spawn pass calls it: a pooled view and its upper
// layer under the board's item layers, placed in the cell or flying in from another one and shown a frame
// later (or after the request's delay) with its particles, the widgets the item's logics own hidden, the effect objects
// of its type, the shine of a top-level coin or emerald, the pictures for its access state and the effect of the reason
// it came. It also attaches the effect objects a view needs (made once per view, kept while it is pooled)
// and points at an event door that comes during play. It keeps the fly-ins still running, so that a change
// of board can finish them.
//
// Delayed steps run from routines and delayed calls on the host (the spawn logic). Each checks that the
// view still serves the same spawn, since a view can go back to its pool and come out again meanwhile.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemSpawnData.h"

#include "framework/InjectedField.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Component;
class GameObject;
} // namespace platform

namespace platform::ui {
class Material;
}

namespace framework {
class ObjectPoolFeature;
}

namespace Audio {
class AudioFeature;
}

namespace Dialogs {
class IDialogsState;
}

namespace Items::Refs {
class FieldLayersRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Logic {

class ItemsFeature;

class ItemSpawnEffects {
public:
    // The strength the glow of a shining item pulses up to.
    static constexpr float GlowMax = 0.3f;

    explicit ItemSpawnEffects(platform::Component& host) : _host(host) {}

    // The item layers of the board, or none.
    static const Refs::FieldLayersRefs* ItemLayers(const ItemsFeature& items, Data::EnumField field);
    // A view paired with its upper layer, under the board's layers 0 and 1, its lists filled and everything
    // hidden; none when the board has no item layers.
    Refs::ItemRefs* TakeViews(ItemsFeature& items, framework::ObjectPoolFeature* pools, Data::EnumField field);
    // Puts the view in its cell now or flies it in from moveFromPosition in the next frame, and shows it in
    // the next frame or after the request's delay; its trail takes the board's item layer and its type's
    // colour.
    void Place(ItemsFeature& items, Refs::ItemRefs& view, const Data::ItemSpawnData& request);
    // Hides the widgets the item's logics own, shows the effect objects of its type and runs the animators
    // of its type only: the mill's for a Mill, the glint's for the infinite-energy items.
    void PrepareWidgets(Refs::ItemRefs& view) const;
    // The shine, the effect objects attached to the view, the pointer over an event door, the pictures for
    // the item's access state and the effect and sound of the reason it came (the sound is queued on the
    // audio service when there is one; the pointer waits for the dialogs when there are any).
    void Dress(ItemsFeature& items, Refs::ItemRefs& view, const Data::ItemSpawnData& request,
               Audio::AudioFeature* audio, Dialogs::IDialogsState* dialogs);
    // Finishes every fly-in still running at once.
    void CompleteFlyIns();
    // Seconds of game time the burst of a booster merge stays.
    static constexpr float BoosterEffectSeconds = 5.0f;
    // The door pointer: its wait before it shows, the arrow's two heights above the door (y grows
    // downwards), one move's seconds, how often it bobs, and how long it stays.
    static constexpr float PointerDelaySeconds = 0.2f;
    static constexpr float PointerArrowLowY = -130.0f;
    static constexpr float PointerArrowHighY = -150.0f;
    static constexpr float PointerMoveSeconds = 0.5f;
    static constexpr int PointerBobs = 3;
    static constexpr float PointerShownSeconds = 3.0f;
    // The event doors that get the pointer when they come during play.
    static bool IsEventDoor(Data::EnumItemType type);
    // The start colour of the trail of an item type.
    static platform::Color TrailColor(Data::EnumItemType type);

private:
    void StartShine(Refs::ItemRefs& view);
    // Makes, or shows again, the effect objects the item and its reason need: the Midas sparkle for a metal
    // a Midas hand made, the (hidden) build cloud of the metal generator.
    void AttachEffects(Refs::ItemRefs& view, Data::EnumItemSpawnReason reason) const;
    // Once no dialog is on screen or coming, shows the board's pointer bobbing over the door for a while.
    platform::Routine DoorPointer(platform::Ref<ItemsFeature> items, platform::Ref<Refs::ItemRefs> door,
                                  uint64_t spawnId, framework::HeldReference<Dialogs::IDialogsState> dialogs);
    void Draw(ItemsFeature& items, Refs::ItemRefs& view) const;
    void PlayReasonEffect(ItemsFeature& items, Refs::ItemRefs& view, Data::EnumItemSpawnReason reason) const;
    static void PlayReasonSound(const Data::ItemData& item, Data::EnumItemSpawnReason reason,
                                Audio::AudioFeature& audio);
    // Shows the view and plays its particles: the merge sparks for a merge, the unlock flakes for an item
    // that came Locked by a change of access state, the trail always.
    void Show(Refs::ItemRefs& view, uint64_t spawnId, Data::EnumItemSpawnReason reason) const;
    void SetUpTrail(const ItemsFeature& items, Refs::ItemRefs& view, const Data::ItemData& item) const;
    platform::Routine ScalePulse(Refs::ItemRefs* view, uint64_t spawnId, std::vector<platform::GameObject*> targets,
                                 float from, float to, float sweepSeconds);
    // Moves the material's "_Glow" up and down between the two; ends once nothing else keeps the material.
    platform::Routine GlowPulse(std::weak_ptr<platform::ui::Material> material, float from, float to,
                                float sweepSeconds);
    // One frame of a pulse: t moves by `step` up or down and turns at 1 and at 0.
    static void AdvancePulse(float& t, bool& rising, float step);

    platform::Component& _host;
    std::vector<platform::tween::Tween> _tweenList;
};

} // namespace Items::Logic
