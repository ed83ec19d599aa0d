// The astronomy board's collections: made once per saved game when the game starts (each authored collection
// and the board's field reward, unless it exists), shown in the tasks window's collections page whenever that
// window opens or closes, and the page's hint dots shown while one can be claimed.
#pragma once

#include "events/astronomy/AstronomyFeature.h"
#include "events/collections/CollectionsFeature.h"

#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Astronomy::Views {

class AstronomyCollectionsLogic : public framework::SingleBehaviour {
public:
    void CreateCollections();
    void RefreshHints();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void ShowCollections();

    framework::Inject<Collections::CollectionsFeature> _collections{this};
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Astronomy::Views
