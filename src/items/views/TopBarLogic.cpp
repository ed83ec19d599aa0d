#include "items/views/TopBarLogic.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "core/save/StoredData.h"

namespace Items::Views {

void TopBarLogic::OnUpdate() {
    const SaveAndLoadData::Data::StoredData* root = _saveAndLoad ? _saveAndLoad->data.get() : nullptr;
    Write(levelText, _experience ? std::to_string(_experience->playerLevel) : Placeholder);
    Write(energyText, root && root->energy ? std::to_string(root->energy->energy) : Placeholder);
    Write(coinsText, root && root->shop ? std::to_string(root->shop->money) : Placeholder);
    Write(emeraldsText, root && root->shop ? std::to_string(root->shop->emeralds) : Placeholder);
}

void TopBarLogic::Write(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (platform::ui::Text* widget = text.Get(); widget && widget->text != value)
        widget->text = value;
}

} // namespace Items::Views
