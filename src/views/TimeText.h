// Every countdown on screen: the owner of a timer calls SetTime whenever the remaining time changes, and the
// text beside this component shows it in one of four fixed layouts ("05:09", "3:05:09", "2d 03:05:09", or
// "2d 03:05" in the short variant). Because the layouts differ in width, each of five size classes (10 days
// or more, 1 to 9 days, 10 hours or more, 1 to 9 hours, less than an hour) has its own authored font size
// and left margin, so the countdown keeps its place in the layout as it shrinks from days to seconds.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace platform::ui {
class Text;
}

namespace Common {

class TimeText : public platform::Component {
public:
    // A time span in 100-nanosecond ticks, the game's unit of time.
    using TickSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    // Times of a day or more are shown without seconds.
    bool shortVariant = false;
    float leftMarginWith00Days = 0;
    float leftMarginWith0Days = 0;
    float leftMarginWith00Hours = 0;
    float leftMarginWith0Hours = 0;
    float leftMarginWithoutHours = 0;
    // 0 or less leaves the font size as it is.
    float fontSizeWith00Days = 0;
    float fontSizeWith0Days = 0;
    float fontSizeWith00Hours = 0;
    float fontSizeWith0Hours = 0;
    float fontSizeWithoutHours = 0;

    // Seconds left (not negative); textString, when not empty, wraps the countdown in place of its "{0}".
    void SetTime(float seconds, const std::string& textString = {});
    void SetTime(TickSpan span);

    // The countdown text alone, as SetTime shows it.
    static std::string Format(float seconds, bool shortVariant);

protected:
    void Awake() override;

private:
    struct Parts {
        int days, hours, minutes, secs;
    };
    // Splits the time in single precision, every step truncated toward zero.
    static Parts Split(float seconds);

    platform::Ref<platform::ui::Text> _text;
    // What the text was last made from, and the text made.
    Parts _shown{};
    bool _shownShort = false;
    bool _shownKnown = false;
    std::string _shownWrap;
    std::string _shownText;
};

} // namespace Common
