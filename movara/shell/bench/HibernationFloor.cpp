// The floor that the reminder's footprint while hibernating is measured against
// (hibernation_footprint.py): a bare Qt Widgets program with an icon in the notification
// area and the reminder's 1 s and 5 s timers, doing nothing else.
#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QSystemTrayIcon icon(app.style()->standardIcon(QStyle::SP_ComputerIcon));
    icon.setToolTip(QStringLiteral("Movara"));
    icon.show();
    // A timer wakes the program whether or not anything listens to it.
    QTimer everySecond;
    everySecond.start(1000);
    QTimer everyFiveSeconds;
    everyFiveSeconds.start(5000);
    return app.exec();
}
