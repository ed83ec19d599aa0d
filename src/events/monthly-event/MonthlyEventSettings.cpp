/*
 * Loads the authored events from packaged JSON and works out each event's time span from its date
 * texts. Loading checks the dates of every event through the same getters the rest of the program
 * uses, so a bad date is logged at start while the event stays in the list.
 */
#include "events/monthly-event/MonthlyEventSettings.h"

#include "events/monthly-event/MonthlyEventCalendar.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace MonthlyEvent::Settings {

// Parsed on first use and cached in a mutable field, where 0 stands for not parsed yet.
int64_t MonthlyEventSettings::Start() const {
    if (_start == 0)
        _start = Calendar::ParseDay(StartDate);
    return _start;
}

int64_t MonthlyEventSettings::End() const {
    if (_end == 0) {
        const int64_t last = Calendar::ParseDay(EndDate);
        // EndDate is itself a playable day, so an event ending on the 3rd ends at 00:00 on the
        // 4th. A failed parse must stay 0; adding a day to it would pass for a real date.
        _end = last == 0 ? 0 : last + platform::TicksPerDay;
    }
    return _end;
}

int32_t MonthlyEventSettings::LengthInDays() const {
    return Calendar::DayIndex(Start(), End());
}

MonthlyEventsSettings MonthlyEventsSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Monthly events \"{0}\" are missing; no monthly event runs", PackagedPath));
        return {};
    }
    MonthlyEventsSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format("Monthly events \"{0}\" could not be read: {1}", PackagedPath, error));
        return {};
    }
    // Kept even when broken: a saved event of that id is then finished (and paid) rather than forgotten.
    for (const MonthlyEventSettings& event : settings.Events)
        if (event.Start() == 0 || event.End() == 0 || event.Start() >= event.End())
            platform::Log::Error(fmt::format("Monthly event \"{0}\" has no valid dates (\"{1}\" to \"{2}\"); it never "
                                             "starts, and a running one is over",
                                             event.Id, event.StartDate, event.EndDate));
    return settings;
}

} // namespace MonthlyEvent::Settings
