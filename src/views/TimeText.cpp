/*
 * Shows a number of seconds as a countdown on the text of its own object. SetTime splits the
 * seconds into parts, rebuilds the string through Format only when needed, and then picks font
 * size and left margin by how wide the countdown is. The last shown parts, variant, wrapping text
 * and result are kept as the cache that decides on a rebuild.
 */
#include "views/TimeText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Common {

void TimeText::Awake() {
    _text = GetComponent<platform::ui::Text>();
    // Without a text the error is logged once here, and SetTime then does nothing.
    if (!_text)
        platform::Log::Error("A countdown needs a text on its object", this);
}

TimeText::Parts TimeText::Split(float seconds) {
    // The arithmetic stays in float, as the layouts were designed with it: 59.9 seconds shows 59.
    const float hoursTotal = seconds / 60.0f / 60.0f;
    // Each part is cut down to a whole number after the larger ones are taken off: 93784 seconds
    // gives 1 day, 2 hours, 3 minutes and 4 seconds.
    const int days = static_cast<int>(hoursTotal / 24.0f);
    const int hours = static_cast<int>(hoursTotal - static_cast<float>(days) * 24.0f);
    const int minutes =
        static_cast<int>(seconds / 60.0f - static_cast<float>(hours) * 60.0f - static_cast<float>(days) * 1440.0f);
    const int secs = static_cast<int>(seconds - static_cast<float>(minutes) * 60.0f -
                                      static_cast<float>(hours) * 3600.0f - static_cast<float>(days) * 86400.0f);
    return {days, hours, minutes, secs};
}

// 65 seconds gives "01:05", 3725 gives "1:02:05" and 93784 gives "1d 02:03:04", or "1d 02:03" in
// the short variant. Below one day the variant changes nothing.
std::string TimeText::Format(float seconds, bool shortVariant) {
    const Parts t = Split(seconds);
    if (t.days < 1)
        return t.hours > 0 ? fmt::format("{0}:{1:02}:{2:02}", t.hours, t.minutes, t.secs)
                           : fmt::format("{0:02}:{1:02}", t.minutes, t.secs);
    // The day letter belongs to the layout and is the same in every language.
    return shortVariant ? fmt::format("{0}d {1:02}:{2:02}", t.days, t.hours, t.minutes)
                        : fmt::format("{0}d {1:02}:{2:02}:{3:02}", t.days, t.hours, t.minutes, t.secs);
}

void TimeText::SetTime(float seconds, const std::string& textString) {
    platform::ui::Text* text = _text.Get();
    if (!text)
        return;
    const Parts t = Split(seconds);
    // Owners call this every frame; the text is made again only when what it shows changed (the shown parts,
    // the variant, the wrapping text) or someone else wrote the label since.
    const bool same = _shownKnown && t.days == _shown.days && t.hours == _shown.hours && t.minutes == _shown.minutes &&
                      t.secs == _shown.secs && shortVariant == _shownShort && textString == _shownWrap &&
                      text->text == _shownText;
    if (!same) {
        const std::string countdown = Format(seconds, shortVariant);
        if (textString.empty()) {
            text->text = countdown;
        } else {
            // The wrapping text is known only at run time, so a bad placeholder throws here; the
            // bare countdown is shown instead.
            try {
                text->text = fmt::format(fmt::runtime(textString), countdown);
            } catch (const fmt::format_error& e) {
                platform::Log::Error(fmt::format("Countdown format \"{0}\" is not valid: {1}", textString, e.what()),
                                     this);
                text->text = countdown;
            }
        }
        // Stored after a failed format too, so a bad text is not logged again on every frame, only
        // when the shown state changes.
        _shown = t;
        _shownShort = shortVariant;
        _shownWrap = textString;
        _shownText = text->text;
        _shownKnown = true;
    }

    // Starts from the layout for 1 to 9 hours and tests the widest case first: 12 days takes the
    // 00Days pair, 3 days 0Days, 15 hours 00Hours. This runs on every call, even when the text is
    // unchanged.
    float fontSize = fontSizeWith0Hours;
    float leftMargin = leftMarginWith0Hours;
    if (t.days > 9) {
        fontSize = fontSizeWith00Days;
        leftMargin = leftMarginWith00Days;
    } else if (t.days >= 1) {
        fontSize = fontSizeWith0Days;
        leftMargin = leftMarginWith0Days;
    } else if (t.hours > 9) {
        fontSize = fontSizeWith00Hours;
        leftMargin = leftMarginWith00Hours;
    } else if (t.hours < 1) {
        fontSize = fontSizeWithoutHours;
        leftMargin = leftMarginWithoutHours;
    }
    // A font size of 0 or less keeps the text's current size; the margin is written regardless.
    if (fontSize > 0)
        text->fontSize = fontSize;
    text->margins.left = leftMargin;
}

void TimeText::SetTime(TickSpan span) {
    const double totalSeconds = std::chrono::duration<double>(span).count();
    SetTime(static_cast<float>(totalSeconds));
}

} // namespace Common
