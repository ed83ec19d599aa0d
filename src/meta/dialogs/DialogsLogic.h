// Plays the dialogs: once per frame it sends stopped dialogs back to the queue when the board or the world
// has changed, takes a requested conversation's first unfinished dialog, and starts the next queued dialog
// (or stops it while another board is shown). A dialog waits for its window, then plays part by part:
// the speaker's bubble and text in the current language, the answer buttons, the characters coming,
// speaking and going, and it waits for a tap, an answer or the skip button. At start it forgets the
// dialogs of completed story packs and brings back the dialog that was playing at the save from its first
// part.
#pragma once

#include "meta/dialogs/DialogPartSettings.h"
#include "meta/dialogs/DialogsFeature.h"
#include "meta/events/EventsFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/worlds/EnumWorld.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/data/EnumField.h"
#include "items/logic/ItemsFeature.h"
#include "platform/core/Routine.h"
#include "views/IViews.h"

#include <string>

namespace Worlds {
class WorldsCaretaker;
}

namespace Dialogs {

class DialogsLogic : public framework::UpdateSystem {
public:
    // Scene reference.
    Worlds::WorldsCaretaker* _worldsCaretaker = nullptr;

    void OnBubbleBtnClicked();
    void OnAnswerBtnClicked(int index);
    void OnSkipBtnClicked();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void ReleaseStoppedDialogs();
    void TakeConversation();
    void TakeNextDialog();
    bool FitsBoardAndWorld(const Settings::DialogPartSettings& first) const;
    Items::Data::EnumField ShownField() const;
    Worlds::Data::EnumWorld CurrentWorld() const;

    platform::Routine PrepareWindow();
    platform::Routine PlayPart();
    platform::Routine CharacterSteps(Settings::DialogPartSettings row);
    void StartPart();
    void StopPlaying();
    void HideWindowContent();
    void RefreshSpeakingState(Data::EnumCharacterPosition side, const Settings::DialogPartSettings& row);
    void NextPart();
    void EndDialog();
    void PlaySound(int sound);

    framework::Inject<DialogsFeature> _dialogs{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Views::IViews> _views{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Events::EventsFeature> _events{this};
    bool _seenFirstFrame = false;
    Items::Data::EnumField _lastField = Items::Data::EnumField::None;
    Worlds::Data::EnumWorld _lastWorld = Worlds::Data::EnumWorld::None;
    platform::RoutineHandle _playing;
    platform::RoutineHandle _steps;
};

} // namespace Dialogs
