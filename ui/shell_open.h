#pragma once

#include <string>
#include <vector>

namespace ui {

// What opening a file through the desktop came to.
enum class ShellResult {
    started,    // a program was started for the file
    not_found,  // no such file
    no_program, // nothing could be started for it
};

// Opens files as the desktop does, never through a shell command string: an
// executable file is started itself, in the given folder, with the
// parameters as its arguments; any other file or folder is handed to the
// desktop's opener (xdg-open), which chooses the program for it. The started
// programs are not awaited; the opener reaps those that have ended.
class ShellOpener {
public:
    // opener: the program that opens documents; a name without "/" is looked
    // up in PATH when a file is opened.
    explicit ShellOpener(std::string opener = "xdg-open");
    ~ShellOpener();
    ShellOpener(const ShellOpener&) = delete;
    ShellOpener& operator=(const ShellOpener&) = delete;

    // A relative file is taken from folder, or from the current folder when
    // folder is empty; a relative folder from the current folder. Parameters
    // are split as a command line and passed to executables only.
    ShellResult open(const std::string& file, const std::string& parameters, const std::string& folder);

private:
    void reap_ended();

    std::string opener_;
    std::vector<int> running_;
};

// The full path of program: itself when it holds a "/", else the first
// executable file of that name in the folders of PATH; empty when none.
std::string find_program(const std::string& program);

} // namespace ui
