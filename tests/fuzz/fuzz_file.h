#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the fuzzer's bytes to a scratch file and returns its name, so that
// the readers are fuzzed through the same file path that users take. The
// file lies in a folder of its own, made afresh for each run.
std::string fuzz_file(const std::uint8_t* data, std::size_t size);

// Keeps a value computed from what a reader left, so that every byte of it
// is really read (and checked by the sanitizers).
inline void fuzz_keep(std::size_t value)
{
    volatile std::size_t sink = value;
    (void)sink;
}
