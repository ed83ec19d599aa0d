// The story's facade as far as other features ask it about story packs: whether a pack is active or
// complete, and its record. The story's logics answer through the slots; without an answer no pack is
// active or complete and none has a record.
#pragma once

#include "meta/events/EventsPackData.h"

#include "framework/SingleBehaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Events {

class EventsFeature : public framework::SingleBehaviour {
public:
    // The pack exists, has been activated and is not complete.
    bool IsPackActive(const std::string& packId) const;
    // The pack exists and is complete.
    bool IsPackComplete(const std::string& packId) const;
    // The pack's record; none for an id without a pack.
    std::shared_ptr<const Data::EventsPackData> GetPackData(const std::string& packId) const;

    std::function<bool(const std::string&)> OnIsPackActive;
    std::function<bool(const std::string&)> OnIsPackComplete;
    std::function<std::shared_ptr<const Data::EventsPackData>(const std::string&)> OnGetPackData;
};

} // namespace Events
