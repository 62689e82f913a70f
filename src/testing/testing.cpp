/*
 * Carries the tests' control over the program: scope objects swap a global seam for a test's own
 * and put the old one back at the end, and free functions act on controls through the dispatcher.
 * Each scope remembers what it replaced, so scopes of one kind nest but must end in reverse order.
 * Fixture folders also switch the process's working folder. The remaining helpers make small
 * fixture files, read windows back, and run code in a forked child when a change to the process
 * could not be undone.
 */
#include "testing/testing.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "asset_tree.h"
#include "platform/seams.h"

namespace {
// The innermost live recorder, or null; each recorder links to the one outside it.
ErrorBoxRecorder* currentRecorder = nullptr;

// The exception names the window's caption and the control, so a failed press can be traced
// without a debugger.
void RequireUsable(const TControl& control) {
  if (!control.Visible()) {
    throw std::logic_error(control.Owner().Caption() + "." + control.Name() + " is hidden");
  }
  if (!control.Enabled()) {
    throw std::logic_error(control.Owner().Caption() + "." + control.Name() + " is disabled");
  }
}
}  // namespace

ErrorBoxRecorder::ErrorBoxRecorder() : previous_(currentRecorder) {
  currentRecorder = this;
  // The seam points into this object, so the recorder must stay at one address while it lives.
  seams::ErrorBoxes = &messages_;
}

ErrorBoxRecorder::~ErrorBoxRecorder() {
  currentRecorder = previous_;
  // With no outer recorder the seam goes back to null.
  seams::ErrorBoxes = previous_ ? &previous_->messages_ : nullptr;
}

ModalDriver::ModalDriver(std::function<void(TForm&)> driver)
    : previous_(std::move(seams::ModalDriver)) {
  seams::ModalDriver = std::move(driver);
}

ModalDriver::~ModalDriver() { seams::ModalDriver = std::move(previous_); }

void VisitOnScreen(TForm& form, const std::function<void()>& visit) {
  // Capturing `visit` by reference works because ShowModal returns before this function does, and
  // the seam is cleared straight after.
  seams::ShownVisit = [&visit](TForm&) { visit(); };
  form.ShowModal();
  seams::ShownVisit = nullptr;
}

OwnFaultsShown::OwnFaultsShown() : previous_(std::exchange(seams::RethrowOwnFaults, false)) {}
OwnFaultsShown::~OwnFaultsShown() { seams::RethrowOwnFaults = previous_; }

// Both seams are emptied, since either one would keep the box off the screen.
ErrorBoxesOnScreen::ErrorBoxesOnScreen()
    : previousRecorder_(std::exchange(seams::ErrorBoxes, nullptr)),
      previousUnexpected_(std::exchange(seams::UnexpectedErrorBox, nullptr)) {}
ErrorBoxesOnScreen::~ErrorBoxesOnScreen() {
  seams::ErrorBoxes = previousRecorder_;
  seams::UnexpectedErrorBox = std::move(previousUnexpected_);
}

RandomScope::RandomScope(std::unique_ptr<RandomSource> source)
    : previous_(std::exchange(seams::RandomGenerator, std::move(source))) {}
RandomScope::RandomScope(std::uint32_t seed) : RandomScope(std::make_unique<SeededRandom>(seed)) {}
RandomScope::RandomScope(std::vector<int> scripted)
    : RandomScope(std::make_unique<ScriptedRandom>(std::move(scripted))) {}
RandomScope::~RandomScope() { seams::RandomGenerator = std::move(previous_); }

namespace {
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}
}  // namespace

// The moment is shared between this object and the installed clock, so Set and AdvanceSeconds
// change what the clock returns without installing it again.
ClockScope::ClockScope(TDateTime moment) : moment_(std::make_shared<TDateTime>(moment)) {
  auto shared = moment_;
  previous_ = std::exchange(seams::Clock, [shared] { return *shared; });
}
ClockScope::~ClockScope() { seams::Clock = std::move(previous_); }
void ClockScope::Set(TDateTime moment) { *moment_ = moment; }

