/*
 * Turns progress events of the Christmas tasks into changes of the scene's pictures. OnAwake
 * subscribes to the events and has Restore apply the saved state once; from then on the handlers
 * show or hide objects directly or start timed cross-fades. What to show on a restore or a
 * completed task comes from RestoreScene and RevealsOfCompletedTask, and ImageOf and SpriteOf turn
 * reveals into the pictures and sprite names held in refs. The handlers do nothing to the scene
 * until refs is set.
 */
#include "events/xmas/views/XmasRoomLogic.h"

#include "common/DelayedCallUtil.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Xmas::Views {

namespace {

// Compares the object's own active flag first, so a repeated call costs no SetActive; null is
// taken as nothing to do.
void Show(platform::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

template <class T> void Show(const platform::Ref<T>& component, bool shown) {
    if (T* c = component.Get())
        Show(&c->GetGameObject(), shown);
}

// Visibility and sprite are applied separately, and an unset one leaves that side of the image as
// it stands. The index is checked against the list: with four sprites, 3 is taken, while 4 or -1
// changes nothing.
void Apply(const platform::Ref<platform::ui::Image>& image, const std::optional<bool>& shown,
           const std::optional<int>& sprite, const std::vector<std::string>& sprites) {
    platform::ui::Image* target = image.Get();
    if (!target)
        return;
    if (shown)
        Show(&target->GetGameObject(), *shown);
    if (sprite && *sprite >= 0 && static_cast<size_t>(*sprite) < sprites.size())
        target->sprite = sprites[static_cast<size_t>(*sprite)];
}

void Apply(const platform::Ref<platform::ui::Image>& image, const std::optional<bool>& shown) {
    Apply(image, shown, std::nullopt, {});
}

} // namespace

void XmasRoomLogic::OnAwake() {
    // Without the feature nothing is subscribed, which is why the handlers below use _xmas without
    // checking it.
    if (!_xmas)
        return;
    XmasTasksCaretaker& tasks = _xmas->tasksCaretaker;
    _connections.push_back(tasks.OnTaskAdded.Subscribe([this](const XmasTasksCaretaker::TaskPtr& t) { OnTaskAdded(t); }));
    _connections.push_back(tasks.OnTaskCompleted.Subscribe(
        [this](const XmasTasksCaretaker::TaskPtr& t, const XmasTasksCaretaker::Sources*) { OnTaskCompleted(t); }));
    _connections.push_back(tasks.OnTasksPackActivated.Subscribe([this](const XmasTasksCaretaker::PackPtr& pack) {
        if (pack)
            OnPackActivated(pack->id);
    }));
    _connections.push_back(tasks.OnTasksPackComplete.Subscribe([this](const XmasTasksCaretaker::PackPtr& pack) {
        if (pack)
            OnPackComplete(pack->id);
    }));
    if (_dialogs)
        _connections.push_back(
            _dialogs->OnDialogComplete.Subscribe([this](const std::string& id) { OnDialogComplete(id); }));
    // The tasks' progress comes with the save.
    if (_save && !_save->dataLoaded)
        _connections.push_back(_save->OnAllDataLoaded.Subscribe([this](bool) { Restore(); }));
    else
        Restore();
}

void XmasRoomLogic::OnDestroyed() {
    // The handlers capture this, so the connections have to be cut before the object goes.
    for (framework::Connection& c : _connections)
        c.Disconnect();
    _connections.clear();
}

void XmasRoomLogic::Restore() {
    // The flag is set only when refs and the feature are both there, so a call that finds one
    // missing doesn't use up the single restore.
    if (_restored || !refs || !_xmas)
        return;
    _restored = true;
    const XmasCaretaker& ids = _xmas->caretaker;
    const XmasRoomScene scene = RestoreScene(XmasRoomProgress::Of(_xmas->tasksCaretaker), ids);
    // An unset field means the rules have no say on it, and the object keeps its present state.
    if (scene.bridge)
        Show(refs->bridge.canvasGroup, *scene.bridge);
    Apply(refs->bridge.bridgeImage, scene.bridgeImage, scene.bridgeSprite, refs->bridge.bridgeSprites);
    Apply(refs->bridge.snowMan1Image, scene.snowMan1);
    Apply(refs->bridge.snowMan2Image, scene.snowMan2);
    if (scene.house)
        Show(refs->house.canvasGroup, *scene.house);
    Apply(refs->house.treeImage, scene.tree);
    Apply(refs->house.santaImage, scene.santa, scene.santaSprite, refs->house.santaSprite);
    if (scene.catapult)
        Show(refs->catapult.canvasGroup, *scene.catapult);
    Apply(refs->catapult.catapultImage, scene.catapultImage);
    Apply(refs->catapult.snowglobeImage, scene.snowglobe, scene.snowglobeSprite, refs->catapult.snowglobeSprites);
}

// Callers check refs first. An empty reference gives null, and RevealImage then starts nothing.
platform::ui::Image* XmasRoomLogic::ImageOf(EnumRoomImage image) const {
    switch (image) {
    case EnumRoomImage::BridgeImage:
        return refs->bridge.bridgeImage.Get();
    case EnumRoomImage::SnowMan1:
        return refs->bridge.snowMan1Image.Get();
    case EnumRoomImage::SnowMan2:
        return refs->bridge.snowMan2Image.Get();
    case EnumRoomImage::Tree:
        return refs->house.treeImage.Get();
    case EnumRoomImage::Santa:
        return refs->house.santaImage.Get();
    case EnumRoomImage::CatapultImage:
        return refs->catapult.catapultImage.Get();
    case EnumRoomImage::Snowglobe:
        return refs->catapult.snowglobeImage.Get();
    }
    return nullptr;
}

const std::string* XmasRoomLogic::SpriteOf(EnumRoomImage image, int index) const {
    const std::vector<std::string>* sprites = nullptr;
    if (image == EnumRoomImage::BridgeImage)
        sprites = &refs->bridge.bridgeSprites;
    else if (image == EnumRoomImage::Santa)
        sprites = &refs->house.santaSprite;
    else if (image == EnumRoomImage::Snowglobe)
        sprites = &refs->catapult.snowglobeSprites;
    // Null covers both a picture without a sprite list, such as the tree, and an index outside the
    // list; either way the picture keeps its current sprite. A non-null result points into refs,
    // so RevealImage copies the text before its delay.
    if (!sprites || index < 0 || static_cast<size_t>(index) >= sprites->size())
        return nullptr;
    return &(*sprites)[static_cast<size_t>(index)];
}

void XmasRoomLogic::OnTaskAdded(const XmasTasksCaretaker::TaskPtr& task) {
    if (refs && task && task->id == _xmas->caretaker.task01)
        Show(refs->bridge.canvasGroup, true);
}

void XmasRoomLogic::OnTaskCompleted(const XmasTasksCaretaker::TaskPtr& task) {
    if (!refs || !task)
        return;
    const size_t completed = _xmas->tasksCaretaker.CompleteTasksIds().size();
    // One task may yield several reveals; each timed one runs on its own delayed calls, side by
    // side with the others.
    for (const XmasRoomReveal& reveal : RevealsOfCompletedTask(task->id, completed, _xmas->caretaker)) {
        platform::ui::Image* image = ImageOf(reveal.image);
        const std::string* sprite = reveal.sprite ? SpriteOf(reveal.image, *reveal.sprite) : nullptr;
        // An immediate reveal needs no copy, shade or delay. Completing taskCatapult3 uses it for
        // Santa, so he is already set when the house stage shows two seconds later.
        if (reveal.atOnce) {
            if (image) {
                if (sprite)
                    image->sprite = *sprite;
                Show(&image->GetGameObject(), true);
            }
            continue;
        }
        std::function<void()> then;
        if (reveal.thenHouse)
            then = [this] {
                // Runs when the picture's reveal ends, at two seconds: the house shows while the
                // catapult stage starts its own fade, and the catapult's object is switched off
                // three seconds later, at five.
                Show(refs->house.canvasGroup, true);
                Show(refs->house.questsObj.Get(), true);
                HideGroup(refs->catapult.canvasGroup.Get());
            };
        RevealImage(image, sprite, nullptr, std::move(then));
    }
}

void XmasRoomLogic::OnPackComplete(const std::string& packId) {
    if (!refs)
        return;
    const XmasCaretaker& ids = _xmas->caretaker;
    if (packId == ids.TasksPackBridge) {
        // Hidden now so that the reveal in OnDialogComplete has a background to fade in.
        Show(refs->house.background, false);
        Show(refs->bridge.questsObj.Get(), false);
        // Sprite 3 is set only here: RestoreScene gives 0 to 2 while the pack is active, and hides
        // the stage once it is complete and no longer active.
        RevealImage(refs->bridge.bridgeImage.Get(), SpriteOf(EnumRoomImage::BridgeImage, 3), nullptr);
    } else if (packId == ids.TasksPackCarrot) {
        RevealImage(refs->house.santaImage.Get(), SpriteOf(EnumRoomImage::Santa, 1), nullptr);
    }
}

void XmasRoomLogic::OnPackActivated(const std::string& packId) {
    if (!refs || packId != _xmas->caretaker.TasksPackCatapult)
        return;
    Show(refs->house.questsObj.Get(), false);
    // The background goes first, so that its copy fades in over nothing; the source itself comes
    // back when the reveal ends.
    Show(refs->catapult.background, false);
    RevealImage(refs->catapult.background.Get(), nullptr, refs->catapult.canvasGroup.Get());
}

// The house stage opens on the end of dialog04 rather than on a pack event, its background and
// group fading in together.
void XmasRoomLogic::OnDialogComplete(const std::string& dialogId) {
    if (refs && dialogId == _xmas->caretaker.dialog04)
        RevealImage(refs->house.background.Get(), nullptr, refs->house.canvasGroup.Get());
}

void XmasRoomLogic::SetShade(bool shown) {
    if (refs)
        Show(refs->shade.Get(), shown);
}

// The fade runs from 0.5 to 1.5 seconds, the source changes at 2 and the copy goes at 5, so the
// copy covers the source while it changes. A null image returns before the shade or counter moves,
// and `then` is not run.
void XmasRoomLogic::RevealImage(platform::ui::Image* image, const std::string* sprite,
                                platform::ui::CanvasGroup* group, std::function<void()> then) {
    if (!image)
        return;
    using platform::tween::Tweens;
    SetShade(true);
    ++_running;
    // The copy stands right over the source, in its place among its siblings, and fades in.
    platform::GameObject& source = image->GetGameObject();
    platform::Ref<platform::GameObject> copy;
    if (platform::GameObject* parent = source.Parent()) {
        platform::GameObject* made = parent->CreateChild(source.Name() + "Reveal");
        made->GetTransform() = source.GetTransform();
        made->SetSiblingIndex(source.SiblingIndex() + 1);
        auto* picture = made->AddComponent<platform::ui::Image>();
        picture->sprite = sprite ? *sprite : image->sprite;
        picture->type = image->type;
        // The copy lies over the source and must not catch its clicks.
        picture->raycastTarget = false;
        picture->color = image->color;
        // Starts clear and fades to the source's own alpha rather than to 1: a picture at 0.5 ends
        // at 0.5 and matches the source beneath.
        picture->color.a = 0;
        Tweens::Fade(*picture, image->color.a, FadeSeconds).SetDelay(FadeDelaySeconds);
        copy = made;
    }
    if (group) {
        Show(&group->GetGameObject(), true);
        // Alpha drops in the same step that shows the object; otherwise the group would stand at
        // its old strength until the delayed fade began.
        group->alpha = 0;
        Tweens::Fade(*group, 1.0f, FadeSeconds).SetDelay(FadeDelaySeconds);
    }
    // The image may be destroyed during the wait, so the callback looks it up again through a Ref
    // and holds its own copy of the sprite name.
    const platform::Ref<platform::ui::Image> target = image;
    const std::string newSprite = sprite ? *sprite : std::string{};
    Common::DelayedCallUtil::DelayedCall(*this, RevealSeconds, [this, target, newSprite, then] {
        --_running;
        SetShade(false);
        if (platform::ui::Image* source = target.Get()) {
            if (!newSprite.empty())
                source->sprite = newSprite;
            Show(&source->GetGameObject(), true);
        }
        // Must come after the shade is lowered: `then` may call HideGroup, which raises the shade
        // again for its own fade.
        if (then)
            then();
    });
    // The Ref stays empty when the source had no parent, and this call then destroys nothing.
    Common::DelayedCallUtil::DelayedCall(*this, CopyLifeSeconds, [this, copy] {
        if (platform::GameObject* made = copy.Get())
            GetEngine().Destroy(made);
    });
}

void XmasRoomLogic::HideGroup(platform::ui::CanvasGroup* group, std::function<void()> then) {
    if (!group)
        return;
    SetShade(true);
    // The fade is over at 1.5 seconds and the object is switched off at 3, so the group doesn't
    // vanish half faded.
    platform::tween::Tweens::Fade(*group, 0.0f, FadeSeconds).SetDelay(FadeDelaySeconds);
    const platform::Ref<platform::ui::CanvasGroup> target = group;
    Common::DelayedCallUtil::DelayedCall(*this, HideSeconds, [this, target, then] {
        SetShade(false);
        if (platform::ui::CanvasGroup* g = target.Get())
            Show(&g->GetGameObject(), false);
        if (then)
            then();
    });
}

} // namespace Xmas::Views
