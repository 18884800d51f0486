#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Programs started as separate processes, never through a shell: the
// arguments reach the program exactly as given.

// How often a waiting caller looks whether the started program has ended.
inline constexpr std::chrono::milliseconds process_poll_interval{5};

// Splits a command line into its arguments. Blanks and tabs separate them,
// double quotes group (and are dropped); a backslash before a double quote
// or before a backslash stands for that character, any other backslash for
// itself.
std::vector<std::string> split_command_line(std::string_view command_line);

// The argument in double quotes, written so that split_command_line gives it
// back as one argument whatever it holds.
std::string quote_argument(std::string_view argument);

// Starts the program arguments[0] with all the arguments, in folder (empty:
// the current folder). A relative program path is taken from the current
// folder, not from folder and not from PATH. The program gets the caller's
// environment and none of its open files beyond standard input and output.
// Returns the process id, or -1 when the program cannot be started.
int start_process(const std::vector<std::string>& arguments, const std::string& folder = {});

// Waits for the end of a started process and calls between_polls every 5 ms
// while it runs. Returns its exit status; a program ended by a signal gives
// 128 + the signal's number; -1 when pid is no child of ours.
int wait_for_process(int pid, const std::function<void()>& between_polls);

// Without blocking: the exit status when the process has ended (it is then
// reaped), nothing while it runs.
std::optional<int> process_ended(int pid);

// Starts the command line in the current folder and waits for its end: the
// exit status, or -1 when it cannot be started.
int run_and_wait(std::string_view command_line, const std::function<void()>& between_polls);

} // namespace ui
