// Writes the demo school into the folder given as the only argument.
#include "tools/demo_school.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: demo_school ORDNER\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        std::string ordner = argv[1];
        if (ordner.back() != '/')
            ordner += '/';
        demo::schreibe_demo_schule(ordner);
    } catch (const std::exception& fehler) {
        std::cerr << "demo_school: " << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
