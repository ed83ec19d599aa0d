// What the shop's facade asks of the special offers at start-up (implemented by the offers' logic, found by
// injection): open the special offer due at the game's start, answering whether one was opened.
#pragma once

namespace Shop::Logic {

class IStartOffer {
public:
    virtual bool ShowSpecialOffersOnGameStart() = 0;

protected:
    ~IStartOffer() = default;
};

} // namespace Shop::Logic
