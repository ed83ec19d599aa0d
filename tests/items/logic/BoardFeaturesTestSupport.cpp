/*
 * Builds the board scene with its features for the tests and gives them short ways to reach
 * sounds, energy, cells and taps. StartFeatures() must run first, since the other methods look
 * things up in the scene it loads. The optional parts are added only when their flag or service is
 * set, and a lookup of a missing audio queue or energy meter throws with a clear message.
 */
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/BoardBuilder.h"
#include "items/views/BoardFeaturesBuilder.h"

#include "core/EntryPoint.h"
#include "core/audio/AudioFeature.h"
#include "core/time/TimeBuilder.h"
#include "framework/ObjectPoolLogic.h"
#include "game/save/SaveAndLoadDataBuilder.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/components/SpriteTapCatcher.h"

#include <stdexcept>

namespace boardtest {

void BoardFeaturesTest::StartFeatures(Items::Settings::ItemsSettings settings, FeaturesSceneOptions features) {
    // Shared with the scene's build function, which is kept by the engine and must not refer to
    // this call's locals.
    auto shared = std::make_shared<Items::Settings::ItemsSettings>(std::move(settings));
    const BoardSceneOptions options = features.board;
    engine.RegisterScene("Game", [shared, options, features](platform::Scene& scene) {
        if (features.withAudioQueue)
            scene.CreateRoot("Audio")->AddComponent<Audio::AudioFeature>();
        if (features.withEnergy)
            scene.CreateRoot("Energy")->AddComponent<Energy::EnergyFeature>();
        if (features.withShop)
            scene.CreateRoot("Shop")->AddComponent<Shop::Logic::ShopFeature>();
        if (features.withSubscription)
            scene.CreateRoot("Subscription")->AddComponent<Subscription::SubscriptionFeature>();
        if (features.adService)
            Ads::AddAds(*scene.CreateRoot("Ads"), features.adService);
        if (options.withSave) {
            SaveAndLoadData::BuildSaveObjects(scene);
            Core::BuildEntryPointObjects(scene);
            Time::BuildTimeObjects(scene);
        }
        // The caller's hook runs before the board is built, so objects it creates are already in
        // the scene by then.
        if (options.before)
            options.before(scene);
        Items::BuildBoard(scene, *shared);
        Items::BuildBoardFeatures(scene);
    });
    engine.LoadScene("Game");
    // Comes after the load, when the scene's objects exist, and before the first frames run.
    if (options.withPools)
        framework::ObjectPoolLogic::Initialize(engine);
    Frames(2);
}

std::vector<Audio::Data::SoundData>& BoardFeaturesTest::Sounds() const {
    auto* audio = engine.FindObjectOfType<Audio::AudioFeature>(true);
    if (!audio)
        throw std::runtime_error("the scene has no audio queue");
    return audio->soundsToPlay;
}

Energy::EnergyFeature& BoardFeaturesTest::EnergyMeter() const {
    auto* energy = engine.FindObjectOfType<Energy::EnergyFeature>(true);
    if (!energy)
        throw std::runtime_error("the scene has no energy meter");
    return *energy;
}

Items::Refs::CellRefs* BoardFeaturesTest::Cell(Common::Vec2Int position, EnumField field) const {
    return Items().GetCell(field, position);
}

void BoardFeaturesTest::Tap(Common::Vec2Int position, EnumField field) {
    Items::Refs::CellRefs* cell = Cell(position, field);
    // Throws on a wrong position, so a mistaken tap does not pass as one that had no effect.
    if (!cell || !cell->tapCatcher)
        throw std::runtime_error("no cell to tap there");
    auto* catcher = cell->tapCatcher->GetComponent<Common::SpriteTapCatcher>();
    if (!catcher)
        throw std::runtime_error("the cell's taps are not connected");
    // Raises the click directly, without pointer input, so its listeners run before Tap() returns.
    catcher->OnClick.Invoke();
}

} // namespace boardtest
