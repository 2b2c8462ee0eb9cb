#pragma once

#include <string>

// Xlib's own name for its connection; its header's macros must stay out of Qt code.
struct _XDisplay;

namespace velquin {

// A plain window of another X client that holds the keyboard focus, standing for the
// application in front. Its connection also asks the server what it sees.
class FocusHolder {
public:
    explicit FocusHolder(const std::string& displayName);
    ~FocusHolder();
    FocusHolder(const FocusHolder&) = delete;
    FocusHolder& operator=(const FocusHolder&) = delete;

    bool hasFocus() const;
    // Whether the server shows `window` (mapped, with its ancestors).
    bool isViewable(unsigned long window) const;
    // Where the server shows `window`, in root coordinates: x, y, width, height.
    struct Frame {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Frame frameOf(unsigned long window) const;
    void movePointerTo(int x, int y) const;
    // A press and release of the left button at a point of the screen, through XTest.
    void clickAt(int x, int y) const;

private:
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace velquin
