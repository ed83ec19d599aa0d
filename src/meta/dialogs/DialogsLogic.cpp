/*
 * Plays requested dialogs one at a time. OnUpdate moves an id from the feature's queue into
 * currentDialogId, PrepareWindow waits for the window to open, and PlayPart shows one row while
 * CharacterSteps moves the figures. A row with a bubble then waits for the player; a row without
 * one goes on by itself, and after the last row EndDialog closes the window and reports the
 * dialog. currentDialogId is the gate: while it is set no queued dialog starts, and once it is
 * empty the buttons do nothing. The running coroutines are held in _playing and _steps so that a
 * switch can stop them.
 */
#include "meta/dialogs/DialogsLogic.h"

#include "meta/dialogs/DialogsFeature.h"
#include "meta/dialogs/views/DialogCharacterAnimations.h"
#include "meta/events/EventsFeature.h"

#include "common/DelayedCallUtil.h"
#include "core/audio/AudioFeature.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "core/worlds/WorldsCaretaker.h"
#include "items/logic/ItemsFeature.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "views/IViews.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

#include <algorithm>
#include <cctype>

namespace Dialogs {

using Data::CharacterData;
using Data::EnumCharacterPosition;
using Data::EnumCharacterState;
using Data::EnumDialogState;
using Items::Data::EnumField;
using Room::Data::EnumCharacter;
using Settings::DialogPartSettings;
using Worlds::Data::EnumWorld;

namespace {

// The first dialog of a new game, which cannot be skipped.
constexpr const char* FirstDialogId = "000-01";

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Overload resolution prefers this non-template version for a reference to an object; the template
// below takes components and switches the object they sit on. An empty reference is passed over in
// both.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get())
        o->SetActive(shown);
}

template <class C> void SetShown(const platform::Ref<C>& component, bool shown) {
    if (C* c = component.Get())
        c->GetGameObject().SetActive(shown);
}

// An empty text in the current language counts as missing and gives way to the first entry. The
// result can still be empty, which PlayPart treats as a part without a bubble.
std::string TextOf(const DialogPartSettings& row) {
    if (row.texts.empty())
        return {};
    const Localization::Data::EnumLanguage language = Localization::LocalizationFeature::Language();
    for (const Localization::Data::LanguageText& text : row.texts)
        if (text.language == language && !text.text.empty())
            return text.text;
    return row.texts.front().text;
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    // Button keys and their texts are ASCII in every table we ship; other bytes are kept as they are.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void DialogsLogic::OnAwake() {
    if (!_dialogs)
        return;
    DialogsFeature& dialogs = *_dialogs;
    dialogs.idToSettings.clear();
    // emplace keeps the first entry for a key, so rows with the ids "a", "" and "a" leave one
    // entry, the first row. That row carries the dialog's board and world.
    for (const DialogPartSettings& row : dialogs.settings.dialogs)
        if (!row.id.empty())
            dialogs.idToSettings.emplace(row.id, row);
    // Without a window the index above is still filled, and only the buttons stay unconnected.
    Refs::DialogViewRefs* view = dialogs.dialogView.Get();
    if (!view)
        return;
    if (Common::MyButton* bubble = view->bubbleBtn.Get())
        bubble->OnClick.AddListener([this] { OnBubbleBtnClicked(); });
    if (Common::MyButton* skip = view->skipBtn.Get())
        skip->OnClick.AddListener([this] { OnSkipBtnClicked(); });
    // The index is captured by value, since the loop variable is gone by the time of a click;
    // OnAnswerBtnClicked uses it to find the button again.
    for (size_t i = 0; i < view->btns.size(); ++i)
        if (Refs::DialogBtnRefs* btn = view->btns[i].Get())
            if (Common::MyButton* button = btn->button.Get())
                button->OnClick.AddListener([this, i] { OnAnswerBtnClicked(static_cast<int>(i)); });
}

void DialogsLogic::OnDestroyed() {
}

// Puts the loaded state in order before the first dialog is taken. Completed packs are handled
// first, because forgetting their dialogs can decide whether the current dialog below still counts
// as finished.
void DialogsLogic::OnStart() {
    if (!_dialogs)
        return;
    DialogsFeature& dialogs = *_dialogs;
    // The dialogs of completed story packs may be told again if the story comes back to them.
    if (_events && _events->search)
        for (const std::shared_ptr<Events::Data::EventsPackData>& record : std::vector(_events->packs)) {
            if (!record || !record->IsComplete())
                continue;
            const auto pack = _events->search->GetPackSettings(record->id);
            if (!pack)
                continue;
            for (const auto& event : pack->events) {
                if (!event)
                    continue;
                if (!event->results.dialog.empty())
                    std::erase(dialogs.completeDialogs, event->results.dialog);
                for (const std::string& id : event->results.bubblesDialogs)
                    if (!id.empty())
                        std::erase(dialogs.completeDialogs, id);
            }
        }
    // The dialog playing at the save starts again from its first part.
    const std::string current = dialogs.currentDialogId;
    const DialogPartSettings* first = current.empty() ? nullptr : dialogs.ToSettings(current);
    if (first && !Holds(dialogs.completeDialogs, current)) {
        if (FitsBoardAndWorld(*first)) {
            // ShowDialog ignores an id that equals the current one, so the field must be empty
            // before the dialog is asked for again.
            dialogs.currentDialogId.clear();
            dialogs.ShowDialog(current, false);
        } else {
            // On the wrong board or in the wrong world the dialog is parked; ReleaseStoppedDialogs
            // queues it once both fit.
            dialogs.currentDialogId.clear();
            if (!Holds(dialogs.stoppedDialogsIds, current))
                dialogs.stoppedDialogsIds.push_back(current);
        }
    } else {
        // A finished or unknown id is dropped, as it would otherwise keep TakeNextDialog from
        // starting anything.
        dialogs.currentDialogId.clear();
    }
}

// The main board stands in when there is no items feature or no board is set, so callers never get
// None.
EnumField DialogsLogic::ShownField() const {
    const EnumField field = _items ? _items->field : EnumField::Main;
    return field == EnumField::None ? EnumField::Main : field;
}

// None when no world is known; FitsBoardAndWorld then accepts just the dialogs that name no world.
EnumWorld DialogsLogic::CurrentWorld() const {
    if (!_worldsCaretaker)
        return EnumWorld::None;
    const Worlds::Data::World* world = _worldsCaretaker->Current();
    return world ? world->Type() : EnumWorld::None;
}

// Expects a dialog's first row, the one that names the place. A row with the board Main and the
// world None fits in any world while the main board is shown.
bool DialogsLogic::FitsBoardAndWorld(const DialogPartSettings& first) const {
    const bool board = first.field == EnumField::Any || first.field == ShownField();
    const bool world = first.world == EnumWorld::None || first.world == CurrentWorld();
    return board && world;
}

void DialogsLogic::OnUpdate() {
    if (!_dialogs)
        return;
    const EnumField field = ShownField();
    const EnumWorld world = CurrentWorld();
    // Parked dialogs are looked at again just when the board or world has changed, and on the
    // first frame, when there is nothing to compare with. Releasing comes before TakeNextDialog,
    // so a released dialog can start in the same frame.
    if (!_seenFirstFrame || field != _lastField || world != _lastWorld)
        ReleaseStoppedDialogs();
    TakeConversation();
    TakeNextDialog();
    _seenFirstFrame = true;
    _lastField = field;
    _lastWorld = world;
}

void DialogsLogic::ReleaseStoppedDialogs() {
    DialogsFeature& dialogs = *_dialogs;
    // Walks a copy, because the loop erases from the list itself.
    for (const std::string& id : std::vector(dialogs.stoppedDialogsIds)) {
        const int first = dialogs.settings.FirstRow(id);
        if (first < 0) {
            std::erase(dialogs.stoppedDialogsIds, id);
            continue;
        }
        if (FitsBoardAndWorld(dialogs.settings.dialogs[static_cast<size_t>(first)])) {
            // The id has to leave the stopped list first, or ShowDialog would ignore the request.
            std::erase(dialogs.stoppedDialogsIds, id);
            dialogs.ShowDialog(id, false);
        }
    }
}

// Turns a conversation into a request for its first unfinished dialog in table order. The
// conversation id is cleared up front, so if all its dialogs are finished the request simply
// lapses.
void DialogsLogic::TakeConversation() {
    DialogsFeature& dialogs = *_dialogs;
    if (dialogs.conversationIdToShow.empty())
        return;
    const std::string conversation = dialogs.conversationIdToShow;
    dialogs.conversationIdToShow.clear();
    for (const DialogPartSettings& row : dialogs.settings.dialogs)
        if (row.conversationId == conversation && !row.id.empty() && !Holds(dialogs.completeDialogs, row.id)) {
            dialogs.ShowDialog(row.id, false);
            return;
        }
}

// Takes at most one id, and none while a dialog is current. An id missing from the table is
// removed from the queue and nothing starts.
void DialogsLogic::TakeNextDialog() {
    DialogsFeature& dialogs = *_dialogs;
    if (dialogs.dialogsIdsToShow.empty() || !dialogs.currentDialogId.empty())
        return;
    const std::string id = dialogs.dialogsIdsToShow.front();
    dialogs.dialogsIdsToShow.erase(dialogs.dialogsIdsToShow.begin());
    const int first = dialogs.settings.FirstRow(id);
    if (first < 0)
        return;
    const EnumField field = dialogs.settings.dialogs[static_cast<size_t>(first)].field;
    // A forced dialog plays on whatever board is shown. The flag is cleared as it is used, so it
    // covers this one dialog and not the next in the queue.
    if (field == ShownField() || dialogs.forceShow || field == EnumField::Any) {
        dialogs.currentDialogId = id;
        dialogs.currentDialogPartId = 0;
        dialogs.forceShow = false;
        // A forced request can arrive in the middle of another dialog, whose coroutines would
        // otherwise go on changing the window.
        StopPlaying();
        _playing = StartRoutine(PrepareWindow());
    } else if (!Holds(dialogs.stoppedDialogsIds, id)) {
        // On another board the dialog waits in the stopped list, and the next id in the queue gets
        // its turn on a later update.
        dialogs.stoppedDialogsIds.push_back(id);
    }
}

void DialogsLogic::HideWindowContent() {
    DialogsFeature& dialogs = *_dialogs;
    // Emptied together with the figures, so that the new dialog starts with both sides free. This
    // happens even without a window, because the list belongs to the feature.
    dialogs.characters.clear();
    Refs::DialogViewRefs* view = dialogs.dialogView.Get();
    if (!view)
        return;
    for (const auto& figure : view->dialogCharacters)
        SetShown(figure, false);
    SetShown(view->leftCharacterBubble, false);
    SetShown(view->rightCharacterBubble, false);
    SetShown(view->bubbleBtn, false);
    SetShown(view->text, false);
    SetShown(view->textWhenBtnsOn, false);
    SetShown(view->skipBtn, false);
    for (const auto& btn : view->btns)
        SetShown(btn, false);
}

platform::Routine DialogsLogic::PrepareWindow() {
    DialogsFeature& dialogs = *_dialogs;
    dialogs.dialogIsTryingToShow = true;
    if (_views)
        _views->AddWaiting(Views::Data::EnumView::Dialog);
    // The window of the dialog before may still be open with its close asked for and not yet served: this
    // dialog keeps it open, or it would play in a window that then closes and never end.
    if (Refs::DialogViewRefs* window = dialogs.dialogView.Get())
        if (Views::ViewRefs* screen = window->view.Get();
            screen && !screen->isActive && _views && _views->IsActive(Views::Data::EnumView::Dialog))
            screen->isActive = true;
    HideWindowContent();
    // Looks again each time the coroutine is resumed, until the window is reported open; the parts
    // are not read before that.
    while (!_views || !_views->IsActive(Views::Data::EnumView::Dialog))
        co_yield nullptr;
    dialogs.dialogIsTryingToShow = false;
    dialogs.currentDialogParts = dialogs.settings.Parts(dialogs.currentDialogId);
    if (dialogs.currentDialogParts.empty()) {
        EndDialog();
        // EndDialog has stopped the coroutines and finished the dialog, so nothing more may run
        // here.
        co_return;
    }
    dialogs.OnDialogShown.Invoke();
    co_yield platform::WaitForSeconds(dialogs.settings.stepDelay);
    // _playing now holds the part's coroutine instead of this one, which ends here; StopPlaying
    // therefore reaches the part.
    _playing = StartRoutine(PlayPart());
}

// The character steps run as a coroutine of their own, so both handles are stopped.
void DialogsLogic::StopPlaying() {
    StopRoutine(_steps);
    StopRoutine(_playing);
}

void DialogsLogic::StartPart() {
    StopPlaying();
    _playing = StartRoutine(PlayPart());
}

// Dresses the window for the current row, runs the character steps and then either ends, leaving
// the next move to a button, or goes on by itself when no bubble was shown.
platform::Routine DialogsLogic::PlayPart() {
    DialogsFeature& dialogs = *_dialogs;
    if (dialogs.currentDialogPartId < 0 ||
        static_cast<size_t>(dialogs.currentDialogPartId) >= dialogs.currentDialogParts.size())
        co_return;
    const DialogPartSettings row = dialogs.currentDialogParts[static_cast<size_t>(dialogs.currentDialogPartId)];
    const std::string text = TextOf(row);
    const EnumCharacter speaker = row.characters.empty() ? EnumCharacter::None : row.characters.front();
    // The speaker is looked up before the character steps run. A speaker who is first brought in
    // by this row is not in the list yet, so the row shows no bubble, plays the entrance and moves
    // on.
    const auto entry = std::find_if(dialogs.characters.begin(), dialogs.characters.end(),
                                    [&](const CharacterData& c) { return c.character == speaker; });
    const bool bubbleShown = entry != dialogs.characters.end() && !text.empty();
    const EnumCharacterPosition side = bubbleShown ? entry->position : EnumCharacterPosition::None;
    const bool withButtons = !row.btns.empty();
    if (Refs::DialogViewRefs* view = dialogs.dialogView.Get()) {
        SetShown(view->leftCharacterBubble, side == EnumCharacterPosition::Left);
        SetShown(view->rightCharacterBubble, side == EnumCharacterPosition::Right);
        for (size_t i = 0; i < view->btns.size() && i < 2; ++i) {
            Refs::DialogBtnRefs* btn = view->btns[i].Get();
            if (!btn)
                continue;
            // A row with one answer shows button 0 and hides button 1, which may still be on from
            // the part before.
            const bool shown = row.btns.size() > i;
            btn->GetGameObject().SetActive(shown);
            if (!shown)
                continue;
            if (platform::ui::Text* label = btn->text.Get())
                label->text = Lower(Localization::Loc::Localize(row.btns[i].text));
            btn->dialogId = dialogs.currentDialogId;
            // OnAnswerBtnClicked reads this target later, so it must be rewritten for each part
            // that shows the button.
            btn->nextDialogId = row.btns[i].dialogId;
        }
        // With answers on show the tap area and the skip button are off, so the player has to
        // choose one. Without a bubble all of them are off.
        SetShown(view->bubbleBtn, bubbleShown && !withButtons);
        SetShown(view->text, bubbleShown && !withButtons);
        SetShown(view->skipBtn, bubbleShown && !withButtons && dialogs.currentDialogId != FirstDialogId);
        SetShown(view->textWhenBtnsOn, bubbleShown && withButtons);
        // Both texts get the words; which one is seen was settled by the switches above.
        if (platform::ui::Text* widget = view->text.Get())
            widget->text = text;
        if (platform::ui::Text* widget = view->textWhenBtnsOn.Get())
            widget->text = text;
    }
    _steps = StartRoutine(CharacterSteps(row));
    // The bubble and the buttons are already on while this waits, so a tap can cut the steps
    // short: StartPart stops both coroutines.
    co_yield _steps;
    if (!bubbleShown)
        NextPart();
}

// The row is taken by value because it must outlive the waits; a reference could dangle once an
// answer replaces the part list.
platform::Routine DialogsLogic::CharacterSteps(DialogPartSettings row) {
    DialogsFeature& dialogs = *_dialogs;
    // States are matched to characters by position after None and NotShowAtRoom are dropped. With
    // the states NotShowAtRoom and AppearLeft, the first character gets AppearLeft. Characters
    // beyond the end of the list get None.
    std::vector<EnumDialogState> states;
    for (EnumDialogState state : row.states)
        if (state != EnumDialogState::None && state != EnumDialogState::NotShowAtRoom)
            states.push_back(state);
    for (size_t k = 0; k < row.characters.size(); ++k) {
        const EnumCharacter character = row.characters[k];
        const EnumDialogState state = k < states.size() ? states[k] : EnumDialogState::None;
        Refs::CharacterAtDialogRefs* figure = nullptr;
        if (Refs::DialogViewRefs* view = dialogs.dialogView.Get())
            for (const auto& candidate : view->dialogCharacters)
                if (candidate.Get() && candidate->character == character) {
                    figure = candidate.Get();
                    break;
                }
        // This iterator holds until the list changes, so it is not used after the insertion or
        // removal below, nor after a wait.
        auto entry = std::find_if(dialogs.characters.begin(), dialogs.characters.end(),
                                  [&](const CharacterData& c) { return c.character == character; });
        const bool present = entry != dialogs.characters.end();
        auto taken = [&](EnumCharacterPosition side) {
            return std::any_of(dialogs.characters.begin(), dialogs.characters.end(),
                               [&](const CharacterData& c) { return c.position == side; });
        };
        EnumCharacterPosition bringIn = EnumCharacterPosition::None;
        // Without a stated side, an absent character takes the left if it is free, else the right.
        // With one standing on the left, a second goes right and a third stays out; a character
        // already present stays where it is.
        if (state == EnumDialogState::AppearLeft ||
            (state == EnumDialogState::None && !present && !taken(EnumCharacterPosition::Left)))
            bringIn = EnumCharacterPosition::Left;
        else if (state == EnumDialogState::AppearRight ||
                 (state == EnumDialogState::None && !present && taken(EnumCharacterPosition::Left) &&
                  !taken(EnumCharacterPosition::Right)))
            bringIn = EnumCharacterPosition::Right;
        if (bringIn != EnumCharacterPosition::None) {
            if (figure) {
                figure->GetGameObject().SetActive(true);
                if (platform::GameObject* mirror = figure->leftOrRightPositionTransform.Get())
                    mirror->GetTransform().localScale.x = bringIn == EnumCharacterPosition::Left ? 1.0f : -1.0f;
                // With the state reset, RefreshSpeakingState sees a change and sends the animator
                // its trigger again after the entrance.
                figure->state = EnumCharacterState::None;
            } else {
                platform::Log::Warning("The dialog window has no figure for character " +
                                           std::to_string(static_cast<int>(character)),
                                       this);
            }
            // A character already standing is moved rather than added twice. The list is updated
            // even without a figure, so the speaker's side, and with it the bubble, is still
            // known.
            if (present)
                entry->position = bringIn;
            else
                dialogs.characters.push_back(CharacterData{character, bringIn});
        } else if (state == EnumDialogState::Disappear) {
            if (figure) {
                if (platform::animation::Animator* animator = figure->animator.Get())
                    DialogCharacterAnimations::SetTrigger(*animator, "Disappear");
                // The callback runs a second later, so it keeps a reference it can test instead of
                // the bare pointer.
                platform::Ref<Refs::CharacterAtDialogRefs> leaving(figure);
                Common::DelayedCallUtil::DelayedCall(
                    *this, 1.0f,
                    [this, leaving] {
                        Refs::CharacterAtDialogRefs* f = leaving.Get();
                        if (!f)
                            return;
                        // A figure brought in again meanwhile (the next dialog may open within the second)
                        // stays in the window.
                        const auto& inWindow = _dialogs ? _dialogs->characters : std::vector<CharacterData>{};
                        if (std::any_of(inWindow.begin(), inWindow.end(),
                                        [f](const CharacterData& c) { return c.character == f->character; }))
                            return;
                        f->GetGameObject().SetActive(false);
                    },
                    true);
            }
            // The character leaves the list at once, which frees its side while the figure is
            // still fading; the delayed call hides the figure only if the character is not back in
            // the list by then.
            if (present)
                dialogs.characters.erase(entry);
            co_yield platform::WaitForSeconds(0.5f);
        }
        // Both sides are refreshed because a new speaker on one side also turns the other into a
        // listener. With two characters this runs twice, and the second pass triggers nothing
        // where the state is unchanged.
        if (state != EnumDialogState::Disappear) {
            RefreshSpeakingState(EnumCharacterPosition::Left, row);
            RefreshSpeakingState(EnumCharacterPosition::Right, row);
        }
        // A row without entrances or exits has no pauses, so its steps finish at once. A leaving
        // character costs 0.5 seconds plus this delay.
        if (state != EnumDialogState::None)
            co_yield platform::WaitForSeconds(dialogs.settings.stepDelay);
    }
}

// Gives the figure standing on one side the look of a speaker or a listener. It changes nothing
// when the row's first text is empty, so a silent row leaves the figures as they were.
void DialogsLogic::RefreshSpeakingState(EnumCharacterPosition side, const DialogPartSettings& row) {
    DialogsFeature& dialogs = *_dialogs;
    if (row.texts.empty() || row.texts.front().text.empty())
        return;
    const auto standing = std::find_if(dialogs.characters.begin(), dialogs.characters.end(),
                                       [&](const CharacterData& c) { return c.position == side; });
    if (standing == dialogs.characters.end())
        return;
    Refs::DialogViewRefs* view = dialogs.dialogView.Get();
    if (!view)
        return;
    Refs::CharacterAtDialogRefs* figure = nullptr;
    for (const auto& candidate : view->dialogCharacters)
        if (candidate.Get() && candidate->character == standing->character) {
            figure = candidate.Get();
            break;
        }
    if (!figure)
        return;
    const bool speaking = !row.characters.empty() && row.characters.front() == standing->character;
    const EnumCharacterState state = speaking ? EnumCharacterState::Active : EnumCharacterState::Inactive;
    // The trigger is sent just on a change; otherwise a speaker with several parts in a row would
    // play the animation again at each.
    if (figure->state != state) {
        figure->state = state;
        if (platform::animation::Animator* animator = figure->animator.Get())
            DialogCharacterAnimations::SetTrigger(*animator, speaking ? "Activate" : "Deactivate");
    }
    if (figure->emotions.empty() || figure->emotions.front().empty())
        return;
    std::string picture = figure->emotions.front();
    // The emoji is an index into the pictures and counts for the speaker alone. With three
    // pictures, 2 picks the last; 3 or -1 falls back to the neutral one, which listeners show too.
    if (state == EnumCharacterState::Active && row.emoji >= 0 &&
        static_cast<size_t>(row.emoji) < figure->emotions.size())
        picture = figure->emotions[static_cast<size_t>(row.emoji)];
    if (platform::ui::Image* image = figure->characterImage.Get())
        image->sprite = picture;
}

// Takes the sound as a number and casts it back to the enumeration; the sound is queued for the
// audio feature, and without that feature nothing is played.
void DialogsLogic::PlaySound(int sound) {
    if (_audio)
        _audio->soundsToPlay.push_back(Audio::Data::SoundData{static_cast<Audio::Data::EnumSound>(sound), 1.0f});
}

void DialogsLogic::NextPart() {
    // A tap that arrives after the dialog has ended finds the id empty and is dropped.
    if (!_dialogs || _dialogs->currentDialogId.empty())
        return;
    PlaySound(static_cast<int>(Audio::Data::EnumSound::NextDialogPart));
    // The index may reach the number of parts, which marks the end: in a dialog of three parts it
    // goes from 2 to 3 and EndDialog runs.
    _dialogs->currentDialogPartId += 1;
    if (static_cast<size_t>(_dialogs->currentDialogPartId) < _dialogs->currentDialogParts.size())
        StartPart();
    else
        EndDialog();
}

void DialogsLogic::OnBubbleBtnClicked() {
    NextPart();
}

void DialogsLogic::OnAnswerBtnClicked(int index) {
    if (!_dialogs || !_dialogs->dialogView.Get() || index < 0 ||
        static_cast<size_t>(index) >= _dialogs->dialogView->btns.size() || _dialogs->currentDialogId.empty())
        return;
    const Refs::DialogBtnRefs* btn = _dialogs->dialogView->btns[static_cast<size_t>(index)].Get();
    if (!btn)
        return;
    // An answer without a target works like a tap and goes on within the same dialog.
    if (btn->nextDialogId.empty()) {
        NextPart();
        return;
    }
    DialogsFeature& dialogs = *_dialogs;
    // The jump replaces the current dialog in the open window: the characters keep their places,
    // and CompleteDialog is later called with the id that is current at the end, not with the one
    // left here.
    dialogs.currentDialogId = btn->nextDialogId;
    dialogs.currentDialogPartId = 0;
    dialogs.currentDialogParts = dialogs.settings.Parts(dialogs.currentDialogId);
    if (dialogs.currentDialogParts.empty()) {
        platform::Log::Error("No dialog with id = " + dialogs.currentDialogId, this);
        EndDialog();
        return;
    }
    StartPart();
}

void DialogsLogic::OnSkipBtnClicked() {
    if (!_dialogs || _dialogs->currentDialogId.empty())
        return;
    // Placed past the last part, as if all had been played; a skipped dialog is then finished and
    // announced like one read through.
    _dialogs->currentDialogPartId = static_cast<int>(_dialogs->currentDialogParts.size());
    EndDialog();
}

// The common end for the last part, a skip and a dialog without parts. Coroutines stop first, so
// that no pending step touches the window afterwards.
void DialogsLogic::EndDialog() {
    DialogsFeature& dialogs = *_dialogs;
    StopPlaying();
    if (Refs::DialogViewRefs* view = dialogs.dialogView.Get()) {
        SetShown(view->bubbleBtn, false);
        if (Views::ViewRefs* screen = view->view.Get())
            screen->isActive = false;
    }
    PlaySound(static_cast<int>(Audio::Data::EnumSound::DialogFinished));
    // A copy is required: CompleteDialog takes a reference and clears currentDialogId before it
    // records the id, so passing the field itself would record an empty one.
    const std::string id = dialogs.currentDialogId;
    if (!dialogs.debugReadAllDialogs) {
        dialogs.CompleteDialog(id);
        return;
    }
    // Reading the whole table: the dialog is not recorded; the one after it in the table follows.
    const int last = dialogs.settings.LastRow(id);
    dialogs.currentDialogId.clear();
    // With the rows "a", "" and "b", the last row of "a" is 1, so row 2 starts "b". After the
    // table's last dialog the flag goes off and recording works as usual again.
    if (last >= 0 && static_cast<size_t>(last) + 1 < dialogs.settings.dialogs.size())
        dialogs.ShowDialog(dialogs.settings.dialogs[static_cast<size_t>(last) + 1].id, true);
    else
        dialogs.debugReadAllDialogs = false;
}

} // namespace Dialogs
