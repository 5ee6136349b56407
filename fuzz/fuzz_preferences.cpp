// The preferences reader: any file gives a valid setting, and what is written
// back reads as the same setting.
#include "fuzz_common.h"
#include "game/PreferencesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const PreferencesFile::Settings s = PreferencesFile::parse(fuzzLines(data, size, 2));
    FUZZ_CHECK(s.seconds == 0 || s.seconds == 30 || s.seconds == 60 || s.seconds == 90);
    const QStringList written = PreferencesFile::format(s);
    FUZZ_CHECK(written.size() == 2);
    FUZZ_CHECK(PreferencesFile::parse(written) == s);
    return 0;
}
