/*
 * Watches the board's matchResult each update and opens the tip when a new refused result carries
 * needToUpgradeMenuLevel. The close buttons, wired once in OnAwake, hide the tip and may lead on
 * to the shop.
 */
#include "events/bakery/views/BakeryMergeTipLogic.h"

#include "core/localization/Loc.h"
#include "views/ViewRefs.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Bakery::Views {

void BakeryMergeTipLogic::OnAwake() {
    if (!mergeTipView || !mergeTipView->viewRefs)
        return;
    for (const auto& button : mergeTipView->viewRefs->closeBtns)
        if (button)
            button->onClick.AddListener([this] { CloseTipWindow(); });
}

void BakeryMergeTipLogic::CloseTipWindow() {
    if (mergeTipView && mergeTipView->viewRefs)
        mergeTipView->viewRefs->isActive = false;
    // Runs even if the tip's view is missing, since hiding and opening are tested separately.
    if (_bakeryShop && _bakeryShop->isUnlocked && _shop)
        _shop->OpenShop(Shop::Data::EnumShopPart::Energy);
}

void BakeryMergeTipLogic::OnUpdate() {
    if (!_itemsFeature)
        return;
    const Items::Logic::ItemsFeature::MatchResultPtr& result = _itemsFeature->matchResult;
    if (result != _result && result && !result->success && result->needToUpgradeMenuLevel && mergeTipView) {
        if (mergeTipView->text)
            mergeTipView->text->text = Localization::Loc::Localize("upgrade_the_menu_tip");
        if (mergeTipView->viewRefs)
            mergeTipView->viewRefs->isActive = true;
    }
    // Stored on every update, whatever the result was; without it the tip would reopen each frame
    // while the same result stays published.
    _result = result;
}

} // namespace Bakery::Views
