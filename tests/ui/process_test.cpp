/*
 * Checks that command lines split into arguments and quote back without loss, and that child
 * processes start, are waited for and are reaped as expected. split_command_line and
 * quote_argument are tested as a pair: any quoted argument must split back into exactly itself.
 * The Processes fixture writes small shell scripts into a fresh scratch folder. It then reads back
 * their exit statuses, the files they write and how long a wait takes.
 */
#include "ui/process.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

struct SplitCase {
    std::string command_line;
    Arguments arguments;
};

class SplitCommandLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, GivesTheArguments) { EXPECT_EQ(ui::split_command_line(GetParam().command_line), GetParam().arguments); }

// Blanks and tabs separate arguments. Quotes group text and may sit inside a word, so a"b c"d
// gives ab cd, and a quote left open runs to the end. A backslash before a quote escapes it, and
// two before a quote give one; any other backslash stays literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLine,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"   \t ", {}}, SplitCase{"a", {"a"}}, SplitCase{"  a   b\tc ", {"a", "b", "c"}},
                      SplitCase{"\"/media/cd rom/prog/setup.exe\"", {"/media/cd rom/prog/setup.exe"}},
                      SplitCase{"\"\"", {""}}, SplitCase{"a \"\" b", {"a", "", "b"}},
                      SplitCase{"a\"b c\"d e", {"ab cd", "e"}}, SplitCase{"\"open end", {"open end"}},
                      SplitCase{"\"a\\\"b\"", {"a\"b"}}, SplitCase{"a\\\\\"b c\"", {"a\\b c"}},
                      SplitCase{"C:\\Programme\\x", {"C:\\Programme\\x"}}, SplitCase{"x\\", {"x\\"}}));

class QuoteArgument : public ::testing::TestWithParam<std::string> {};

