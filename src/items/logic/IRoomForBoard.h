// What the board asks of the room (implemented by RoomFeature, found by injection): whether the room shows
// the evening (the accelerator's effect wears its night border then) and how long the room's build cloud
// stays over a thing being built (a repaired metal generator shows it as long). Without the room on the
// scene it is not evening and the cloud goes at once.
#pragma once

namespace Room {

class IRoomForBoard {
public:
    virtual bool IsEveningInRoom() const = 0;
    virtual float BuildEffectSeconds() const = 0;

protected:
    ~IRoomForBoard() = default;
};

} // namespace Room
