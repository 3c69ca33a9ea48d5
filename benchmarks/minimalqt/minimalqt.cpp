// minimalqt WIDTH HEIGHT: the least a Qt Widgets program does to show a window: one frameless
// window of that size, painted once, and nothing else. The game's start-up and memory are
// measured against it (scripts/measure-screen.sh).
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

class plainwindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::cyan);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    plainwindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle("minimalqt");
    window.setGeometry(60, 60, std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
