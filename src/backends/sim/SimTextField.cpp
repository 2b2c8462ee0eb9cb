#include "backends/sim/SimTextField.h"

namespace velquin {

void SimTextField::setAnimatorAlphaValue(double alpha) {
    // The group may end after the field is gone.
    animator_.animate([field = weak_from_this(), alpha] {
        if (auto held = field.lock()) {
            held->alpha_ = alpha;
        }
    });
}

} // namespace velquin
