#include "mini-games/solitaire/SolitaireBuilder.h"

#include "mini-games/solitaire/SolitaireConsoleLogic.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "mini-games/solitaire/SolitaireGenerateLogic.h"
#include "mini-games/solitaire/SolitaireLogic.h"
#include "mini-games/solitaire/SolitaireRewardsLogic.h"
#include "mini-games/solitaire/SolitaireSaveAndLoadLogic.h"
#include "mini-games/solitaire/SolitaireSettingsCheck.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/PackagedSettings.h"
#include "platform/storage/PackagedData.h"

namespace Solitaire {

namespace {

constexpr const char* SolitaireSettingsPath = "mini-games/solitaire.json";

} // namespace

void BuildSolitaire(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("Solitaire");
    auto* solitaire = root->AddComponent<SolitaireFeature>();
    solitaire->settings =
        platform::json::ReadPackagedSettings<SolitaireSettings>(scene.GetEngine().Packaged(), SolitaireSettingsPath);
    if (std::string problem = CheckSolitaireSettings(solitaire->settings); !problem.empty()) {
        platform::Log::Error(std::string("Solitaire: the settings \"") + SolitaireSettingsPath + "\" are refused (" +
                             problem + "); the mini-game is off");
        solitaire->isPlayable = false;
    }
    root->AddComponent<Logic::SolitaireGenerateLogic>();
    root->AddComponent<Logic::SolitaireLogic>();
    root->AddComponent<Logic::SolitaireRewardsLogic>();
    root->AddComponent<Logic::SolitaireSaveAndLoadLogic>();
    root->AddComponent<Logic::SolitaireConsoleLogic>();
}

} // namespace Solitaire
