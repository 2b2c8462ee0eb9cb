#pragma once

#include "backends/sim/SimAnimator.h"
#include "backends/sim/SimJournal.h"
#include "platform/ports/InterfaceResources.h"

#include <map>
#include <string>
#include <vector>

namespace velquin {

// Layouts a test defines, each a view holding text fields under outlet names; every load
// builds a fresh view.
class SimInterfaceResources final : public InterfaceResources {
public:
    SimInterfaceResources(SimAnimator& animator, SimJournal& journal)
        : animator_(animator)
        , journal_(journal) {}

    std::optional<LoadedView> loadView(const std::string& name) override;

    void defineLayout(const std::string& name, std::vector<std::string> textFieldOutlets) {
        layouts_.insert_or_assign(name, std::move(textFieldOutlets));
    }

private:
    SimAnimator& animator_;
    SimJournal& journal_;
    std::map<std::string, std::vector<std::string>> layouts_;
};

} // namespace velquin
