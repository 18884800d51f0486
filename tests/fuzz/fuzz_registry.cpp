// Any bytes as the launcher's registry file: reading keys and values must never crash.
#include "fuzz_file.h"
#include "ui/registry.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const ui::Registry registry = ui::Registry::load(fuzz_file(data, size));
        const char* key = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe";
        if (registry.key_exists(key))
            (void)registry.read_string(key, "Path");
    } catch (const rtl::Error&) {
    }
    return 0;
}