void ClockScope::AdvanceSeconds(int seconds) {
  TDateTime& m = *moment_;
  // Counts seconds from the current day's midnight: 23:59:50 plus 15 gives 86405, which becomes
  // 00:00:05 on the next day. The long long factors keep the sum from overflowing an int.
  long long total = m.Hour * 3600LL + m.Minute * 60LL + m.Second + seconds;
  while (total >= 86400) {
    total -= 86400;
    // One day is carried per pass, so month lengths and leap years are checked at every step; 31
    // December goes to 1 January of the next year.
    if (++m.Day > DaysIn(m.Year, m.Month)) {
      m.Day = 1;
      if (++m.Month > 12) {
        m.Month = 1;
        ++m.Year;
      }
    }
  }
  while (total < 0) {
    total += 86400;
    if (--m.Day < 1) {
      if (--m.Month < 1) {
        m.Month = 12;
        --m.Year;
      }
      // The month has already been stepped back, so this takes the length of the month being
      // entered: back from 1 March 2028 is 29 February.
      m.Day = DaysIn(m.Year, m.Month);
    }
  }
  m.Hour = static_cast<int>(total / 3600);
  m.Minute = static_cast<int>(total / 60 % 60);
  m.Second = static_cast<int>(total % 60);
}

SteadyClockScope::SteadyClockScope(long long milliseconds)
    : now_(std::make_shared<long long>(milliseconds)), previous_(std::move(seams::SteadyClock)) {
  // The lambda holds its own share of the counter rather than a pointer to this object.
  auto now = now_;
  seams::SteadyClock = [now] { return *now; };
}
SteadyClockScope::~SteadyClockScope() { seams::SteadyClock = std::move(previous_); }

FixtureFolder::FixtureFolder(bool layAssets) : previous_(WorkingFolder()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-fixture-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a fixture folder");
  path_ = buffer.data();
  if (layAssets) LayOutTree(path_);
  // Switched last, so a failure above leaves the working folder as it was.
  SetWorkingFolder(path_);
}

void FixtureFolder::LayOutTree(const std::string& path) {
  // The build lays the tree out once beside the tests; copying it is much quicker than
  // drawing every picture again for each test. Run on its own, a test draws it.
#ifdef OSTREL_LAID_OUT_TREE
  const std::filesystem::path laidOut = OSTREL_LAID_OUT_TREE;
  std::error_code error;
  // The tree's own stat.txt stands as the sign that it was laid out.
  if (std::filesystem::exists(laidOut / "stat.txt", error)) {
    std::filesystem::copy(laidOut, path, std::filesystem::copy_options::recursive, error);
    // A failed copy falls through to drawing the tree into the same folder.
    if (!error) return;
  }
#endif
  LayOutAssetTree(path);
}

