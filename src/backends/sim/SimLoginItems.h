#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/LoginItems.h"

namespace velquin {

// The system's login items for this application; a test may change them as the user would in
// the system's settings.
class SimLoginItems final : public LoginItems {
public:
    explicit SimLoginItems(SimJournal& journal)
        : journal_(journal) {}

    bool isInLoginItems() override {
        journal_.record("isInLoginItems");
        return inLoginItems_;
    }
    void addToLoginItems() override {
        journal_.record("addToLoginItems");
        inLoginItems_ = true;
    }
    void removeFromLoginItems() override {
        journal_.record("removeFromLoginItems");
        inLoginItems_ = false;
    }

    bool contains() const { return inLoginItems_; }
    void setContains(bool inLoginItems) { inLoginItems_ = inLoginItems; }

private:
    SimJournal& journal_;
    bool inLoginItems_ = false;
};

} // namespace velquin
