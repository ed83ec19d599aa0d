// The observatory room over the astronomy board: one floating sphere per task on offer (its item, its
// generator line and a tick while the item lies on the board), the instruments' pictures by their generators'
// levels, the telescope by the highest telescope reached and the zodiac pieces, one gone per zodiac level.
#pragma once

#include "events/astronomy/AstronomyFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Astronomy::Views {

class AstronomyRoomLogic : public framework::SingleBehaviour {
public:
    void DrawTask(const AstronomyFeature::TaskPtr& task);
    void DrawUpgrades();
    void DrawItems();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void DrawSphere(AstronomySphereAtRoom& sphere, const AstronomyFeature::TaskPtr& task);
    AstronomyRoomRefs* Room() const;

    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Astronomy::Views
