// Builds the item collections on a root "Collections": the facade with its settings, its rules, its save
// record and the window's logic. Built after the board and the shop.
#pragma once

namespace platform {
class Scene;
}

namespace Collections {

void BuildCollections(platform::Scene& scene);

} // namespace Collections
