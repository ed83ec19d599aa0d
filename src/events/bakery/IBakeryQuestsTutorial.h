// What the bakery asks of the tutorial's quest hints, which lie above the events: to watch the bakery's order
// buttons (its open-orders button and the first order card's hand-in buttons) from now on. The bakery asks
// each time its board is about to be shown; the tutorial implements it (found by injection), and without it
// the bakery's quest steps are simply not driven.
#pragma once

namespace Bakery {

class IBakeryQuestsTutorial {
public:
    virtual void WatchBakeryOrderButtons() = 0;

protected:
    ~IBakeryQuestsTutorial() = default;
};

} // namespace Bakery
