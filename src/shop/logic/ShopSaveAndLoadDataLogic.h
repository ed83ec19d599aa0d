// The shop's save: the balances, the emeralds spent, the last server grant they hold, the flash sales, the
// daily deals, the special offers and the counters go into the save root's member `shop`. At load the
// balances come back as absolute amounts without a fly effect (emeralds first, then coins): from the older
// device record "LocalMoney" when it exists (which is then deleted), else from the saved game, else the
// wallet of a new game from the shop's settings, which loads nothing else. The older list of finished offer
// ids is carried over once into finished-offer records; the starter pack flag comes from the pushes record.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Shop::Data {
struct ShopStoredData;
}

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
    // The older wallet record: true when it was read (and deleted).
    bool LoadLocalMoney();
    void LoadOffers(Data::ShopStoredData& record);

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onSave;
    framework::Connection _onLoad;
};

} // namespace Shop::Logic
