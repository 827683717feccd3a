// A stand-in for a presentation or a film in the end-to-end run: one window, full screen,
// until the run ends it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel slide(QStringLiteral("Quarterly results"));
    slide.setWindowTitle(QStringLiteral("Presentation"));
    slide.setAlignment(Qt::AlignCenter);
    slide.showFullScreen();
    return QApplication::exec();
}
