// What the Christmas facade asks of its screen logic (XmasViewLogic): enter the Christmas board with its
// screen, or go back to the main board.
#pragma once

namespace Xmas {

class IXmasView {
public:
    virtual void ShowView() = 0;
    virtual void HideView() = 0;

protected:
    ~IXmasView() = default;
};

} // namespace Xmas
