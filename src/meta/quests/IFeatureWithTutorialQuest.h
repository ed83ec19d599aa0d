// A feature that owns a quest list the quest hints point into: the complete buttons of its first card (the
// real one and the developer one), the button that opens its list, and the canvases a hint raises above its
// cover. The main quests implement it; a game event's task list does when its board is shown.
#pragma once

namespace platform::ui {
class Button;
class Canvas;
} // namespace platform::ui

namespace Tutorial {

class IFeatureWithTutorialQuest {
public:
    virtual platform::ui::Button* CompleteButton() const = 0;
    virtual platform::ui::Button* DebugCompleteButton() const = 0;
    virtual platform::ui::Button* OpenQuestsButton() const = 0;
    virtual platform::ui::Canvas* OpenQuestsButtonCanvas() const = 0;
    virtual platform::ui::Canvas* CompleteButtonCanvas() const = 0;

protected:
    ~IFeatureWithTutorialQuest() = default;
};

} // namespace Tutorial
