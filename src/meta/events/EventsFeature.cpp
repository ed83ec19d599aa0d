#include "meta/events/EventsFeature.h"

namespace Events {

bool EventsFeature::IsPackActive(const std::string& packId) const {
    const IStoryPacks* packs = Packs("IsPackActive");
    return packs && packs->IsPackActive(packId);
}

bool EventsFeature::IsPackComplete(const std::string& packId) const {
    const IStoryPacks* packs = Packs("IsPackComplete");
    return packs && packs->IsPackComplete(packId);
}

std::shared_ptr<const Data::EventsPackData> EventsFeature::GetPackData(const std::string& packId) const {
    const IStoryPacks* packs = Packs("GetPackData");
    return packs ? packs->GetPackData(packId) : nullptr;
}

} // namespace Events
