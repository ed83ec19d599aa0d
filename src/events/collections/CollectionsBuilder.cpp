/*
 * Creates one root object and adds the four collections components to it, starting with the
 * feature that holds the collections and ending with the logic of their window.
 */
#include "events/collections/CollectionsBuilder.h"

#include "events/collections/CollectionsFeature.h"
#include "events/collections/CollectionsLogic.h"
#include "events/collections/CollectionsSaveAndLoadLogic.h"
#include "events/collections/views/CollectionsViewLogic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Collections {

void BuildCollections(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("Collections");
    root->AddComponent<CollectionsFeature>();
    root->AddComponent<CollectionsLogic>();
    root->AddComponent<CollectionsSaveAndLoadLogic>();
    root->AddComponent<Views::CollectionsViewLogic>();
}

} // namespace Collections
