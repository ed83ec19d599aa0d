// The thread's shared tape and the lending of it.
#include "platform/json/TapeLease.h"

namespace platform::json::detail {

namespace {
thread_local Tape sharedTape;
thread_local bool sharedTapeInUse = false;
} // namespace

TapeLease::TapeLease() : _shared(!sharedTapeInUse) {
    if (_shared) {
        sharedTapeInUse = true;
        _tape = &sharedTape;
    } else {
        _tape = new Tape;
    }
}

TapeLease::~TapeLease() {
    if (_shared) {
        sharedTape.Release();
        sharedTapeInUse = false;
    } else {
        delete _tape;
    }
}

} // namespace platform::json::detail
