#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the fuzzer's bytes to a scratch file and returns its name, so that
// the readers are fuzzed through the same file path that users take.
std::string fuzz_file(const std::uint8_t* data, std::size_t size);
