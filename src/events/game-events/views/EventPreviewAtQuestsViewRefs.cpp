/*
 * Builds the preview card of one event and returns the component that holds its parts. Title,
 * layout and starting values are set here; the reward and the progress bar begin hidden, and their
 * contents and the time left are for the user of the returned refs to fill. No listener is put on
 * the play button here.
 */
#include "events/game-events/views/EventPreviewAtQuestsViewRefs.h"

#include "views/ScreenWidgets.h"
#include "views/TimeText.h"
#include "views/components/MyButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace GameEvents::Views {

namespace {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};

// There is no default case, so a compiler that checks enum switches can point out a new event
// type. None gets the general title.
const char* Title(Data::EnumGameEventType type) {
    switch (type) {
    case Data::EnumGameEventType::Bakery:
        return "Bakery";
    case Data::EnumGameEventType::Astronomy:
        return "Observatory";
    case Data::EnumGameEventType::Xmas:
        return "Winter festival";
    case Data::EnumGameEventType::None:
        break;
    }
    return "Event";
}

} // namespace

EventPreviewAtQuestsViewRefs* BuildEventPreview(platform::GameObject& parent, Data::EnumGameEventType type, float width,
                                                float height) {
    using namespace ::Views::ScreenWidgets;
    platform::GameObject* object = parent.CreateChild("EventPreview" + std::to_string(static_cast<int>(type)), false);
    platform::Transform& t = object->GetTransform();
    // With anchors and pivot in one corner the card keeps the given size, and its position is
    // measured from the parent's same corner.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.size = {width, height};
    auto* refs = object->AddComponent<EventPreviewAtQuestsViewRefs>();
    refs->eventType = type;
    AddImage(*object, "panel_small", {1.0f, 0.93f, 0.78f, 1});
    // Offsets run from the card's centre. At a width of 900 the title's centre is at -220 and its
    // 400-wide box starts at -420, 30 inside the edge at -450; the time text keeps the same
    // margin.
    AddText(*Centered(*object, "Title", {400, 56}, {-width / 2 + 230, -height / 2 + 40}), 40, Ink,
            platform::ui::TextAnchor::MiddleLeft)
        ->text = Title(type);
    platform::GameObject* timer = Centered(*object, "TimeLeft", {300, 50}, {-width / 2 + 180, height / 2 - 40});
    AddText(*timer, 34, Ink, platform::ui::TextAnchor::MiddleLeft);
    refs->timeLeftText = timer->AddComponent<Common::TimeText>();

    platform::GameObject* reward = Centered(*object, "Reward", {120, 120}, {60, 0});
    AddImage(*reward, "cell");
    refs->rewardObj = reward;
    // Drawn once the event assigns its next step.
    reward->SetActive(false);
    refs->rewardImage = AddImage(*Centered(*reward, "Item", {100, 100}), "");

    platform::GameObject* progress = Centered(*object, "Progress", {300, 44}, {60 - 240, 0});
    refs->ProgressBarObject = progress;
    progress->SetActive(false);
    AddImage(*progress, "bar");
    platform::ui::Image* fill = AddImage(*Stretched(*progress, "Fill"), "bar_fill");
    // fillAmount takes effect with the Filled type; at 0 the bar starts empty.
    fill->type = platform::ui::ImageType::Filled;
    fill->fillAmount = 0;
    refs->ProgressBar = fill;
    refs->ProgressValue = AddText(*Stretched(*progress, "Value"), 30, platform::Color::White());

    platform::GameObject* play = Centered(*object, "Play", {200, 90}, {width / 2 - 130, 0});
    refs->playBtn = AddButton(*play, "button", 38);
    if (platform::ui::Text* caption = Caption(*play))
        caption->text = "Play";
    return refs;
}

} // namespace GameEvents::Views
