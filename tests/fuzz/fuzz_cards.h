#pragma once

// Shared body of the card index's fuzz targets: any bytes as one of its files.

#include "cardindex/card_store.h"
#include "fuzz_file.h"
#include "rtl/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// Short inputs are doubled until they cover two records, so that the
// fuzzer reaches whole records (and a trailing part) from its first runs;
// the file is still nothing but the fuzzer's bytes.
inline std::string fuzz_card_file_of(const std::uint8_t* data, std::size_t size, std::size_t record_size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    while (size > 0 && bytes.size() < 2 * record_size) {
        const std::size_t n = bytes.size();
        bytes.resize(2 * n);
        std::memcpy(bytes.data() + n, bytes.data(), n);
    }
    return fuzz_file(bytes.data(), bytes.size());
}

// read(kartei, name) loads the file; it must never read past a field or
// crash, and the cards it leaves must stand in surname order.
template <typename Read>
int fuzz_card_reader(const std::uint8_t* data, std::size_t size, std::size_t record_size, Read read)
{
    auto kartei = std::make_unique<cardindex::lehrertyp>();
    try {
        read(*kartei, fuzz_card_file_of(data, size, record_size));
    } catch (const rtl::Error&) {
        return 0;
    }
    for (int i = 1; i <= kartei->anzahl(); ++i) {
        const auto nachname = kartei->gespeicherte_karte(i).nachname.text();
        if (nachname.size() > 60)
            __builtin_trap();
        if (i > 1 && nachname < kartei->gespeicherte_karte(i - 1).nachname.text())
            __builtin_trap();
    }
    return 0;
}
