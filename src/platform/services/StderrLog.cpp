#include "platform/services/StderrLog.h"

#include "platform/services/Text.h"

#include <string>

namespace velquin {

void StderrLog::write(std::string_view line) {
    std::string note;
    if (line.size() > maxLineBytes) {
        note = "\u2026 (" + std::to_string(line.size()) + " bytes in all)";
        line = utf8PrefixWithin(line, maxLineBytes);
    }
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stream_);
    std::fwrite(note.data(), 1, note.size(), stream_);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

} // namespace velquin
