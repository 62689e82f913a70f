// The application object, the error box and the one dispatcher every event runs through.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/forms.h"
#include "platform/seams.h"
#include "platform/widgets.h"

namespace seams {
std::vector<std::string>* ErrorBoxes = nullptr;
bool RethrowOwnFaults = false;
std::function<void(TForm&)> ModalDriver;
std::function<void(TForm&)> ShownVisit;
std::function<void(const std::string&)> UnexpectedErrorBox;
std::function<long long()> SteadyClock;
}  // namespace seams

namespace {
TApplication* theApplication = nullptr;
}  // namespace

bool IsApplicationMainForm(const TForm* form) {
  return theApplication != nullptr && theApplication->MainForm() == form;
}

// ---- errors ----------------------------------------------------------------------------

namespace {

// An error box belongs to the window on the screen, which it is shown over: they leave the
// screen and come back together. Most window managers take the box along with its window
// themselves; where one minimizes the box alone, the window goes with it, and whatever
// brings either back brings back both, the box in front and taking its OK. Each step only
// mends a difference between the two, so the program's own steps, reported back to it,
// change nothing more.
class BoxWithItsWindow : public QObject {
 public:
  // `away`: the box is shown over a window the pupil has put away, and asks to start
  // minimized with it.
  BoxWithItsWindow(QWidget& box, QWidget& window, bool away)
      : box_(&box), window_(&window), placing_(away) {
    box.installEventFilter(this);
    window.installEventFilter(this);
    if (away) QTimer::singleShot(kWindowManagersWord, this, [this] { Placed(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange) return false;
    const bool boxChanged = watched == box_;
    // What becomes of a box meanwhile is the window manager placing it, no pupil's doing.
    if (boxChanged && placing_) return false;
    // Once the toolkit has done with this change.
    QTimer::singleShot(0, this, [this, boxChanged] { Follow(boxChanged); });
    return false;
  }

 private:
  // How long a window manager takes to place a new box, in milliseconds.
  static constexpr int kWindowManagersWord = 400;

  // A box that asked to start minimized, once the window manager has placed it: many show
  // it all the same, over the empty desktop, or bring its window back with it. Shown alone,
  // it goes away to its window; where the window manager keeps it on the screen (it may
  // offer no minimize of a box), the window comes back to it instead.
  void Placed() {
    placing_ = false;
    if (!box_ || !window_ || !box_->isVisible()) return;
    if (!window_->isMinimized() || !box_->windowHandle()->isExposed()) {
      Follow(false);
      return;
    }
    box_->setWindowState(box_->windowState() & ~Qt::WindowMinimized);
    box_->showMinimized();
    QTimer::singleShot(kWindowManagersWord, this, [this] {
      if (!box_ || !window_ || !box_->windowHandle()->isExposed()) return;
      window_->showMaximized();
      box_->showNormal();
      box_->raise();
      box_->activateWindow();
    });
  }

  void Follow(bool boxChanged) {
    if (!box_ || !window_ || !box_->isVisible()) return;
    if (boxChanged && box_->isMinimized()) {
      if (!window_->isMinimized()) window_->showMinimized();
      return;
    }
    // Not every window manager minimizes a window's box along with it (KWin leaves it
    // alone over an empty desktop).
    if (!boxChanged && window_->isMinimized()) {
      if (!box_->isMinimized()) box_->showMinimized();
      return;
    }
    if (window_->isMinimized()) window_->showMaximized();
    if (box_->isMinimized()) box_->showNormal();
    box_->raise();
    box_->activateWindow();
  }

  QPointer<QWidget> box_, window_;
  bool placing_;  // the window manager is placing a box shown away
};

}  // namespace

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

void ErrorBox(const std::string& message) {
  std::string text = ErrorBoxText(message);
  std::fprintf(stderr, "%s: %s\n", TApplication::Title().c_str(), text.c_str());
  std::fflush(stderr);
  if (seams::ErrorBoxes) {
    seams::ErrorBoxes->push_back(text);
    return;
  }
  if (seams::UnexpectedErrorBox) {
    seams::UnexpectedErrorBox(text);
    return;
  }
  if (!qApp) return;
  QWidget* window = WindowOnTheScreen();
  QMessageBox box(QMessageBox::Critical, ToQString(TApplication::Title()), ToQString(text),
                  QMessageBox::Ok, window);
  // Over a window the pupil has put away (a timer's step failing meanwhile), the box waits
  // out of sight with it, and comes back in front when the window does.
  const bool away = window && window->isMinimized();
  if (away) box.setWindowState(box.windowState() | Qt::WindowMinimized);
  std::optional<BoxWithItsWindow> together;
  if (window) together.emplace(box, *window, away);
  box.exec();
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const EPlatformError& error) {
    ErrorBox(error.what());
  } catch (const std::exception& error) {
    if (seams::RethrowOwnFaults) throw;
    ErrorBox(error.what());
  } catch (...) {
    if (seams::RethrowOwnFaults) throw;
    ErrorBox("Unknown error");
  }
}

// ---- the application -------------------------------------------------------------------

struct TApplication::Toolkit {
  std::thread FontConfiguration;
  ~Toolkit() {
    if (FontConfiguration.joinable()) FontConfiguration.join();
  }
  std::unique_ptr<QApplication> App;
  std::map<std::string, CachedPicture> Pictures;
};

namespace {
// The toolkit reads only this argv, so no command line changes the program: no -platform,
// -style or -reverse reaches it.
int toolkitArgc = 1;
char toolkitName[] = "ostrel";
char* toolkitArgv[] = {toolkitName, nullptr};
}  // namespace

bool WantsXcb(const char* platform, const char* display) {
  return (platform == nullptr || *platform == '\0') && display != nullptr && *display != '\0';
}

TApplication::TApplication(int&, char**)
    : previous_(theApplication), toolkit_(std::make_unique<Toolkit>()) {
  // The windows are built for X. On a Wayland login the toolkit would take its wayland
  // platform wherever that plugin is installed; with an X display at hand the program runs
  // through it (Xwayland there), as on an X login. A platform the user names is taken as
  // named. Set before the font thread starts, which reads the environment too.
  if (!qApp && WantsXcb(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"))) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
  // A file may be allowed to grow only so far (a quota, a limit on the session). Past that
  // limit the system ends the program by default, in the middle of a result line; ignored,
  // the write fails as on a full disk: the line is cut back, the pupil is told, and the
  // program goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  // Reading the system's font configuration is the dearest single step of start-up, and
  // the first label to be laid out waits for it. It runs beside the connection to the
  // display and the building of the windows, which need no font yet.
  if (!qApp) toolkit_->FontConfiguration = std::thread([] { FcInit(); });
  if (!qApp) toolkit_->App = std::make_unique<QApplication>(toolkitArgc, toolkitArgv);
  QApplication::setApplicationName(ToQString(Title()));
  // A disabled answer box still shows the pupil's last answer: keep its text readable.
  QPalette palette = QApplication::palette();
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(80, 80, 80));
  }
  QApplication::setPalette(palette);
  QApplication::setQuitOnLastWindowClosed(false);
  theApplication = this;
}

TApplication::~TApplication() {
  forms_.clear();
  toolkit_->Pictures.clear();
  if (theApplication == this) theApplication = previous_;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_[0].get(); }

int TApplication::Run() {
  if (toolkit_->FontConfiguration.joinable()) toolkit_->FontConfiguration.join();
  TForm* main = MainForm();
  if (!main) return 0;
  main->ShowAsMain();
  return QApplication::exec();
}

std::map<std::string, CachedPicture>* PictureCache() {
  return theApplication ? &theApplication->toolkit_->Pictures : nullptr;
}
