// Program block of the installation launcher. It has no application title.
#include "launcher/windows/continue_prompt.h"
#include "launcher/windows/help_window.h"
#include "launcher/windows/launcher_window.h"
#include "ui/qt/application.h"

int main(int argc, char** argv)
{
    ui::qt::Application::keep_screen_pixels();
    ui::qt::Application app(argc, argv);
    app.load_german_translation();
    setupm1::TForm1 Form1(app);
    sethelp::TForm2 Form2;
    setweiter::TForm3 Form3;
    Form1.set_nebenfenster(Form2, Form3);
    Form1.show();
    return app.exec();
}
