#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace rtl {

// What a symbolic link standing at the target's name means for a replacement.
enum class AtALink {
    // The file the link points to is replaced (its folder takes the temporary
    // file); the link stays a link. How the user's own saves treat a link.
    replace_its_target,
    // The name itself is replaced, so the link becomes the new file and
    // nothing is ever written through it. For copies into folders of others.
    replace_the_link,
};

// Temporary files carry this prefix and then six random characters, short
// enough beside any valid file name.
inline constexpr std::string_view temp_file_prefix = ".velmora~";

// A temporary file of ours older than this is a leftover of a save that was
// killed; a save running at the same time is always younger.
inline constexpr std::chrono::minutes leftover_age {5};

// Replaces a file as a whole: the content goes to a temporary file in the
// target's folder, which becomes the target by rename only when commit() has
// written and synced all of it (the folder is synced after the rename), so a
// failure at any point leaves the previous file as it was. Only a regular
// file (or, as asked, a link) is replaced: a folder, device or pipe at the
// name is refused, and so is a protected file. The permission bits (and,
// where allowed, the owner) of a replaced file are kept.
//
// Where the folder takes no new file but the existing file is writable and
// in_place_if_folder_protected allows it, the file is written in place: the
// content is gathered until commit(). Before any byte of the old file
// changes, commit() reads the old content and makes sure the file system has
// room for the whole new content, not only for its growth, since a
// copy-on-write file system writes every overwritten block anew; a full disk
// raises "Zu wenig Speicherplatz" with the old file exactly as it was. Then
// it reserves the growth where the file system can, overwrites the file,
// cuts it to the new length and syncs it; when one of these fails, the old
// content and length are written back before the error is raised, as far as
// the disk still allows. A partial file can still be left by a crash in the
// middle of the overwrite, by another program filling the disk between the
// check and the write so that even the write-back fails, and, for a file
// that may be written but not read (or one beyond 256 MiB, which the system
// never writes), by any failure of the overwrite, since its old content
// cannot be read (or kept) to be put back.
//
// Errors raise InOutError; after one, every further call raises it again.
// Without commit() the temporary file is removed and a file to be written in
// place is left untouched.
class ReplacingFile {
public:
    ReplacingFile(const std::string& path, AtALink at_a_link, bool in_place_if_folder_protected);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void write(const void* data, std::size_t size);
    void commit();

    // The file that is replaced in the end (a link's target resolved).
    const std::string& target() const { return target_; }

private:
    enum class Mode { temporary_file, in_place };

    void open_in_place();
    void raise_if_failed() const;
    [[noreturn]] void fail(int err);
    void overwrite_in_place();
    void close_file();

    std::string path_;   // as given, for the errors
    std::string target_; // the name that is replaced
    Mode mode_ = Mode::temporary_file;
    std::string temp_;             // the temporary file while it exists
    std::string in_place_content_; // what commit() writes in place
    off_t written_ = 0;            // into the temporary file
    int fd_ = -1;
    int failed_with_ = 0; // the error that ended the replacement
};

// Removes temporary files of ours in folder that are older than leftover_age.
// Anything else in the folder, and every failure, is left alone.
void remove_leftover_temp_files(const std::string& folder);

} // namespace rtl
