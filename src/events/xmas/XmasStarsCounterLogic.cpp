/*
 * Polls the feature each update and compares both numbers with the last drawn pair, so formatting
 * happens only on a change.
 */
#include "events/xmas/XmasStarsCounterLogic.h"

#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Xmas {

void XmasStarsCounterLogic::OnUpdate() {
    if (!_xmas || !_xmas->IsActive())
        return;
    Refs::XmasViewRefs* refs = _xmas->view.Get();
    platform::ui::Text* text = refs ? refs->starsText.Get() : nullptr;
    if (!text)
        return;
    const GameEvents::Data::EventRewardPtr& next = _xmas->NextReward();
    const int32_t starsVisible = _xmas->StarsVisible();
    // -1 stands for a paid ladder. The drawn value starts at -2, which matches neither that nor a
    // real cost, so the first pass draws. With 12 stars the text is "12/20" before a step costing
    // 20, and "12" after the last.
    const int32_t starsRequired = next ? next->starsRequired : -1;
    if (starsVisible == _drawnStarsVisible && starsRequired == _drawnStarsRequired)
        return;
    _drawnStarsVisible = starsVisible;
    _drawnStarsRequired = starsRequired;
    text->text = next ? fmt::format("{0}/{1}", starsVisible, starsRequired) : fmt::format("{0}", starsVisible);
}

} // namespace Xmas
