// Program block of the installation launcher.
#include "launcher/windows/launcher_window.h"
#include "ui/qt/application.h"

int main(int argc, char** argv)
{
    ui::qt::Application app(argc, argv);
    app.load_german_translation();
    setupm1::TForm1 Form1;
    Form1.show();
    return app.exec();
}
