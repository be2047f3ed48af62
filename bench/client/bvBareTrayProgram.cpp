// The floor for the client's cold start: a Qt program that only shows a status
// icon. It writes its argument's file as it shows the icon, where the client
// writes its log line, and then waits to be ended.
#include <fstream>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPixmap pixels(22, 22);
    pixels.fill(Qt::darkGreen);
    QSystemTrayIcon icon{QIcon(pixels)};
    if (argc > 1)
        std::ofstream(argv[1]) << "shown\n";
    icon.show();
    return app.exec();
}
