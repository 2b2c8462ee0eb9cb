#pragma once

#include "ChildProcess.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velquin {

using ClipboardFormat = std::pair<std::string, std::string>;

// Another process that owns the CLIPBOARD, offering these (format, bytes) pairs, until it is
// destroyed; empty when it did not take the CLIPBOARD in time.
std::unique_ptr<ChildProcess> offerOnClipboard(const std::vector<ClipboardFormat>& formats);

// xclip, another process, owning the CLIPBOARD with `text` as `target` once it has read it, until
// it is destroyed or another owner takes the CLIPBOARD.
std::unique_ptr<ChildProcess> offerWithXclip(const std::string& target, const std::string& text);

// A clipboard manager, another process, owning CLIPBOARD_MANAGER until it is destroyed; empty
// when it did not take it in time.
std::unique_ptr<ChildProcess> startClipboardManager();

// What xclip, another process, reads from the CLIPBOARD as `target`, while this process's event
// loop runs (it may be the owner that answers); empty when xclip failed or did not end in time.
std::optional<std::string> readClipboardWithXclip(const std::string& target);

} // namespace velquin
