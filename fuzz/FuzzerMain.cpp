#include "fuzz/FuzzEntries.h"

// The build compiles this once per fuzzer, with VELQUIN_FUZZ_ENTRY naming the entry it drives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velquin::fuzz::VELQUIN_FUZZ_ENTRY(data, size);
    return 0;
}
