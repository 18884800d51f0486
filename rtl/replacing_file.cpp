#include "rtl/replacing_file.h"

#include "rtl/errors.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

namespace {

constexpr std::size_t random_characters = 6;

std::string folder_of(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file that a chain of symbolic links at path ends in; path itself when
// it is no link. A dangling link gives the name it points to.
std::string resolved_links(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        char link[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
        if (n < 0)
            return current;
        if (static_cast<std::size_t>(n) == sizeof link)
            throw_inout_for_errno(ENAMETOOLONG, path);
        const std::string points_to(link, static_cast<std::size_t>(n));
        current = points_to.starts_with('/') ? points_to : folder_of(current) + "/" + points_to;
    }
    throw_inout_for_errno(ELOOP, path);
}

mode_t mode_for_new_file()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Root replacing a user's file hands it back; anyone else keeps at least the
// group where allowed, or the file becomes the saver's own as a new one would.
void keep_owner(int fd, const struct stat& info)
{
    if (::fchown(fd, info.st_uid, info.st_gid) == 0)
        return;
    [[maybe_unused]] const int group_only = ::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
}

bool is_temp_file_name(std::string_view name)
{
    return name.size() == temp_file_prefix.size() + random_characters && name.starts_with(temp_file_prefix);
}

// Once renamed, the new name must survive a power loss too.
void sync_folder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void remove_leftover_temp_files(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::time_t oldest_kept =
        std::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(leftover_age).count();
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_temp_file_name(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_mtime < oldest_kept)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

ReplacingFile::ReplacingFile(const std::string& path, AtALink at_a_link, bool in_place_if_folder_protected)
    : path_(path), target_(at_a_link == AtALink::replace_its_target ? resolved_links(path) : path)
{
    if (path.empty())
        throw_inout_for_errno(ENOENT, path);
    struct stat info {};
    const bool exists = ::lstat(target_.c_str(), &info) == 0;
    const bool regular = exists && S_ISREG(info.st_mode);
    // A folder, a device or a pipe at the name is never swapped for a file.
    if (exists && !regular && !(at_a_link == AtALink::replace_the_link && S_ISLNK(info.st_mode)))
        throw_inout_for_errno(EISDIR, target_);
    // A protected file stays protected: replacing it by rename would bypass that.
    if (regular && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        throw_inout_for_errno(errno, target_);

    const std::string folder = folder_of(target_);
    remove_leftover_temp_files(folder);
    temp_ = folder + "/" + std::string(temp_file_prefix) + std::string(random_characters, 'X');
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int err = errno;
        temp_.clear();
        if (!(in_place_if_folder_protected && regular && (err == EACCES || err == EPERM)))
            throw_inout_for_errno(err, target_);
        // Nothing of the old file changes before commit(). Reading too lets
        // the reservation work where the file system has to emulate it.
        fd_ = ::open(target_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0)
            fd_ = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0)
            throw_inout_for_errno(errno, target_);
        return;
    }
    if (regular)
        keep_owner(fd_, info);
    if (::fchmod(fd_, regular ? info.st_mode & 07777 : mode_for_new_file()) != 0)
        fail(errno);
}

ReplacingFile::~ReplacingFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void ReplacingFile::fail(int err)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
    throw_inout_for_errno(err, target_);
}

void ReplacingFile::write_all(const char* bytes, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd_, bytes, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(n < 0 ? errno : ENOSPC);
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
}

void ReplacingFile::write(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    if (temp_.empty()) { // in place
        in_place_content_.append(bytes, size);
        return;
    }
    write_all(bytes, size, written_);
    written_ += static_cast<off_t>(size);
}

void ReplacingFile::overwrite_in_place()
{
    struct stat before {};
    if (::fstat(fd_, &before) != 0)
        fail(errno);
    const auto size = static_cast<off_t>(in_place_content_.size());
    // The whole new length is reserved first: on a full disk the old file
    // stays as it was instead of being torn half-way through the overwrite.
    if (size > 0) {
        const int err = ::posix_fallocate(fd_, 0, size);
        if (err != 0) {
            [[maybe_unused]] const int restored = ::ftruncate(fd_, before.st_size);
            fail(err);
        }
    }
    write_all(in_place_content_.data(), in_place_content_.size(), 0);
    if (::ftruncate(fd_, size) != 0)
        fail(errno);
}

void ReplacingFile::commit()
{
    const bool in_place = temp_.empty();
    if (in_place)
        overwrite_in_place();
    if (::fsync(fd_) != 0)
        fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        fail(errno);
    if (in_place)
        return;
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temp_.clear();
    sync_folder(folder_of(target_));
}

} // namespace rtl
