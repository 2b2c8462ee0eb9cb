#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <optional>

namespace velquin {

// Reading and writing a pipe or socket whose other end is another process that may stall or
// die: each call gives up at its deadline instead of blocking, and a closed other end is a
// failure, never a signal.

// Writes all of `bytes`; false when the other end closed or the deadline passed first.
bool writeAllBefore(int descriptor, const QByteArray& bytes, QDeadlineTimer deadline);

// Reads up to the other end's close; empty when more than `limit` bytes came, on an error, or
// when the deadline passed first.
std::optional<QByteArray> readToEndBefore(int descriptor, qsizetype limit, QDeadlineTimer deadline);

// Reads up to a line feed (not included) or the other end's close; empty when nothing
// complete came before the deadline.
std::optional<QByteArray> readLineBefore(int descriptor, QDeadlineTimer deadline);

} // namespace velquin
