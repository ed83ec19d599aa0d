// The solitaire's developer commands, answered only in developer mode: start the day's game, show an
// authored field by its items count and number, list the sides that carry items still to find, and show a
// field pasted from the clipboard. The pasted text is read as untrusted JSON: what does not parse into a
// sound field is refused with the reason and shows nothing.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"
#include "mini-games/solitaire/SolitaireLogic.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace Solitaire::Logic {

class SolitaireConsoleLogic : public framework::SingleBehaviour {
public:
    std::string StartGame();
    // Items count n (5 to 7) and field number m (from 1), as texts.
    std::string LoadField(const std::string& count, const std::string& number);
    std::string Help();
    std::string LoadFieldFromClipboard(const std::string& text);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    bool IsOn() const { return framework::DevFeature::IsOn(_dev.Get()); }

    framework::Inject<SolitaireFeature> _solitaire{this};
    framework::Inject<SolitaireLogic> _logic{this};
    framework::Inject<framework::DevFeature> _dev{this};
};

} // namespace Solitaire::Logic
