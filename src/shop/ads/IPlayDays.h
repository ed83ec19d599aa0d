// What the advert logics ask of the analytics (implemented by AnalyticsFeature, found by injection): on
// which day of play the player is, counting the days played, not necessarily in a row. Without the
// analytics on the scene the play day reads 0.
#pragma once

#include <cstdint>

namespace Ads {

class IPlayDays {
public:
    virtual int32_t DayOfPlayNotInARow() const = 0;

protected:
    ~IPlayDays() = default;
};

} // namespace Ads
