/*
 * Turns experience changes into flying pieces and, as they land, adds each piece's amount to the
 * visible experience. The landing handler hears pieces of every kind, and a counter of landed
 * experience pieces spaces out the sound.
 */
#include "resources/collectables/CollectExperienceLogic.h"

#include "core/audio/SoundData.h"

namespace Collectables {

CollectExperienceLogic::CollectExperienceLogic() = default;
CollectExperienceLogic::~CollectExperienceLogic() = default;

void CollectExperienceLogic::OnAwake() {
    if (_collectables)
        _onCollected = _collectables->OnCollected.Subscribe(
            [this](EnumCollectable type, int32_t amount) { OnCollected(type, amount); });
    if (_experience)
        _onExperienceChanged =
            _experience->OnExperienceChanged.Subscribe([this](const Experience::Data::ExperienceTransaction& t) {
                if (_core)
                    _core->ShowEffect(EnumCollectable::Experience,
                                      _items ? _items->field : Items::Data::EnumField::Main, t.delta, t.source);
            });
}

void CollectExperienceLogic::OnDestroyed() {
    _onExperienceChanged.Disconnect();
    _onCollected.Disconnect();
}

void CollectExperienceLogic::OnCollected(EnumCollectable type, int32_t amount) {
    if (!_experience)
        return;
    if (type == EnumCollectable::Experience) {
        _experience->AddExperienceVisible(amount);
        if (_expSoundsPlayed % 5 == 0 && _audio)
            _audio->soundsToPlay.push_back({Audio::Data::EnumSound::AddExperience, 1.0f});
        ++_expSoundsPlayed;
    }
    // Once the shown value has caught up, the count restarts, so the next gain opens with a sound.
    // With seven pieces, the first and sixth sound, and the seventh resets the count.
    if (_experience->experienceVisible == _experience->experience)
        _expSoundsPlayed = 0;
}

} // namespace Collectables
