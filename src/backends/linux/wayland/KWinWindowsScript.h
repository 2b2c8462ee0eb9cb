#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// Where the script calls this process back.
inline constexpr std::string_view kwinAnswerPath = "/org/velquin/Velquin/KWinWindows";
inline constexpr std::string_view kwinAnswerInterface = "org.velquin.Velquin.KWinWindows";
inline constexpr std::string_view kwinAnswerMethod = "Next";

// What this process answers the script's call with, besides a request's number (from 1 on).
inline constexpr int kwinScriptPoll = 0;
inline constexpr int kwinScriptStop = -1;

// The KWin script that serves this process's requests for the scene. It calls
// `Next(s answer) -> i request` on `serviceName` again and again: the first time, and after a
// poll, with an empty answer; after request n > 0 with the scene as `parseCompositorScene` reads
// it, "request" n included; it stops at any other number or an error. None when the name is not a
// unique bus name (":1.42"), the only kind written into the script.
std::optional<std::string> kwinWindowsScript(std::string_view serviceName);

} // namespace velquin
