// How the bakery's facade asks for the board switch it does not do itself (implemented by
// SwitchFieldsFromMainToBakeryLogic, found by injection).
#pragma once

namespace Bakery {

class IBakeryFieldSwitch {
public:
    // Asks for the bakery board in the next update.
    virtual void ShowView() = 0;
    // Returns to the main board now (nothing within 0.2 s of the board's last change).
    virtual void HideView() = 0;

protected:
    ~IBakeryFieldSwitch() = default;
};

} // namespace Bakery
