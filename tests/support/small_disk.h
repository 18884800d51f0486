#pragma once

// A full disk for real: a tiny tmpfs mounted over a folder while the object
// lives. Mounting needs root (or the right to mount); without it the test
// skips with a message.

#include <fstream>
#include <string>
#include <sys/mount.h>

namespace velmora::test {

class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& size = "64k") : folder_(folder)
    {
        mounted_ = ::mount("velmora-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           ("size=" + size + ",mode=0777").c_str())
                   == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    static constexpr const char* cannot_mount = "no small tmpfs can be mounted here (needs root)";

private:
    std::string folder_;
    bool mounted_ = false;
};

// Fills the small disk at folder with the file "fill" until nothing more fits.
inline void fill_up(const std::string& folder)
{
    std::ofstream fill(folder + "/fill", std::ios::binary);
    const std::string block(4096, 'f');
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
        fill.flush();
}

} // namespace velmora::test
