#pragma once

#include <optional>
#include <string>

namespace velquin {

class MachineIdentity {
public:
    virtual ~MachineIdentity() = default;
    // The identifier of this machine, or no value when it cannot be read. Any thread.
    virtual std::optional<std::string> machineIdentifier() const = 0;
};

} // namespace velquin
