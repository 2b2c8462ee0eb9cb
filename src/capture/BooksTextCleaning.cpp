#include "capture/BooksTextCleaning.h"

#include "capture/CharacterSets.h"

namespace velquin {

std::u16string cleanedBooksText(std::u16string copied) {
    const auto blankLine = copied.rfind(u"\n\n");
    if (blankLine == std::u16string::npos) {
        return copied;
    }
    const auto excerpt =
        trimmingWhitespaceAndNewlines(std::u16string_view(copied).substr(0, blankLine));
    if (excerpt.size() < 2) {
        return {};
    }
    return excerpt.substr(1, excerpt.size() - 2);
}

} // namespace velquin
