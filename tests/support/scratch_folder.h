#pragma once

#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

// A fresh temporary folder per test with small helpers for the files and
// installer scripts that the tests of the launcher's services write.
class ScratchFolder : public velmora::test::TestFolder {
public:
    std::string operator/(const std::string& name) const { return path() + "/" + name; }

    // Writes the bytes to the file, making its folders first.
    static void write(const std::string& file, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // A shell script that the system can start by its path.
    static void write_script(const std::string& file, const std::string& body)
    {
        write(file, "#!/bin/sh\n" + body);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                               | std::filesystem::perms::others_read);
    }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static bool exists(const std::string& file) { return std::filesystem::exists(file); }

    // For programs that are not awaited: true once the file is there.
    static bool wait_for(const std::string& file, std::chrono::seconds limit = std::chrono::seconds(10))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!exists(file)) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

// Changes into a folder for the lifetime of the object.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};
