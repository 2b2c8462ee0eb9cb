#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/LoginItems.h"

#include <optional>

namespace velquin {

// The system's login item for this application, which starts this copy, another copy or
// nothing; a test may change it as the user would in the system's settings.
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
        startThisCopy();
    }
    void removeFromLoginItems() override {
        journal_.record("removeFromLoginItems");
        inLoginItems_ = false;
        anotherCopy_.reset();
    }
    std::optional<LoginItemOfAnotherCopy> loginItemOfAnotherCopy() override {
        journal_.record("loginItemOfAnotherCopy");
        return anotherCopy_;
    }
    void pointLoginItemAtThisCopy() override {
        journal_.record("pointLoginItemAtThisCopy");
        startThisCopy();
    }

    bool contains() const { return inLoginItems_; }
    void setContains(bool inLoginItems) {
        inLoginItems_ = inLoginItems;
        anotherCopy_.reset();
    }
    const std::optional<LoginItemOfAnotherCopy>& anotherCopy() const { return anotherCopy_; }
    void setAnotherCopy(LoginItemOfAnotherCopy item) {
        inLoginItems_ = false;
        anotherCopy_ = std::move(item);
    }

private:
    void startThisCopy() {
        inLoginItems_ = true;
        anotherCopy_.reset();
    }

    SimJournal& journal_;
    bool inLoginItems_ = false;
    std::optional<LoginItemOfAnotherCopy> anotherCopy_;
};

} // namespace velquin