FixtureFolder::~FixtureFolder() {
  // The process leaves the folder before it is removed.
  SetWorkingFolder(previous_);
  std::error_code ignored;
  // A test may have taken the rights away to provoke a failure.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

void FixtureFolder::MakeFolder(const std::string& relative) const {
  std::filesystem::create_directories(File(relative));
}

std::string FixtureFolder::File(const std::string& relative) const {
  return path_ + "/" + relative;
}

std::string FixtureFolder::Read(const std::string& relative) const {
  std::ifstream in(File(relative), std::ios::binary);
  // A missing file and an empty one read alike; use Exists to tell them apart.
  if (!in) return "";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void FixtureFolder::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path file(File(relative));
  // Parent folders are made on the way, so a test can write "NDD/stat.txt" directly.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool FixtureFolder::Exists(const std::string& relative) const {
  return std::filesystem::exists(File(relative));
}

void FixtureFolder::Remove(const std::string& relative) const {
  std::filesystem::remove_all(File(relative));
}

void Press(TButton& button) {
  RequireUsable(button);
  // Running the handler through Dispatch sends what it throws the way the program's own events go.
  // A button without a handler does nothing.
  Dispatch([&button] {
    if (button.OnClick) button.OnClick();
  });
}

void Click(TCheckBox& box) {
  RequireUsable(box);
  // The box flips before OnClick runs, so the handler sees the new state.
  box.SetChecked(!box.Checked());
  Dispatch([&box] {
    if (box.OnClick) box.OnClick();
  });
}

void Type(TEdit& edit, const std::string& text) {
  RequireUsable(edit);
  // No handler is dispatched from here, unlike the other actions.
  edit.SetText(text);
}

void Choose(TComboBox& list, int index) {
  RequireUsable(list);
  list.SetItemIndex(index);
  Dispatch([&list] {
    if (list.OnClick) list.OnClick();
  });
}

void PressKey(TControl& control, int key) {
  RequireUsable(control);
  Dispatch([&control, key] {
    if (control.OnKeyDown) control.OnKeyDown(key);
  });
}

std::vector<std::string> ReadLines(const std::string& absolutePath) {
  std::ifstream in(absolutePath, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // The file is read as bytes, so the CR of a CR LF ending is still there and is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TDateTime TestMoment(int hour, int minute, int second) {
  return TDateTime{
      .Year = 2026, .Month = 12, .Day = 14, .Hour = hour, .Minute = minute, .Second = second};
}

std::string FixtureBitmap() {
  // 14-byte file header, 40-byte info header, one 24-bit pixel padded to four bytes.
  std::string bmp = std::string("BM") + std::string("\x3a\0\0\0", 4) + std::string(4, '\0') +
                    std::string("\x36\0\0\0", 4);
  // The sizes must agree with the layout: pixels start at 0x36, 54 bytes, after headers of 14 and
  // 40, and four pixel bytes make the file 0x3a, 58. Lengths are passed explicitly because the
  // literals contain null bytes.
  bmp += std::string("\x28\0\0\0", 4) + std::string("\x01\0\0\0", 4) +
         std::string("\x01\0\0\0", 4) + std::string("\x01\0\x18\0", 4) + std::string(4, '\0') +
         std::string("\x04\0\0\0", 4) + std::string(16, '\0');
  return bmp + std::string("\xff\xff\xff\0", 4);
}

void WriteLessonPictures(const FixtureFolder& folder, const std::string& dir,
                         const std::vector<std::string>& series) {
  for (const std::string& name : series) {
    for (int k = 1; k <= 9; ++k)
      folder.Write(dir + "/" + name + "(" + std::to_string(k) + ").bmp", FixtureBitmap());
    folder.Write(dir + "/" + name + ".bmp", FixtureBitmap());
  }
  for (int g = 0; g <= 10; ++g)
    folder.Write(dir + "/ocenka" + std::to_string(g) + ".bmp", FixtureBitmap());
}

std::vector<std::string> VisibleButtons(TForm& window) {
  std::vector<std::string> names;
  for (TControl* control : window.Controls()) {
    if (control->Kind() == ControlKind::Button && control->Visible()) {
      names.push_back(control->Name());
    }
  }
  return names;
}

int RedCount(TForm& window, ControlKind kind, int first, int last) {
  int red = 0;
  // Each comparison adds 0 or 1; the range includes both ends, and is empty when first exceeds
  // last.
  for (int n = first; n <= last; ++n) red += window.Control(kind, n).Color() == clRed;
  return red;
}

// The child sends its text back through a pipe, and the parent reads to the end before waiting for
// it.
std::string InChildProcess(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "child: no pipe";
  // Flushed before the fork, or the child would inherit buffered output that could then be printed
  // twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "child: no fork";
  if (child == 0) {
    close(pipeEnds[0]);
    std::string result;
    try {
      result = body();
    } catch (const std::exception& error) {
      result = std::string("child: ") + error.what();
    }
    const char* data = result.data();
    std::size_t left = result.size();
    // A pipe may take only part of the text at once, so the rest is sent in further rounds.
    while (left > 0) {
      const ssize_t wrote = write(pipeEnds[1], data, left);
      if (wrote <= 0) break;
      data += wrote;
      left -= static_cast<std::size_t>(wrote);
    }
    // _exit skips the exit handlers and static destructors the child inherited from the test run.
    _exit(0);
  }
  // The parent must drop its write end, or read would never report the end of the text.
  close(pipeEnds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  // Waiting before reading could hang, as a child with more text than the pipe holds blocks until
  // someone reads.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: ended abnormally";
  return result;
}

std::string AsUnprivilegedUser(const std::function<std::string()>& body) {
  if (geteuid() != 0) return body();
  // Giving up root cannot be taken back, so it happens in a child.
  return InChildProcess([&] {
    const uid_t nobody = 65534;
    // Groups go first and the user last, because changing groups needs the rights that setresuid
    // gives away.
    if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
        setresuid(nobody, nobody, nobody) != 0) {
      return std::string("child: cannot become nobody");
    }
    return body();
  });
}

FileSizeLimit::FileSizeLimit(long long bytes) {
  // Past the limit the kernel also sends SIGXFSZ, which would end the test run.
  previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  previousLimit_ = static_cast<long long>(limit.rlim_cur);
  // Only the soft limit is lowered; the hard limit stays, which lets the destructor raise it
  // again.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file sizes");
}

FileSizeLimit::~FileSizeLimit() {
  struct rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(previousLimit_);
  setrlimit(RLIMIT_FSIZE, &limit);
  // The signal's handler returns only after the old limit is back.
  std::signal(SIGXFSZ, previousSignal_);
}
