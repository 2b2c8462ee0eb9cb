#pragma once

#include "platform/ports/Pasteboard.h"

namespace velquin {

// A pasteboard that holds nothing and takes nothing; only its change count moves.
class EmptyPasteboard final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return changeCount_; }
    std::size_t itemCount() const override { return 0; }
    std::vector<std::string> types(std::size_t) const override { return {}; }
    std::optional<PasteboardData> dataForType(std::size_t, std::string_view) const override {
        return std::nullopt;
    }
    std::int64_t clearContents() override { return ++changeCount_; }
    bool writeObjects(const std::vector<PasteboardItem>&) override { return false; }
    std::int64_t declareTypes(const std::vector<std::string>&) override { return ++changeCount_; }
    bool setString(std::u16string_view, std::string_view) override { return false; }
    std::optional<std::vector<std::u16string>> readStrings() const override {
        return std::vector<std::u16string>{};
    }

private:
    std::int64_t changeCount_ = 0;
};

} // namespace velquin
