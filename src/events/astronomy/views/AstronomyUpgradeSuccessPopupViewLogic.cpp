/*
 * Subscribes on awake to the event's goal update and fills the pop-up afresh from the upgrade
 * record it carries. The record's current generator gives the icon, name and level, and also
 * selects the settings entry whose new items fill the lines. The subscription lasts until
 * OnDestroyed, while closing merely clears the view's active flag, so the next update can open it
 * again.
 */
#include "events/astronomy/views/AstronomyUpgradeSuccessPopupViewLogic.h"

#include "core/localization/Loc.h"
#include "views/ViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Astronomy::Views {

void AstronomyUpgradeSuccessPopupViewLogic::OnAwake() {
    if (!_astronomy)
        return;
    _onGoalUpdated = _astronomy->OnUpgradeGoalUpdated.Subscribe(
        [this](const Data::AstronomyUpgradeData& upgrade) { Show(upgrade); });
    if (AstronomyUpgradeSuccessViewRefs* popup = _astronomy->upgradeSuccessView.Get()) {
        if (popup->closeButton)
            popup->closeButton->onClick.AddListener([this] { Close(); });
        if (popup->okButton)
            popup->okButton->onClick.AddListener([this] { Close(); });
    }
}

void AstronomyUpgradeSuccessPopupViewLogic::OnDestroyed() {
    _onGoalUpdated.Disconnect();
}

void AstronomyUpgradeSuccessPopupViewLogic::Close() {
    AstronomyUpgradeSuccessViewRefs* popup = _astronomy ? _astronomy->upgradeSuccessView.Get() : nullptr;
    if (popup && popup->view)
        popup->view->isActive = false;
}

void AstronomyUpgradeSuccessPopupViewLogic::Show(const Data::AstronomyUpgradeData& upgrade) {
    AstronomyUpgradeSuccessViewRefs* popup = _astronomy ? _astronomy->upgradeSuccessView.Get() : nullptr;
    // Without the items feature the pop-up stays shut, as its icons and names come from there. The
    // widgets below are optional and skipped one by one.
    if (!popup || !_items)
        return;
    if (popup->view)
        popup->view->isActive = true;
    if (popup->label)
        popup->label->text = Localization::Loc::Localize("upgraded") + "!";
    if (popup->unlockedLabel)
        popup->unlockedLabel->text = Localization::Loc::Localize("new_items_unlocked");
    if (popup->itemIcon)
        popup->itemIcon->sprite = _items->GetItemSprite(upgrade.current, false);
    if (popup->itemName)
        popup->itemName->text = _items->GetItemName(upgrade.current, false);
    if (popup->itemLevel)
        popup->itemLevel->text = Localization::Loc::Localize("level", std::to_string(upgrade.current.level));
    // A generator with no entry counts as zero new items, which hides the lines and keeps entry
    // from being read while null.
    const Settings::AstronomyGeneratorTasksSettings* entry = _astronomy->tasksSettings.FindGenerator(upgrade.current);
    const size_t count = entry ? entry->newItems.size() : 0;
    for (size_t i = 0; i < popup->cells.size(); ++i) {
        platform::GameObject* line = popup->cells[i].Get();
        if (!line)
            continue;
        line->SetActive(i < count);
        if (i >= count)
            continue;
        const Items::Data::ItemTypeAndLevel item = entry->newItems[i];
        if (auto* image = line->Find("Icon") ? line->Find("Icon")->GetComponent<platform::ui::Image>() : nullptr)
            image->sprite = _items->GetItemSprite(item, false);
        if (auto* name = line->Find("Name") ? line->Find("Name")->GetComponent<platform::ui::Text>() : nullptr)
            name->text = _items->GetItemName(item, false) + "  " +
                         Localization::Loc::Localize("level", std::to_string(item.level));
        if (platform::GameObject* underline = line->Find("Underline"))
            underline->SetActive(i + 1 < count);
    }
}

} // namespace Astronomy::Views
