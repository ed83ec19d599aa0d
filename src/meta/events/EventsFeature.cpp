#include "meta/events/EventsFeature.h"

namespace Events {

bool EventsFeature::IsPackActive(const std::string& packId) const {
    return OnIsPackActive && OnIsPackActive(packId);
}

bool EventsFeature::IsPackComplete(const std::string& packId) const {
    return OnIsPackComplete && OnIsPackComplete(packId);
}

std::shared_ptr<const Data::EventsPackData> EventsFeature::GetPackData(const std::string& packId) const {
    return OnGetPackData ? OnGetPackData(packId) : nullptr;
}

} // namespace Events
