#pragma once

#include <string>

namespace velquin {

// What the Books capture keeps of the text the reader copied. The reader puts the excerpt in
// marks before a blank line and its citation: the part before the last blank line ("\n\n"),
// trimmed of white space and line ends, loses its first and last characters. A first part
// shorter than those two characters gives the empty string. A text without a blank line comes
// back unchanged.
std::u16string cleanedBooksText(std::u16string copied);

} // namespace velquin
