// Draws the Christmas winter scene from the tasks' progress: it restores the scene once the save has loaded,
// then follows the story (a task added or completed, a pack activated or completed, the house's dialog ended),
// each change a short cross-fade of a copy of the picture under a shade (see RevealImage). The rules of what
// shows are XmasRoomRules; this logic stores nothing of its own.
#pragma once

#include "events/xmas/XmasFeature.h"
#include "events/xmas/views/XmasRoomRefs.h"
#include "events/xmas/views/XmasRoomRules.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "meta/dialogs/DialogsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Xmas::Views {

class XmasRoomLogic : public framework::SingleBehaviour {
public:
    static constexpr float FadeDelaySeconds = 0.5f;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float RevealSeconds = 2.0f;
    static constexpr float CopyLifeSeconds = 5.0f;
    static constexpr float HideSeconds = 3.0f;

    XmasRoomRefs* refs = nullptr;

    // Cross-fades started and not yet ended.
    int RunningReveals() const { return _running; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Restore();
    void OnTaskAdded(const XmasTasksCaretaker::TaskPtr& task);
    void OnTaskCompleted(const XmasTasksCaretaker::TaskPtr& task);
    void OnPackActivated(const std::string& packId);
    void OnPackComplete(const std::string& packId);
    void OnDialogComplete(const std::string& dialogId);
    platform::ui::Image* ImageOf(EnumRoomImage image) const;
    const std::string* SpriteOf(EnumRoomImage image, int index) const;
    // The shade comes up; a copy of the image fades in (with the new sprite) over the source, with the group
    // beside it; two seconds later the shade goes, the source takes the sprite and shows, and `then` runs; the
    // copy goes three seconds after that.
    void RevealImage(platform::ui::Image* image, const std::string* sprite, platform::ui::CanvasGroup* group,
                     std::function<void()> then = {});
    // The shade comes up while the group fades out; three seconds later its object hides and `then` runs.
    void HideGroup(platform::ui::CanvasGroup* group, std::function<void()> then = {});
    void SetShade(bool shown);

    framework::Inject<XmasFeature> _xmas{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _save{this};

    std::vector<framework::Connection> _connections;
    bool _restored = false;
    int _running = 0;
};

} // namespace Xmas::Views
