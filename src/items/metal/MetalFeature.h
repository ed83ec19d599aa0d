// The metal generator's facade: what other features hear of it. A generator on the board that has given
// its last item comes to need repair, and one that is repaired is restored; the quests window and the
// room's quest bubbles redraw on both, since an item that needs repair does not count for a quest.
#pragma once

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Metal {

class MetalFeature : public framework::SingleBehaviour {
public:
    // Raised with the generator's view.
    framework::Event<Refs::ItemRefs*> OnNeedRepair;
    framework::Event<Refs::ItemRefs*> OnRestored;
};

} // namespace Items::Metal
