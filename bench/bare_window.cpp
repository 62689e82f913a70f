// The yardstick for Ostrel's start-up: the least a Qt Widgets program does to put one
// maximized window on the screen showing a line of text in the program's own type. Any
// window that shows text pays for the toolkit's font database, so the line is part of the
// floor the program is measured against.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare");
  QLabel line("Контрольні роботи", &window);
  QFont font("Times New Roman");
  font.setPixelSize(24);
  line.setFont(font);
  line.move(16, 16);
  line.adjustSize();
  window.showMaximized();
  return application.exec();
}
