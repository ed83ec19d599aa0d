/*
 * Answers the facade's generate event by gathering the player's level and an item filter, running
 * the generator and storing its field and items in the facade.
 */
#include "mini-games/solitaire/SolitaireGenerateLogic.h"

#include "mini-games/solitaire/SolitaireGeneration.h"

#include "items/logic/ItemsFeature.h"
#include "items/settings/ItemSettings.h"
#include "wallet/experience/ExperienceWallet.h"

#include "platform/core/Log.h"

namespace Solitaire::Logic {

void SolitaireGenerateLogic::OnAwake() {
    if (_solitaire)
        _onGenerate = _solitaire->OnGenerateFieldAndItems.Subscribe([this] { Generate(); });
}

void SolitaireGenerateLogic::Generate() {
    SolitaireFeature& s = *_solitaire;
    const int32_t level = _experience ? _experience->playerLevel : 1;
    const Items::Logic::ItemsFeature* items = _items.Get();
    // An item without settings, or with no catalogue at all, counts as unavailable. One available
    // from level 5 is refused at 4 and allowed at 5.
    auto available = [items, level](Items::Data::ItemTypeAndLevel item) {
        const Items::Settings::ItemSettings* settings = items ? items->GetSettings(item.type) : nullptr;
        return settings && settings->availableOnLevel <= level;
    };
    SolitaireGeneratedGame game = GenerateSolitaireGame(s.settings, s.gamesPlayedCount, level, available);
    // Returns before the facade is touched; StartGame then notices the missing game.
    if (!game.error.empty()) {
        platform::Log::Error("Solitaire: no game could be generated (" + game.error + ")");
        return;
    }
    s.currentField = std::move(game.field);
    s.currentItems.insert(s.currentItems.end(), game.items.begin(), game.items.end());
}

} // namespace Solitaire::Logic
