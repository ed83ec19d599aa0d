// What the story's facade asks about packs (implemented by PacksActivationAndCompletionLogic, found by
// injection).
#pragma once

#include <memory>
#include <string>

namespace Events::Data {
struct EventsPackData;
}

namespace Events {

class IStoryPacks {
public:
    // The pack exists, has been activated and is not complete.
    virtual bool IsPackActive(const std::string& packId) const = 0;
    // The pack exists and is complete.
    virtual bool IsPackComplete(const std::string& packId) const = 0;
    // The pack's record; none for an id without a record.
    virtual std::shared_ptr<const Data::EventsPackData> GetPackData(const std::string& packId) const = 0;

protected:
    ~IStoryPacks() = default;
};

} // namespace Events
