/*
 * Closes a loop between the wallet and the flying pieces: a finished transaction leads to
 * ShowEffect on the core logic, and the collectables feature reports landed amounts back through
 * OnCollected. Balances are only read here; the visible copies are what this class changes.
 */
#include "resources/collectables/CollectCurrencyLogic.h"

#include "core/audio/SoundData.h"

#include <optional>
#include <utility>

namespace Collectables {

using Shop::Data::EnumCurrencyType;

CollectCurrencyLogic::CollectCurrencyLogic() = default;
CollectCurrencyLogic::~CollectCurrencyLogic() = default;

void CollectCurrencyLogic::OnAwake() {
    if (_collectables)
        _onCollected = _collectables->OnCollected.Subscribe(
            [this](EnumCollectable type, int32_t amount) { OnCollected(type, amount); });
    if (_shop)
        _onComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Data::CurrencyTransactionPtr& transaction) { OnTransactionComplete(transaction); });
}

// Both handlers capture this object, so they must be cut off before it goes away.
void CollectCurrencyLogic::OnDestroyed() {
    _onComplete.Disconnect();
    _onCollected.Disconnect();
}

void CollectCurrencyLogic::OnTransactionComplete(const Shop::Data::CurrencyTransactionPtr& transaction) {
    if (!transaction || transaction->withoutAnimation || !_core || !_shop)
        return;
    const Items::Data::EnumField field = _items ? _items->field : Items::Data::EnumField::Main;
    if (transaction->currencyType == EnumCurrencyType::Coins) {
        // With a balance of 150 and 100 shown, the effect carries 50, even if this transaction
        // added only 20.
        const int32_t gap = _shop->money - _shop->moneyVisible;
        // The rectangle is taken out as it is read, so it serves one effect; a later transaction
        // that sets none falls back to moneySource.
        if (const std::optional<platform::Rect> rect = std::exchange(_shop->moneySourceRect, std::nullopt))
            _core->ShowEffect(EnumCollectable::Money, field, gap, rect);
        else
            _core->ShowEffect(EnumCollectable::Money, field, gap, _shop->moneySource);
    } else if (transaction->currencyType == EnumCurrencyType::Emeralds) {
        const int32_t gap = _shop->emeralds - _shop->emeraldsVisible;
        // A gap of 3 still gets the single sound, 4 the multi one. The choice holds for landing
        // pieces until the next animated emerald transaction.
        _isEmeraldsSoundMulti = gap > 3;
        if (const std::optional<platform::Rect> rect = std::exchange(_shop->emeraldsSourceRect, std::nullopt))
            _core->ShowEffect(EnumCollectable::Emeralds, field, gap, rect);
        else
            _core->ShowEffect(EnumCollectable::Emeralds, field, gap, _shop->emeraldsSource);
    }
}

void CollectCurrencyLogic::OnCollected(EnumCollectable type, int32_t amount) {
    if (!_shop)
        return;
    if (type == EnumCollectable::Emeralds) {
        _shop->emeraldsVisible += amount;
        if (_audio)
            _audio->soundsToPlay.push_back(
                {_isEmeraldsSoundMulti ? Audio::Data::EnumSound::AddEmeraldsMulti : Audio::Data::EnumSound::AddEmeralds,
                 1.0f});
    } else if (type == EnumCollectable::Money) {
        _shop->moneyVisible += amount;
        // Sounds on the first, sixth and eleventh coin piece and so on. The count goes up even
        // without audio.
        if (_coinsSoundsPlayed % 5 == 0 && _audio)
            _audio->soundsToPlay.push_back({Audio::Data::EnumSound::AddCoins, 1.0f});
        ++_coinsSoundsPlayed;
    }
    // Once the shown coins have caught up, the count restarts, so the next flight's first piece is
    // heard.
    if (_shop->moneyVisible == _shop->money)
        _coinsSoundsPlayed = 0;
}

} // namespace Collectables
