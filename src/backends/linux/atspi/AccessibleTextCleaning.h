#pragma once

#include <string>
#include <string_view>

namespace velquin {

// A name, description or text as another application gives it, made fit to show and translate:
// object replacement characters (which stand for embedded objects, such as the icon at the end
// of a browser's tab title) are dropped, and text that plainly is rich text (Qt's tooltips come
// as "<p style=…>…</p>" or "<html>…") is read as the plain text it shows. UTF-8 in and out.
std::string cleanAccessibleText(std::string_view text);

// Whether the text starts, after blanks, with one of the tags that rich text opens with.
bool looksLikeMarkup(std::string_view text);

} // namespace velquin
