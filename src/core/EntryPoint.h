// The game scene's entry point: sets the engine options of a running game when it wakes (the tweens
// started, 60 frames a second, the screen kept awake, no physics simulation, no multi-touch) and, when the save has
// been loaded, counts the session, stamps the app's version into the save root and starts the command log, which runs
// again what the previous run left unfinished. Its load handler runs at its place among the OnLoad
// handlers: features that woke before it have loaded their records when a replayed command runs. It hands the ad
// mediation service the game's ads run on the player's consent answer from the loading screen, and every
// later change of it; once that service reports that its SDK has started, it tells it the player is not
// age-restricted.
#pragma once

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"

#include "core/IAdServiceProvider.h"
#include "core/commands/CommandsFeature.h"
#include "core/consent/ConsentServiceLocator.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace platform {
class Component;
class FileSystem;
class IAdService;
class Scene;
} // namespace platform

namespace Core {

class EntryPoint : public framework::SingleBehaviour {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int EditorTargetFrameRate = 5000;
    static constexpr const char* ExternalLogMark = "_ExternalLog";

    // The load handler; whether a save was found does not matter.
    void Load(bool isComplete);
    // Deletes every file directly in the data folder whose name holds "_ExternalLog".
    static void ClearLogs(platform::FileSystem& files);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    // Gives the game's ad service the consent manager's answer, once the start-up flow has it, and
    // listens for changes.
    void HandOverConsent();

    // The external log's switch, which nothing in the game turns off: its files are kept while it is on.
    static bool ExternalLogEnabled() { return true; }

    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoadData{this};
    framework::Inject<Commands::CommandsFeature> _commands{this};
    framework::Inject<IAdServiceProvider> _ads{this};
    // The consent flow, whose answer the ad service is told.
    framework::Inject<Consent::ConsentServiceLocator> _consent{this};
    framework::Connection _onLoad;
    framework::Connection _onConsentChanged;
    // The service listened to, while the component that provides it lives.
    platform::IAdService* _adService = nullptr;
    platform::Ref<platform::Component> _adServiceOwner;
    int _adListener = 0;
};

// Creates the entry point's object in the game scene.
void BuildEntryPointObjects(platform::Scene& scene);

} // namespace Core
