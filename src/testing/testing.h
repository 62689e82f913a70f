// Seams for tests: nothing here blocks, and nothing touches a real home folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/rtl.h"
#include "testing/oracles.h"
#include "testing/scripted_random.h"

// While it lives, error boxes are recorded (as the box would show them) instead of shown.
class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();
  const std::vector<std::string>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
  ErrorBoxRecorder* previous_;
};

// While it lives, ShowModal marks the window shown, calls the driver with it and returns
// when the driver returns (the window is hidden again unless the driver closed it already).
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(TForm&)> driver);
  ~ModalDriver();

 private:
  std::function<void(TForm&)> previous_;
};

// While it lives, a fault of our own that reaches the dispatcher (anything thrown but the
// platform's error) is shown in the error box as the program shows it, instead of failing
// the running test.
class OwnFaultsShown {
 public:
  OwnFaultsShown();
  ~OwnFaultsShown();

 private:
  bool previous_;
};

// While it lives, an error box goes to the screen as the program shows it, recorded by
// nothing: a test that shows one must close it itself.
class ErrorBoxesOnScreen {
 public:
  ErrorBoxesOnScreen();
  ~ErrorBoxesOnScreen();

 private:
  std::vector<std::string>* previousRecorder_;
  std::function<void(const std::string&)> previousUnexpected_;
};

// While it lives, Random draws from the given generator (null: the program's own).
class RandomScope {
 public:
  explicit RandomScope(std::unique_ptr<RandomSource> source);
  explicit RandomScope(std::uint32_t seed);
  explicit RandomScope(std::vector<int> scripted);
  ~RandomScope();

 private:
  std::unique_ptr<RandomSource> previous_;
};

// While it lives, Now() gives the set moment; Set and Advance move it.
class ClockScope {
 public:
  explicit ClockScope(TDateTime moment);
  ~ClockScope();
  void Set(TDateTime moment);
  void AdvanceSeconds(int seconds);

 private:
  std::shared_ptr<TDateTime> moment_;
  std::function<TDateTime()> previous_;  // the clock to put back: an outer scope's one
};

// While it lives, the timers' steady clock stands at the given milliseconds until advanced.
class SteadyClockScope {
 public:
  explicit SteadyClockScope(long long milliseconds = 0);
  ~SteadyClockScope();
  void AdvanceMilliseconds(long long milliseconds) { *now_ += milliseconds; }

 private:
  std::shared_ptr<long long> now_;
  std::function<long long()> previous_;
};

// Shows the window in its real modal loop, on the screen the toolkit gives, runs `visit`
// there once the window is shown, as a pupil finds it, and closes the window (also when
// `visit` did not).
void VisitOnScreen(TForm& form, const std::function<void()>& visit);

// A fresh temporary working folder, removed with the scope. With layAssets the whole
// asset tree is laid out in it first.
class FixtureFolder {
 public:
  explicit FixtureFolder(bool layAssets = false);
  ~FixtureFolder();
  const std::string& Path() const { return path_; }
  std::string File(const std::string& relative) const;  // absolute path of a file in it
  std::string Read(const std::string& relative) const;  // raw bytes, "" if absent
  void Write(const std::string& relative, const std::string& bytes) const;
  bool Exists(const std::string& relative) const;
  void MakeFolder(const std::string& relative) const;
  void Remove(const std::string& relative) const;  // a file or a whole folder

 private:
  static void LayOutTree(const std::string& path);
  std::string path_;
  std::string previous_;
};

// A window created as start-up creates it, in its own working folder: the clock set to
// the moment, the draws from the seed (for the whole life of the fixture), the given
// empty logs written first and every error box recorded.
struct WindowSetup {
  std::uint32_t Seed = 1;
  TDateTime Moment = kMorning;
  bool LayAssets = false;              // the whole laid-out asset tree
  std::vector<std::string> Logs = {};  // e.g. "stat.txt", "NDD/stat.txt"
  // Lays out only the pictures the window reads (LayPaperPictures), instead of the tree.
  std::function<void(const std::string& dir)> Lay = nullptr;
  std::vector<std::string> Missing = {};  // removed after laying out: what the test does without
};

template <class Window>
struct WindowFixture {
  explicit WindowFixture(WindowSetup setup = {})
      : folder(setup.LayAssets), clock(setup.Moment), random(setup.Seed) {
    if (setup.Lay) setup.Lay(folder.Path());
    for (const std::string& file : setup.Missing) folder.Remove(file);
    for (const std::string& log : setup.Logs) folder.Write(log, "");
    Dispatch([this] { window.FormCreate(); });
  }
  FixtureFolder folder;
  ClockScope clock;
  RandomScope random;
  ErrorBoxRecorder boxes;
  Window window;
};

// A window built and created as start-up does it, with its error boxes recorded.
template <class Window>
struct CreatedWindow {
  ErrorBoxRecorder boxes;
  Window window;
  CreatedWindow() {
    Dispatch([this] { window.FormCreate(); });
  }
};

// Acting as a pupil would: each refuses (ADD_FAILURE-style std::logic_error) a control
// that is hidden or disabled, then runs the event the way a real click or key does.
void Press(TButton& button);
void Click(TCheckBox& box);
void Type(TEdit& edit, const std::string& text);  // replaces the text
void Choose(TComboBox& list, int index);
void PressKey(TControl& control, int key);

// 14 December 2026 at the given time of day.
TDateTime TestMoment(int hour, int minute, int second);

// The bytes of a one-pixel Windows bitmap, for fixture pictures.
std::string FixtureBitmap();

// Fixture pictures of a lesson folder: each series' ten steps ("01(9).bmp" .. "01.bmp")
// and the grades "ocenka0.bmp" .. "ocenka10.bmp".
void WriteLessonPictures(const FixtureFolder& folder, const std::string& dir,
                         const std::vector<std::string>& series);

// The names of a window's visible buttons, in table order ("Button1", ...).
std::vector<std::string> VisibleButtons(TForm& window);
// How many controls of a kind, numbered first..last, are marked red.
int RedCount(TForm& window, ControlKind kind, int first, int last);

// The layout dump's file, for tests: lines of "zzkf.txt" in the working folder.
std::vector<std::string> ReadLines(const std::string& absolutePath);

// Runs `body` in a forked child and gives what it returned (or "child: " and what it threw);
// a child that could not be made or did not end normally gives a text starting "child: ".
// What the child changes of its process (its user, its limits) never reaches this one.
std::string InChildProcess(const std::function<std::string()>& body);

// Runs body as an unprivileged user (nobody) in a child process when the tests run as
// root, so that permissions are really enforced; as any other user it runs body here.
// Returns what body returned, or the child's failure ("child: ...").
std::string AsUnprivilegedUser(const std::function<std::string()>& body);

// While it lives, no file of this process grows past the given size in bytes: a write that
// would is cut short where the limit falls, and the next one fails, as on a disk that has
// just filled up (the error is EFBIG rather than ENOSPC).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  long long previousLimit_;
  void (*previousSignal_)(int);
};
