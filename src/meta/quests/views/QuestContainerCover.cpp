/*
 * Copies a world's cover sprite and name into the two referenced widgets; either reference may be
 * empty, and the other is still updated.
 */
#include "meta/quests/views/QuestContainerCover.h"

#include "core/localization/Loc.h"
#include "core/worlds/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quests::Views {

void QuestContainerCover::UpdateVisual(const Worlds::Data::World& world) {
    if (platform::ui::Image* cover = _cover.Get())
        cover->sprite = world.CoverQuestSection();
    // The world supplies a translation key, which has to pass through Loc before display.
    if (platform::ui::Text* name = _name.Get())
        name->text = Localization::Loc::Localize(world.TranslationKeyName());
}

} // namespace Quests::Views
