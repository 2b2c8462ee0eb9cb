#pragma once

namespace velquin {

// Told about the fn key by the gesture detector: the typing-mode window controller.
class FnKeyObserver {
public:
    virtual ~FnKeyObserver() = default;
    virtual void fnKeyPressed() = 0;
    virtual void fnKeyReleased() = 0;
};

} // namespace velquin
