#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

// One text for a long-running filter program: it reads texts that each end in a U+0000 and
// answers each with one text that ends in a U+0000.
struct TextFilterRequest {
    // The program and its arguments; the same command reuses the same running process.
    std::vector<std::string> command;
    // Without the terminating U+0000, which the session adds.
    std::string input;
    double timeoutSeconds = 60.0;
};

struct TextFilterResult {
    // The answer without its U+0000; empty when the filter could not be started, died, timed
    // out, or the task was cancelled.
    std::optional<std::string> output;
    // What went wrong, for the log; empty on an answer.
    std::string error;
};

// Called exactly once per task, on the session's worker thread, never inside `startTask`.
using TextFilterCompletion = std::function<void(TextFilterResult)>;

class TextFilterTask {
public:
    virtual ~TextFilterTask() = default;
    // A task that has not answered ends with no output; cancelling a finished one has no effect.
    // Any thread.
    virtual void cancel() = 0;
};

// Runs filter programs and keeps each one running between texts, so only the first text pays
// for starting it. A filter that has died is started again for the next text.
class TextFilterSession {
public:
    virtual ~TextFilterSession() = default;
    // Callable from any thread; texts are answered in the order they are started.
    virtual std::shared_ptr<TextFilterTask> startTask(TextFilterRequest request,
                                                      TextFilterCompletion completion) = 0;
};

} // namespace velquin
