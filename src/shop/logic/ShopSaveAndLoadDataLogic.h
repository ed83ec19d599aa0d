// The wallet's part of the shop's save: the balances, the emeralds spent and the last server grant they
// hold go into the save root's member `shop`, and come back at load as absolute amounts without a fly
// effect (emeralds first, then coins): from the older device record "LocalMoney" when it exists (which is
// then deleted), else from the saved game, else the wallet of a new game from the shop's settings.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "core/save/SaveAndLoadDataFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Shop::Logic {

class ShopSaveAndLoadDataLogic : public framework::SingleBehaviour {
public:
    ShopSaveAndLoadDataLogic();
    ~ShopSaveAndLoadDataLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SaveData();
    void LoadData(bool complete);

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Shop::Logic
