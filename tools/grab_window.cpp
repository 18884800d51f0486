// Saves the picture of one window of the X display as a PNG file, for the
// README's screenshot. Arguments: the window id (as xdotool gives it) and
// the file to write.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("Aufruf: grab_window FENSTER-ID DATEI.png\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const WId window = static_cast<WId>(std::stoull(argv[1]));
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "grab_window: %s nicht geschrieben\n", argv[2]);
        return 1;
    }
    return 0;
}
