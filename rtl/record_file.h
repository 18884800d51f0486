#pragma once

#include <cstddef>
#include <string>

namespace rtl {

// A file opened for reading fixed-size records, as the data files are: no
// header, the size alone tells how many records there are; a trailing part
// shorter than one record is no record, but is kept as it came (trailing()).
// Only a regular file is read (see open_for_reading). Errors raise InOutError.
class RecordReader {
public:
    RecordReader(const std::string& path, std::size_t record_size);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Reads the next whole record into record (record_size bytes); false when
    // no whole record is left.
    bool next(void* record);

    // The bytes behind the last whole record, once next() has returned false.
    const std::string& trailing() const { return trailing_; }

private:
    std::string path_;
    std::size_t record_size_;
    int fd_;
    std::string trailing_;
};

// Reads the first record of the file into record; a shorter file fails with
// code 100 and leaves record untouched.
void read_first_record(const std::string& path, void* record, std::size_t record_size);

// Saves the whole content of a file through a ReplacingFile: a failed save
// leaves the previous file as it was; a link stays a link and the file it
// points to is replaced; a writable file in a protected folder is written in
// place. Errors raise InOutError.
void write_file_atomically(const std::string& path, const void* data, std::size_t size);

} // namespace rtl
