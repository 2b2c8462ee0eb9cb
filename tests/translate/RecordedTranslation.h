#pragma once

#include "support/Recorder.h"
#include "translate/TranslationCompletion.h"

#include <optional>
#include <string>
#include <thread>

namespace velquin {

struct RecordedTranslation {
    bool success = false;
    std::u16string text;
    std::optional<std::u16string> sourceLanguage;
    std::u16string error;
    std::thread::id thread;
};

inline TranslationCompletion recordInto(Recorder<RecordedTranslation>& recorder) {
    return [&recorder](bool success, const std::u16string& text,
                       const std::optional<std::u16string>& sourceLanguage,
                       const std::u16string& error) {
        recorder.add({success, text, sourceLanguage, error, std::this_thread::get_id()});
    };
}

} // namespace velquin
