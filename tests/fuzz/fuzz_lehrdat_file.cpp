// Any bytes as an older teacher file ("lehrdat.int").
#include "cardindex/old_teacher_records.h"
#include "fuzz_cards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz_card_reader(data, size, sizeof(cardindex::lehrdat_satz),
                            [](cardindex::lehrertyp& kartei, const std::string& name) { kartei.import_lehrdat(name); });
}
