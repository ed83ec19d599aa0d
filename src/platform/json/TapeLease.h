// Token tapes lent out one reading at a time (FromJson, Parse), so a thread's readings reuse one tape.
#pragma once

#include "platform/json/Tape.h"

namespace platform::json::detail {

// A tape for one reading. Readings on one thread share a tape, so a large save does not pay for fresh token
// memory (page faults, mostly) every time it is read; a reading that starts inside another one (a record
// constructor that reads text of its own) gets a tape of its own.
class TapeLease {
public:
    TapeLease();
    ~TapeLease();
    TapeLease(const TapeLease&) = delete;
    TapeLease& operator=(const TapeLease&) = delete;

    Tape& operator*() { return *_tape; }

private:
    Tape* _tape;
    bool _shared;
};

} // namespace platform::json::detail
