// Stored texts: any bytes unscramble to a text of their length (the empty text when they do not
// fit the area), and a text that fits comes back unchanged from its stored form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/decryptiko.h"
#include "shell/encryptiko.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::string text(bytes.c_str());
    if (std::strlen(decryptiko(text.c_str())) != (text.size() <= tikocrypmax ? text.size() : 0))
        std::abort();
    gstring stored;
    encryptiko(text.c_str(), stored);
    if (text.size() <= tikocrypmax && text != decryptiko(stored.adr()))
        std::abort();
    return 0;
}
