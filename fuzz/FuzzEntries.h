#pragma once

#include <cstddef>
#include <cstdint>

// One entry per fuzz target: each takes any bytes, feeds them to the code under test as its
// real caller would, and aborts when an invariant of that code fails. The fuzzers call them
// from libFuzzer; the corpus tests call them with every file kept under fuzz/corpus/.
namespace velquin::fuzz {

// A translation reply body, through the UTF-8 check and the reply parser.
void translationReply(const std::uint8_t* data, std::size_t size);
// Host, client, target language and text of a request, through the address builder and the
// URL check; also the bytes as one URL.
void translationAddress(const std::uint8_t* data, std::size_t size);
// A preferences file's bytes, through the preferences store's loader and writer.
void preferencesFile(const std::uint8_t* data, std::size_t size);
// A settings file's bytes, through the settings loader.
void settingsFile(const std::uint8_t* data, std::size_t size);
// A stored shortcut, through the unarchiver and the look-up with its fallback.
void shortcutArchive(const std::uint8_t* data, std::size_t size);

} // namespace velquin::fuzz
