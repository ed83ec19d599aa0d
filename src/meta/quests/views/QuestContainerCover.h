// The title cover of the quests window's parallel-world list: the world's picture and its name.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

namespace Worlds::Data {
class World;
}

namespace Quests::Views {

class QuestContainerCover : public platform::Component {
public:
    platform::Ref<platform::ui::Image> _cover;
    platform::Ref<platform::ui::Text> _name;

    // The world's cover picture and its localised name.
    void UpdateVisual(const Worlds::Data::World& world);
};

} // namespace Quests::Views
