// The yardstick for Ostrel's start-up: the least a Qt Widgets program does to put one
// maximized window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare");
  window.showMaximized();
  return application.exec();
}
