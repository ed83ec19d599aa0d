/*
 * Sets up a board with the chains of the special items and an audio queue, then lets a test drop
 * one item on another and collect the sounds. StartWith registers and loads the scene, starts the
 * pools if asked and runs the first frames; Drop and TakeSounds work on that running scene. The
 * result of a drop belongs to the frame run after the release, so Drop runs that frame before
 * reading it.
 */
#include "items/SpecialsTestSupport.h"

#include "items/BoardBuilder.h"

#include "core/EntryPoint.h"
#include "core/audio/AudioFeature.h"
#include "core/time/TimeBuilder.h"
#include "framework/ObjectPoolLogic.h"
#include "game/save/SaveAndLoadDataBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace specialstest {

ItemsSettings SpecialSettings(int width, int rows) {
    ItemsSettings settings = boardtest::SmallSettings(width, rows);
    settings.items.push_back(Chain(EnumItemType::Gnome, "gnome", 3));
    settings.items.push_back(Chain(EnumItemType::Clock, "clock", 3));
    settings.items.push_back(Chain(EnumItemType::Mortar, "mortar", 6));
    settings.items.push_back(Chain(EnumItemType::Bkombucha, "kombucha", 1));
    settings.items.push_back(Chain(EnumItemType::Juice, "juice", 1));
    settings.items.push_back(Chain(EnumItemType::Amulet, "amulet", 7));
    settings.items.push_back(Chain(EnumItemType::Booster, "booster", 1));
    settings.gnomeCooldownBoosters = {30, 60};
    return settings;
}

void SpecialsTest::StartWith(ItemsSettings settings, SceneBuilder more, BoardSceneOptions options) {
    auto shared = std::make_shared<ItemsSettings>(std::move(settings));
    engine.RegisterScene("Game", [shared, options, more](platform::Scene& scene) {
        // These objects go in ahead of the board, in the order in which the game builds them.
        if (options.withSave) {
            SaveAndLoadData::BuildSaveObjects(scene);
            Core::BuildEntryPointObjects(scene);
            Time::BuildTimeObjects(scene);
        }
        Items::BuildBoard(scene, *shared);
        scene.CreateRoot("Audio")->AddComponent<Audio::AudioFeature>();
        // An empty function is allowed and adds nothing; otherwise it runs last and can find the
        // board and the audio feature in place.
        if (more)
            more(scene);
    });
    engine.LoadScene("Game");
    // The pools start once the scene is loaded but before its first frames run.
    if (options.withPools)
        framework::ObjectPoolLogic::Initialize(engine);
    Frames(2);
}

std::shared_ptr<Items::Data::MatchResult> SpecialsTest::Drop(const std::shared_ptr<ItemData>& item1,
                                                             const std::shared_ptr<ItemData>& item2) {
    ItemsFeature& items = Items();
    ItemRefs* dragged = items.ToRefs(item1.get());
    if (!dragged)
        throw std::runtime_error("the dragged item has no view");
    // The target comes from item2's record, so item2 needs no view, while item1 must have one to
    // be dragged.
    const platform::Vector2 target = items.GetCellPosition(item2->field, item2->position);
    for (const auto& node : dragged->toMove)
        if (platform::GameObject* object = node.Get())
            platform::ui::RectTransform::SetWorldPosition(*object, target);
    items.draggingItem = nullptr;
    items.PostDrop(dragged);
    Frame();
    return items.matchResult;
}

std::vector<Audio::Data::EnumSound> SpecialsTest::TakeSounds() {
    std::vector<Audio::Data::EnumSound> sounds;
    auto* audio = engine.FindObjectOfType<Audio::AudioFeature>(true);
    if (!audio)
        return sounds;
    // The types are copied out before the queue is cleared, so the next call returns just what was
    // queued in between.
    for (const auto& sound : audio->soundsToPlay)
        sounds.push_back(sound.type);
    audio->soundsToPlay.clear();
    return sounds;
}

} // namespace specialstest
