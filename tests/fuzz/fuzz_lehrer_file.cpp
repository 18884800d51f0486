// Any bytes as an older address file ("lehrer.int").
#include "cardindex/old_teacher_records.h"
#include "fuzz_cards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz_card_reader(data, size, sizeof(cardindex::lehrer_satz),
                            [](cardindex::lehrertyp& kartei, const std::string& name) { kartei.import_lehrer(name); });
}
