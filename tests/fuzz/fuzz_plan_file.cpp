// Any bytes as a plan file: loading must never read past its buffer or crash.
#include "editor/plan_file.h"
#include "fuzz_file.h"
#include "rtl/errors.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto plan = std::make_unique<editor::plantyp>();
    try {
        editor::lade_plan(*plan, fuzz_file(data, size));
    } catch (const rtl::Error&) {
        return 0;
    }
    // Every text of the loaded plan must be readable within its field.
    std::size_t total = 0;
    for (int d = 1; d <= editor::tage; ++d)
        for (int p = 1; p <= editor::stunden; ++p)
            for (int c = 1; c <= editor::spalten; ++c)
                total += plan->slot(d, p, c).lehrer.text().size();
    fuzz_keep(total);
    return 0;
}
