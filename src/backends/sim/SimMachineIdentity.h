#pragma once

#include "platform/ports/MachineIdentity.h"

namespace velquin {

class SimMachineIdentity final : public MachineIdentity {
public:
    std::optional<std::string> machineIdentifier() const override { return identifier; }

    std::optional<std::string> identifier = "5C1B4F0E-3D2A-4E8B-9F61-0A7D2C9E4B13";
};

} // namespace velquin
