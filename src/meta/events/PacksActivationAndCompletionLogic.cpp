/*
 * Moves a pack's record from one state to the next and tells listeners. Packs are looked up
 * through the events feature's search, new records are appended to that feature's list, and the
 * Try methods first ask its conditions whether the first or last event could be completed.
 * ActivatePack and CompletePack make the change without asking. Without the events feature or its
 * search, lookups answer null or false and changes do nothing.
 */
#include "meta/events/PacksActivationAndCompletionLogic.h"

#include "meta/events/EventsFeature.h"
#include "meta/room/RoomFeature.h"

#include "core/time/TimeFeature.h"

#include <cctype>
#include <charconv>

namespace Events::Logic {

std::shared_ptr<const Data::EventsPackData>
PacksActivationAndCompletionLogic::GetPackData(const std::string& packId) const {
    return _events && _events->search ? _events->search->GetPackData(packId) : nullptr;
}

// Records come back with a saved game, so packs may be active before anything is activated here;
// their days are offered to the room again, and an id without a day is skipped.
void PacksActivationAndCompletionLogic::OnStart() {
    if (!_events || !_events->search)
        return;
    for (const PackRecord& record : _events->search->GetActivePacks())
        TryChangeDayFromNewActivePack(record->id);
}

int64_t PacksActivationAndCompletionLogic::NowUtcTicks() const {
    return Time::NowUtcOr(_time.Get(), 0);
}

bool PacksActivationAndCompletionLogic::IsPackActive(const std::string& packId) const {
    const PackRecord record = _events && _events->search ? _events->search->GetPackData(packId) : nullptr;
    return record && record->IsActive();
}

bool PacksActivationAndCompletionLogic::IsPackComplete(const std::string& packId) const {
    const PackRecord record = _events && _events->search ? _events->search->GetPackData(packId) : nullptr;
    return record && record->IsComplete();
}

PacksActivationAndCompletionLogic::PackRecord PacksActivationAndCompletionLogic::ActivatePack(const std::string& packId,
                                                                                              bool silent) {
    if (!_events || !_events->search)
        return nullptr;
    const std::shared_ptr<Settings::EventsPackSettings> settings = _events->search->GetPackSettings(packId);
    PackRecord record = _events->search->GetPackData(packId);
    if (record && (record->IsActive() || record->IsComplete()))
        return record;
    // A pack that is not authored gets no new record here; a record it already has is returned
    // unchanged.
    if (!settings)
        return record;
    if (record) {
        record->parameters = settings->parameters;
    } else {
        record = std::make_shared<Data::EventsPackData>(packId, settings->parameters);
        _events->packs.push_back(record);
    }
    // The stamp and the event list are set before the announcements, so listeners receive a
    // finished record.
    record->activeTicks = NowUtcTicks();
    record->events = settings->events;
    OnPackAdded.Invoke(record);
    if (!silent)
        OnPackActivated.Invoke(record);
    TryChangeDayFromNewActivePack(packId);
    return record;
}

void PacksActivationAndCompletionLogic::CompletePack(const std::string& packId, bool silent) {
    if (!_events || !_events->search)
        return;
    PackRecord record = _events->search->GetPackData(packId);
    // A pack can be completed without having been activated: it then gets a record with no events,
    // and both stamps take the same time.
    if (!record) {
        record = std::make_shared<Data::EventsPackData>(packId, std::vector<std::string>());
        _events->packs.push_back(record);
    }
    const int64_t now = NowUtcTicks();
    if (record->activeTicks == 0)
        record->activeTicks = now;
    record->completeTicks = now;
    OnPackAdded.Invoke(record);
    if (!silent)
        OnPackComplete.Invoke(record);
    // Cleared after the announcements, so listeners can still read which events the pack had.
    record->events.clear();
}

bool PacksActivationAndCompletionLogic::TryActivatePack(const std::string& packId, bool silent) {
    if (!_events || !_events->search || !_events->conditions || IsPackActive(packId) || IsPackComplete(packId))
        return false;
    const auto settings = _events->search->GetPackSettings(packId);
    if (!settings || settings->events.empty())
        return false;
    const std::shared_ptr<Settings::EventSettings> first = settings->events.front();
    if (!_events->conditions->IsEventCanBeCompleted(packId, *first, false))
        return false;
    if (silent)
        ActivatePack(packId, true);
    else
        _events->conditions->TryCompleteEvent(packId, *first);
    return true;
}

bool PacksActivationAndCompletionLogic::TryCompletePack(const std::string& packId, bool silent) {
    if (!_events || !_events->search || !_events->conditions || IsPackComplete(packId))
        return false;
    // The record's own list decides which event is last; the authored list serves a pack with no
    // record or with an empty list.
    std::shared_ptr<Settings::EventSettings> last;
    if (const PackRecord record = _events->search->GetPackData(packId); record && !record->events.empty())
        last = record->events.back();
    else if (const auto settings = _events->search->GetPackSettings(packId); settings && !settings->events.empty())
        last = settings->events.back();
    if (!last || !_events->conditions->IsEventCanBeCompleted(packId, *last, false))
        return false;
    CompletePack(packId, silent);
    return true;
}

// For "d12-intro" the part is "d12", then "12", and the answer is 12. An id without "-" is used
// whole; "dx-1" and "-5" give no day.
std::optional<int> PacksActivationAndCompletionLogic::DayOfPackId(const std::string& packId) {
    std::string part = packId.substr(0, packId.find('-'));
    size_t start = 0;
    while (start < part.size() && part[start] == 'd')
        ++start;
    part = part.substr(start);
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are removed by hand.
    // The cast keeps std::isspace defined for bytes above 127.
    size_t begin = 0;
    size_t end = part.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(part[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(part[end - 1])))
        --end;
    if (begin < end && part[begin] == '+')
        ++begin;
    int day = 0;
    const char* first = part.data() + begin;
    const char* last = part.data() + end;
    const auto [stop, error] = std::from_chars(first, last, day);
    // The whole part must be a number that fits an int: "12a" stops early and too many digits
    // report an error, and both give no day.
    if (first == last || error != std::errc() || stop != last)
        return std::nullopt;
    return day;
}

void PacksActivationAndCompletionLogic::TryChangeDayFromNewActivePack(const std::string& packId) {
    if (const std::optional<int> day = DayOfPackId(packId); day && _room)
        _room->TryChangeDay(*day);
}

} // namespace Events::Logic