// Whatever a path of setup.inf holds, the quoted command line is one argument.
TEST_P(QuoteArgument, SplitsBackIntoTheSameSingleArgument)
{
    EXPECT_EQ(ui::split_command_line(ui::quote_argument(GetParam())), Arguments{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteArgument,
                         ::testing::Values("", "/media/cd/prog/setup.exe", "a b", "a\"b", "\"", "a\\", "\\\"",
                                           "x\" \"-rf\" \"/", "$(touch pwned); `id` | x > y", "\t lead"));

// script stores an executable shell script in this test's own folder and returns its full path,
// which callers quote before running it.
class Processes : public ::testing::Test {
protected:
    ScratchFolder folder;
    std::string script(const std::string& name, const std::string& body)
    {
        const std::string file = folder / name;
        ScratchFolder::write_script(file, body);
        return file;
    }
    static int run(const std::string& command_line) { return ui::run_and_wait(command_line, {}); }
};

TEST_F(Processes, ResultIsTheExitStatus)
{
    // A script that kills itself with signal 9 must report 128 + 9 = 137, the status a shell gives
    // for death by that signal.
    const std::vector<std::pair<std::string, int>> cases{
        {"exit 0\n", 0}, {"exit 3\n", 3}, {"exit 255\n", 255}, {"kill -9 $$\n", 128 + 9}};
    for (const auto& [body, status] : cases)
        EXPECT_EQ(run(ui::quote_argument(script("prog.sh", body))), status) << body;
}

TEST_F(Processes, FailedStartGivesMinusOne)
{
    // plain.txt holds a valid script body but is stored with write rather than write_script, and
    // it must still fail to start.
    ScratchFolder::write(folder / "plain.txt", "exit 0\n");
    std::filesystem::create_directory(folder / "dir");
    const std::string program = script("prog.sh", "exit 0\n");
    EXPECT_EQ(run(""), -1);
    EXPECT_EQ(run(ui::quote_argument(folder / "missing")), -1);
    EXPECT_EQ(run(ui::quote_argument(folder / "plain.txt")), -1);
    EXPECT_EQ(run(ui::quote_argument(folder / "dir")), -1);
    EXPECT_EQ(ui::start_process({program}, folder / "no-such-folder"), -1);
    // A bare name is not looked up in PATH.
    EXPECT_EQ(run("true"), -1);
}

TEST_F(Processes, ArgumentsArriveWholeAndNoShellReadsThem)
{
    // The script writes each argument it receives on its own line into the file named by OUT,
    // which it takes from the inherited environment.
    const std::string program = script("args.sh", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT\"\n");
    const std::string out = folder / "out.txt";
    ::setenv("OUT", out.c_str(), 1);
    const Arguments arguments{"a b", "$(touch pwned)", "x;y", "*", ""};
    std::string command_line = ui::quote_argument(program);
    for (const auto& argument : arguments)
        command_line += " " + ui::quote_argument(argument);
    EXPECT_EQ(run(command_line), 0);
    ::unsetenv("OUT");
    // Five lines, the last one empty for the empty argument, with * not expanded into file names.
    EXPECT_EQ(ScratchFolder::read(out), "a b\n$(touch pwned)\nx;y\n*\n\n");
    EXPECT_FALSE(ScratchFolder::exists(folder / "pwned"));
}

TEST_F(Processes, StartsInTheGivenFolderWithTheProgramTakenFromTheCurrentOne)
{
    std::filesystem::create_directory(folder / "work");
    script("where.sh", "pwd -P > where.txt\n");
    const InFolder here(folder.path());
    // ./where.sh is found from the caller's current folder, while the script runs in work below
    // it, so pwd names work.
    const int pid = ui::start_process({"./where.sh"}, "work");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ui::wait_for_process(pid, {}), 0);
    // pwd -P prints the physical path, hence the comparison with the canonical one.
    EXPECT_EQ(ScratchFolder::read(folder / "work/where.txt"),
              std::filesystem::canonical(folder / "work").string() + "\n");
}

TEST_F(Processes, OpenFilesOfTheCallerAreNotInherited)
{
    const int fd = ::open(folder.path().c_str(), O_RDONLY); // deliberately without O_CLOEXEC
    // Descriptors 0 to 2 reach every child anyway, so only a higher one proves anything.
    ASSERT_GE(fd, 3);
    const std::string program = script("fds.sh", "[ -e /proc/$$/fd/" + std::to_string(fd) + " ] && exit 1\nexit 0\n");
    EXPECT_EQ(run(ui::quote_argument(program)), 0);
    ::close(fd);
}

TEST_F(Processes, WaitingKeepsCallingBackUntilTheEnd)
{
    const std::string program = script("slow.sh", "sleep 0.3\nexit 7\n");
    int calls = 0;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ui::run_and_wait(ui::quote_argument(program), [&] { ++calls; }), 7);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    // Every 5 ms: far more than a handful of calls, never a busy loop.
    EXPECT_GT(calls, 5);
    // The upper bound rules out calls faster than the poll interval: at 5 ms, 300 ms of waiting
    // allows at most 300 / 5 + 1 = 61 calls.
    EXPECT_LE(calls, waited / ui::process_poll_interval + 1);
}

// A command given while waiting waits in its turn, inside the first wait.
TEST_F(Processes, NestedWaitsEachGetTheirOwnStatus)
{
    const std::string outer = script("outer.sh", "sleep 0.2\nexit 4\n");
    const std::string inner = script("inner.sh", "exit 9\n");
    std::vector<int> inner_results;
    // Only the first call back starts the inner run, so exactly one nested wait happens while the
    // outer script sleeps, and each run must still get its own status.
    const int result = ui::run_and_wait(ui::quote_argument(outer), [&] {
        if (inner_results.empty())
            inner_results.push_back(ui::run_and_wait(ui::quote_argument(inner), {}));
    });
    EXPECT_EQ(result, 4);
    EXPECT_EQ(inner_results, std::vector<int>{9});
}

TEST_F(Processes, ProcessEndedDoesNotBlock)
{
    const int pid = ui::start_process({script("slow.sh", "sleep 0.2\nexit 2\n")});
    ASSERT_GT(pid, 0);
    // process_ended asks without blocking: it gives nullopt while the script still sleeps.
    EXPECT_EQ(ui::process_ended(pid), std::nullopt);
    EXPECT_EQ(ui::wait_for_process(pid, {}), 2);
    EXPECT_EQ(ui::process_ended(pid), -1); // already reaped
}

} // namespace
