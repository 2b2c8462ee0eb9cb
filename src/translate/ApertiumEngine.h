#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/TextFilterSession.h"
#include "translate/RunningTask.h"
#include "translate/TranslationEngine.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velquin {

// Offline translation with the installed Apertium language pairs. The source language is
// guessed from the text and reported as the guessed source language; a text too short to tell
// is taken to be in the language last recognised, else in English. Each pair's pipeline is
// started on its first text and kept running for the next ones. A pair that is not installed
// fails at once, the log naming the package to install; every other completion runs on the
// filter session's worker thread. Cancelled, timed-out and failed pipelines end as an HTTP
// request with no reply does.
class ApertiumEngine final : public TranslationEngine {
public:
    // `modesDirectory` holds the installed pairs' mode files ("eng-spa.mode").
    ApertiumEngine(TextFilterSession& filters, Log& log, std::filesystem::path modesDirectory);

    void translateText(const std::u16string& text, const std::string& intoLanguage,
                       TranslationCompletion translationCompletionBlock) override;
    void cancelCurrentTranslationRequestIfAny() override;

    // The command that runs the pipeline of `pair` ("eng-spa") as a filter of U+0000-ended
    // texts.
    std::vector<std::string> pipelineCommand(const std::string& pair) const;

private:
    bool isInstalled(const std::string& pair) const;
    std::vector<std::string> assumedLanguages() const;

    TextFilterSession& filters_;
    Log& log_;
    std::filesystem::path modesDirectory_;
    RunningTask<TextFilterTask> currentTask_;
    mutable std::mutex mutex_;
    std::string lastRecognised_;
};

} // namespace velquin
