// Builds the item view and its upper layer: the objects, widgets and reference components a pooled view is
// made of, on a given object. The board builder makes one of each as the pools' templates; the pools (or the
// spawn logic, while there is no pool) make every further view by the same functions.
//
// The item view: a scaling node holding the effect glows of its type, the shine, the item's picture (and
// the mortar's animated one), its fog and lock covers and its level, and above it the parent of the effects
// attached on demand (the Midas sparkle, the metal generator's build cloud, whose template is the room's). The upper
// layer: a scaling node holding the cooldown timer, the ad, free and subscription markers, the energy icon, the ready
// markers, the boost bar and the recipe progress, all hidden until a logic shows them.
#pragma once

namespace platform {
class GameObject;
struct ObjectTemplate;
} // namespace platform

namespace Items::Refs {
class ItemLayer1Refs;
class ItemRefs;
} // namespace Items::Refs

namespace Items::Views {

class ItemViewBuilder {
public:
    // The side of a board cell and of an item view, in reference pixels.
    static constexpr float TileSize = 140.0f;

    static Refs::ItemRefs* BuildItemView(platform::GameObject& object);
    static Refs::ItemLayer1Refs* BuildItemLayer1View(platform::GameObject& object);
    // The pools' copy functions: a new view built on the object, like the template.
    static Refs::ItemRefs* CopyItemView(const Refs::ItemRefs& templ, platform::GameObject& object);
    static Refs::ItemLayer1Refs* CopyItemLayer1View(const Refs::ItemLayer1Refs& templ, platform::GameObject& object);
    // The burst over an item that a booster merge brought: violet sparks thrown out once.
    static platform::ObjectTemplate BoosterEffect();
    // The splitter's flash and shards over an item it cuts in two.
    static platform::ObjectTemplate SplitterEffect();
    // The cloud over a thing being built (RoomBuildEffectRefs): it plays from the moment it is made. The room
    // shows it over its changed objects, a repaired metal generator over its cell.
    static platform::ObjectTemplate BuildEffect();
    // The golden sparkle over a metal that a Midas hand made, thrown out when it is made or played again.
    static platform::ObjectTemplate MidasHandEffect();
    // The puff over a mortar that finishes a recipe after its first one.
    static platform::ObjectTemplate MortarEffect();
};

} // namespace Items::Views
