#pragma once

namespace velquin {

// Whether the user has granted this process accessibility access ("trusted"): without it the
// process can neither hear other applications' key events nor read their text. Main thread.
class ProcessTrust {
public:
    virtual ~ProcessTrust() = default;
    // The routine query: asks the system only.
    virtual bool isProcessTrusted() = 0;
    // The prompting query: while the process is untrusted the system also shows its own dialog
    // that leads the user to the accessibility settings.
    virtual bool isProcessTrustedPromptingUser() = 0;
};

} // namespace velquin
