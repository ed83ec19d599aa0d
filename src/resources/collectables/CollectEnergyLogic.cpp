/*
 * Keeps the shown energy in step with gains: OnEnergyChanged either raises it at once or starts an
 * effect, and in the second case OnCollected raises it as the pieces land.
 */
#include "resources/collectables/CollectEnergyLogic.h"

#include "core/audio/SoundData.h"

namespace Collectables {

CollectEnergyLogic::CollectEnergyLogic() = default;
CollectEnergyLogic::~CollectEnergyLogic() = default;

void CollectEnergyLogic::OnAwake() {
    if (_collectables)
        _onCollected = _collectables->OnCollected.Subscribe(
            [this](EnumCollectable type, int32_t amount) { OnCollected(type, amount); });
    if (_energy)
        _onEnergyChanged = _energy->OnEnergyChanged.Subscribe(
            [this](const Energy::Data::EnergyTransactionPtr& transaction) { OnEnergyChanged(transaction); });
}

void CollectEnergyLogic::OnDestroyed() {
    _onEnergyChanged.Disconnect();
    _onCollected.Disconnect();
}

void CollectEnergyLogic::OnEnergyChanged(const Energy::Data::EnergyTransactionPtr& transaction) {
    // Spending and zero changes end here, so this class never lowers the shown value.
    if (!transaction || transaction->delta <= 0 || !_energy)
        return;
    if (transaction->withoutAnimation) {
        // No pieces will land for this gain, so its full amount is added now.
        _energy->energyVisible += transaction->delta;
        return;
    }
    if (!_core)
        return;
    // Kept for the landings, which report only their own amounts: a gain of 3 plays the single
    // sound, 4 the multi one.
    _isEnergySoundMulti = transaction->delta > 3;
    // While the change is announced, the meter's zone is the one this transaction came from.
    _core->ShowEffect(EnumCollectable::Energy, _items ? _items->field : Items::Data::EnumField::Main,
                      transaction->delta, _energy->energySource);
}

void CollectEnergyLogic::OnCollected(EnumCollectable type, int32_t amount) {
    // The event is shared by all kinds of collectables, so the others are filtered out.
    if (type != EnumCollectable::Energy || !_energy)
        return;
    _energy->energyVisible += amount;
    if (_audio)
        _audio->soundsToPlay.push_back(
            {_isEnergySoundMulti ? Audio::Data::EnumSound::AddEnergyMulti : Audio::Data::EnumSound::AddEnergy, 1.0f});
}

} // namespace Collectables
