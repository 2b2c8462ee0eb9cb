#pragma once

#include "platform/ports/MachineIdentity.h"

#include <filesystem>

namespace velquin {

// An identifier for this machine that is Velquin's own: HMAC-SHA256 of the machine ID (the 128
// bits /etc/machine-id holds) under a fixed application key, cut to 128 bits and written as an
// RFC 4122 version 4 UUID, in capitals. The machine ID itself is never given out, and other
// programs' identifiers cannot be linked to this one. None when the file cannot be read or does
// not hold a machine ID. Any thread.
class HmacMachineIdentity final : public MachineIdentity {
public:
    explicit HmacMachineIdentity(std::filesystem::path machineIdFile = "/etc/machine-id");

    std::optional<std::string> machineIdentifier() const override;

private:
    std::filesystem::path machineIdFile_;
};

} // namespace velquin
