// The highlight of a monthly-event item on the board: a root of sparks shown behind it and a pulse of the
// item picture's light ("_Emission" of its own copy of the highlight material: up from 1 to 1.5 in a second,
// down again in a second, a second's rest, and over). The spawn step activates it for the event's items
// and deactivates it for every other item the view shows.
#pragma once

#include "items/data/EnumItemType.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

#include <memory>

namespace platform::ui {
class Material;
}

namespace Items::Refs {

class MonthlyEventItemHighlighter : public platform::Component {
public:
    platform::Ref<platform::ui::Image> _targetImage;
    std::shared_ptr<platform::ui::Material> _highlightMaterial;
    platform::Ref<platform::ui::Image> _sparksRootImage;
    platform::Ref<platform::GameObject> _sparcksRectTransform;
    platform::Ref<platform::GameObject> _root;

    // Shows the sparks (tinted for the types that have their own colour) and starts the pulse.
    void ActivateHighlighter(Data::EnumItemType itemType);
    // Hides the sparks, gives the picture its default material back and stops the pulse.
    void Deactivate();

private:
    platform::Routine Pulse(std::weak_ptr<platform::ui::Material> material);

    std::shared_ptr<platform::ui::Material> _defaultMaterial;
    bool _active = false;
};

} // namespace Items::Refs
