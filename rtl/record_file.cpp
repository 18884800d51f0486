/*
 * Reads fixed-size records one at a time and saves whole files through ReplacingFile. RecordReader
 * opens the file when built and closes it when destroyed. Each next() takes exactly one record's
 * bytes, and a short read ends the sequence while keeping the partial bytes. read_first_record
 * builds on it.
 */
#include "rtl/record_file.h"

#include "rtl/errors.h"
#include "rtl/file_reading.h"
#include "rtl/replacing_file.h"

#include <cstring>
#include <unistd.h>
#include <vector>

namespace rtl {

RecordReader::RecordReader(const std::string& path, std::size_t record_size)
    : path_(path), record_size_(record_size), fd_(open_for_reading(path))
{
}

RecordReader::~RecordReader() { ::close(fd_); }

bool RecordReader::next(void* record)
{
    // Reading into a scratch buffer keeps the caller's record unchanged when only part of a record
    // is left.
    std::vector<char> buffer(record_size_);
    const std::size_t count = read_fully(fd_, buffer.data(), record_size_, path_);
    if (count < record_size_) {
        trailing_.assign(buffer.data(), count);
        return false;
    }
    std::memcpy(record, buffer.data(), record_size_);
    return true;
}

void read_first_record(const std::string& path, void* record, std::size_t record_size)
{
    RecordReader reader(path, record_size);
    if (!reader.next(record))
        throw InOutError(100);
}

void write_file_atomically(const std::string& path, const void* data, std::size_t size)
{
    ReplacingFile file(path, AtALink::replace_its_target, true);
    file.write(data, size);
    file.commit();
}

} // namespace rtl
