// The special offers' pass of one frame over fifty configured offers: every offer repeats daily from the
// first day of year 1 (the longest way to its current window) and passes every test but the player's level,
// which is the last but a few, so each frame tries all fifty and starts none; five more run and are counted
// down.
//
//   BM_OffersFrame  one start pass and one timer pass, as the offers' update runs them every frame
#include "shop/logic/ShopFeature.h"
#include "shop/offers/SpecialOffersLogic.h"
#include "shop/purchases/PurchasesFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeBuilder.h"
#include "core/time/TimeFeature.h"
#include "framework/GameFrameworkHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "resources/experience/ExperienceFeature.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Shop::Data::EnumSpecialOfferPlacement;
using Shop::Logic::ShopFeature;
using Shop::Logic::SpecialOffersLogic;

constexpr int OffersCount = 50;
constexpr int RunningCount = 5;

// Each call returns a separate object, so a caller may change one offer without touching the
// others. Priorities run from 0 to 6, so among fifty offers many share the same one.
std::shared_ptr<Shop::Data::SpecialOfferSettings> Offer(const std::string& id, int index) {
    auto offer = std::make_shared<Shop::Data::SpecialOfferSettings>();
    offer->id = id;
    offer->priority = static_cast<float>(index % 7);
    offer->placement = static_cast<EnumSpecialOfferPlacement>(index % 3);
    offer->repeatDays = 1;
    offer->duration = 23 * 60;
    // Counted from the first day of year 1, 800,000 days reach to about the year 2191, so the end
    // date does not rule the offer out.
    offer->endTicks = 800'000 * SpecialOffersLogic::TicksPerDay;
    // This is the largest finite float, which leaves both payment ranges open at the top.
    offer->payTotal.y = 3.4028235e38f;
    offer->payBill.y = 3.4028235e38f;
    offer->maxEnergy = -1;
    // The scene's player has level 12, below this range, and that is what keeps the offer from
    // starting.
    offer->playerLevel = {40, 50};
    offer->purchaseKeyWithDiscount = "merge.specialoffer_10_04";
    return offer;
}

// The engine owns the scene's objects; the two raw pointers only refer to them, so they are good
// only while the engine and its scene live.
class OffersScene {
public:
    OffersScene() : _engine(Options()) {
        framework::GameFrameworkHandler::Initialize(_engine);
        _engine.RegisterScene("Game", [](platform::Scene& scene) {
            scene.CreateRoot("Save")->AddComponent<SaveAndLoadData::SaveAndLoadDataFeature>();
            Time::BuildTimeObjects(scene);
            // Must stay outside the 40 to 50 of Offer, or the fifty offers could start during the
            // measurement.
            scene.CreateRoot("Experience")->AddComponent<Experience::ExperienceFeature>()->playerLevel = 12;
            scene.CreateRoot("Purchases")->AddComponent<Purchases::PurchasesFeature>();
            platform::GameObject* root = scene.CreateRoot("Shop");
            auto* shop = root->AddComponent<ShopFeature>();
            shop->settings.specialOffersPlacements = {{EnumSpecialOfferPlacement::None, 10, 0},
                                                      {EnumSpecialOfferPlacement::GetMoreEnergy, 10, 0},
                                                      {EnumSpecialOfferPlacement::ExtendedItemsShop, 10, 0}};
            root->AddComponent<SpecialOffersLogic>();
        });
        _engine.LoadScene("Game");
        Ticks(3);
        // The lookups have to follow the load, because the features exist only once the scene's
        // builder has run.
        _shop = _engine.FindObjectOfType<ShopFeature>(true);
        _logic = _engine.FindObjectOfType<SpecialOffersLogic>(true);
        ShopFeature::OffersConfig config;
        for (int i = 0; i < OffersCount; ++i)
            config.push_back(Offer("offer_" + std::to_string(i), i));
        ShopFeature::Offers running;
        // Each running offer shares one settings object between the config and the running list,
        // so the config ends up with 55 entries: the fifty that are refused and these five.
        for (int i = 0; i < RunningCount; ++i) {
            auto settings = Offer("running_" + std::to_string(i), i);
            settings->playerLevel = {0, 0};
            config.push_back(settings);
            running.push_back(std::make_shared<Shop::Data::SpecialOfferData>(
                settings, _engine.FindObjectOfType<Time::TimeFeature>(true)->nowUtc));
        }
        // Both lists are handed over as shared pointers to const, so they are replaced whole
        // rather than edited in place. The moved-from locals are not used again.
        _shop->activeSpecialOffers = std::make_shared<const ShopFeature::Offers>(std::move(running));
        _shop->SetSpecialOffersConfig(std::make_shared<const ShopFeature::OffersConfig>(std::move(config)));
        _shop->isUnlocked = true;
        // Comes after the running list, the config and the unlocked flag are set, so the logic
        // starts from the complete state.
        _logic->CalculateActiveSpecialOffers();
        _logic->ShowSpecialOffersOnGameStart();
        Ticks(2);
    }

    SpecialOffersLogic& Logic() { return *_logic; }
    // A null list counts as no running offers.
    size_t Running() const { return _shop->activeSpecialOffers ? _shop->activeSpecialOffers->size() : 0; }

private:
    // Static, because it is called while the engine member is still being constructed.
    static platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.headless = true;
        return options;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            _engine.Tick(1.0 / 60.0);
            // Waiting after every tick keeps pool work from spilling into the next frame or into
            // the timed loop.
            _engine.Pool().WaitIdle();
        }
    }

    platform::Engine _engine;
    ShopFeature* _shop = nullptr;
    SpecialOffersLogic* _logic = nullptr;
};

void BM_OffersFrame(benchmark::State& state) {
    OffersScene scene;
    // The engine does not tick in here, so the time is that of the two passes alone, without the
    // scene's other features.
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Logic().StartSpecialOffer());
        scene.Logic().CalculateAndDrawSecondsLeft();
    }
    // Read after the loop, so the counters cost no measured time. The second one starts from five;
    // another figure means that offers started or ended along the way.
    state.counters["tried"] = static_cast<double>(scene.Logic().OrderedOffers().size());
    state.counters["running"] = static_cast<double>(scene.Running());
}
BENCHMARK(BM_OffersFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
