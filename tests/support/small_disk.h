#pragma once

// Full disks for real: a tiny tmpfs, or a small file system of a given type
// in an image file, mounted over a folder while the object lives. Mounting
// needs root (or the right to mount), and an image needs loop devices and
// the file system's mkfs; without them the test skips with a message.

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velmora::test {

// A file system mounted over a folder, unmounted when the object ends.
class MountedDisk {
public:
    virtual ~MountedDisk()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;

    bool mounted() const { return mounted_; }

protected:
    explicit MountedDisk(const std::string& folder) : folder_(folder) {}
    void set_mounted(bool mounted) { mounted_ = mounted; }

private:
    std::string folder_;
    bool mounted_ = false;
};

class SmallDisk : public MountedDisk {
public:
    SmallDisk(const std::string& folder, const std::string& size = "64k") : MountedDisk(folder)
    {
        set_mounted(::mount("velmora-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                            ("size=" + size + ",mode=0777").c_str())
                    == 0);
    }

    static constexpr const char* cannot_mount = "no small tmpfs can be mounted here (needs root)";
};

// Runs a program of the system with its output thrown away; true when it
// ran and exited with 0.
inline bool run_quietly(std::vector<std::string> command)
{
    std::vector<char*> argv;
    for (auto& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int failed = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file system of the given type ("btrfs", "ext2") made in a sparse image
// file of the given size and loop-mounted over folder.
class ImageDisk : public MountedDisk {
public:
    ImageDisk(const std::string& image, const std::string& folder, const std::string& type, std::uintmax_t bytes)
        : MountedDisk(folder)
    {
        std::ofstream(image, std::ios::binary);
        std::error_code failed;
        std::filesystem::resize_file(image, bytes, failed);
        set_mounted(!failed && run_quietly({"mkfs." + type, type == "btrfs" ? "-f" : "-F", "-q", image})
                    && run_quietly({"mount", "-t", type, "-o", "loop", image, folder}));
    }

    static std::string cannot_mount(const std::string& type)
    {
        return "no " + type + " image can be loop-mounted here (needs root, a loop device and mkfs." + type + ")";
    }
};

// Fills the disk at folder until only about free_blocks of its blocks are
// left: a large file first, then files of one block each until nothing more
// fits, of which free_blocks are removed again. Separate files, since a
// copy-on-write file system frees no part of a larger file's extent. The
// files lie in the folder "fill".
inline void fill_up_leaving(const std::string& folder, unsigned free_blocks)
{
    const std::string fill = folder + "/fill";
    std::filesystem::create_directory(fill);
    struct statvfs disk {};
    ::statvfs(folder.c_str(), &disk);
    const std::string block(disk.f_frsize, 'f');
    constexpr fsblkcnt_t small_files = 256;
    {
        std::ofstream large(fill + "/large", std::ios::binary);
        for (fsblkcnt_t i = small_files; i < disk.f_bavail; ++i)
            large.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    ::sync();
    std::vector<std::string> written;
    for (int i = 0;; ++i) {
        const std::string name = fill + "/" + std::to_string(i);
        std::ofstream one(name, std::ios::binary);
        if (!one.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
            one.close();
            std::filesystem::remove(name);
            break;
        }
        written.push_back(name);
    }
    ::sync();
    for (unsigned i = 0; i < free_blocks && i < written.size(); ++i)
        std::filesystem::remove(written[written.size() - 1 - i]);
    ::sync();
}

// Fills the small disk at folder with the file "fill" until nothing more fits.
inline void fill_up(const std::string& folder)
{
    std::ofstream fill(folder + "/fill", std::ios::binary);
    const std::string block(4096, 'f');
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
        fill.flush();
}

} // namespace velmora::test
