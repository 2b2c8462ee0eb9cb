#include "platform/services/StderrLog.h"

#include <string>

namespace velquin {
namespace {

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The longest start of `line` within `maxBytes` that does not end inside a UTF-8 sequence.
std::string_view cutAtCharacter(std::string_view line, std::size_t maxBytes) {
    std::size_t length = maxBytes;
    while (length > 0 && isContinuationByte(line[length])) {
        --length;
    }
    return line.substr(0, length);
}

} // namespace

void StderrLog::write(std::string_view line) {
    std::string note;
    if (line.size() > maxLineBytes) {
        note = "\u2026 (" + std::to_string(line.size()) + " bytes in all)";
        line = cutAtCharacter(line, maxLineBytes);
    }
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stream_);
    std::fwrite(note.data(), 1, note.size(), stream_);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

} // namespace velquin
