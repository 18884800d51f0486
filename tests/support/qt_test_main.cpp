// Entry point of every test program that creates real windows: Qt's offscreen
// platform, a fresh HOME and XDG folders so that the machine never matters,
// the German translation, and one application object for all tests.
#include "ui/qt/application.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    const std::string root = home.path().toStdString();
    ::setenv("HOME", root.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::qt::Application app(argc, argv);
    app.set_title("Velmora");
    app.load_german_translation();
    return RUN_ALL_TESTS();
}
