// The key of an authored event in the story's in-memory lookup: its pack id and its event id, compared
// ordinally. Never saved.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Events::Data {

struct PackAndEventId {
    PackAndEventId(std::string pack, std::string event) : packId(std::move(pack)), eventId(std::move(event)) {}

    std::string packId;
    std::string eventId;

    bool operator==(const PackAndEventId&) const = default;
};

struct PackAndEventIdHash {
    size_t operator()(const PackAndEventId& key) const {
        const size_t pack = std::hash<std::string>()(key.packId);
        return pack ^ (std::hash<std::string>()(key.eventId) + 0x9e3779b97f4a7c15ULL + (pack << 6) + (pack >> 2));
    }
};

} // namespace Events::Data
