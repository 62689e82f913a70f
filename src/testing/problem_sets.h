// Test support for the problem-set windows: the window in its working folder, the pupil
// who answers it, and the page and the draws as the sets' own tests read them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/draws.h"
#include "common/fraction_slots.h"
#include "common/problem_set.h"
#include "testing/oracles.h"
#include "testing/testing.h"

class TForm24;
class TForm25;
class TForm26;
class TForm27;
class TForm28;
class TForm29;
class TForm30;

// One-pixel bitmaps under every name a problem set loads (its progress series, reward
// frames and grades) and the two fraction bars of "kr", so a window test runs without
// laying out the whole tree.
void WriteStandInPictures(const FixtureFolder& folder, const ProblemSetSpec& spec);
// "z1/stat.txt": the set's log in the fixture folder.
std::string LogFile(const ProblemSetSpec& spec);

// A set window created as start-up creates it, in its own working folder with the set's
// empty log: on the whole laid-out tree, or with stand-ins for the pictures it loads.
template <class Window>
struct ProblemSetRun : WindowFixture<Window> {
  explicit ProblemSetRun(std::uint32_t seed, bool layAssets = false)
      : WindowFixture<Window>(WindowSetup{.Seed = seed, .LayAssets = layAssets}) {
    const ProblemSetSpec& spec = this->window.Set().Spec();
    if (!layAssets) WriteStandInPictures(this->folder, spec);
    this->folder.Write(LogFile(spec), "");
  }
  // The log as text.
  std::string Log() const {
    return Cp1251ToUtf8(this->folder.Read(LogFile(this->window.Set().Spec())));
  }
};

// Each set's pupil, written beside that set's own tests: answers the problem on show
// rightly, worked out from what the page shows alone.
void AnswerRightly(TForm24& window);
void AnswerRightly(TForm25& window);
void AnswerRightly(TForm26& window);
void AnswerRightly(TForm27& window);
void AnswerRightly(TForm28& window);
void AnswerRightly(TForm29& window);
void AnswerRightly(TForm30& window);

// The five problems of a run: each posed, shown to `posed` (which answers it, or not), then
// checked and shown to `checked`. `problem` counts from 1.
template <class Window>
void RunFiveProblems(Window& window, const std::function<void(int problem)>& posed,
                     const std::function<void(int problem)>& checked = nullptr) {
  for (int problem = 1; problem <= 5; ++problem) {
    Press(window.Button(2));
    posed(problem);
    Press(window.Button(3));
    if (checked) checked(problem);
  }
}
// A run answered rightly but for the problems listed, which are checked unanswered.
template <class Window>
void RunFiveProblems(Window& window, const std::vector<int>& unanswered = {}) {
  RunFiveProblems(window, [&](int problem) {
    if (std::find(unanswered.begin(), unanswered.end(), problem) == unanswered.end())
      AnswerRightly(window);
  });
}

// The first seed whose run begins with problems of the given kinds, in order (each one
// checked unanswered before the next is posed).
template <class Window>
std::uint32_t SeedPosing(const std::vector<int>& kinds) {
  for (std::uint32_t seed = 1;; ++seed) {
    ProblemSetRun<Window> probe(seed);
    bool found = true;
    for (std::size_t k = 0; found && k < kinds.size(); ++k) {
      if (k > 0) Press(probe.window.Button(3));
      Press(probe.window.Button(2));
      found = probe.window.Set().CurrentKind() == kinds[k];
    }
    if (found) return seed;
  }
}

// What a pupil reads of a set's problem: its kind, its lines and the fractions standing
// over them, by slot name.
struct ShownPage {
  int Kind = 0;
  std::vector<std::string> Lines;
  std::map<char, Q> Slots;
};
// The page of a problem as its generator made it.
template <class Problem>
ShownPage PageOf(const Problem& problem) {
  ShownPage page{.Kind = problem.Kind, .Lines = {}, .Slots = {}};
  for (const std::string& line : problem.Lines) page.Lines.push_back(line);
  for (const auto& [slot, fraction] : problem.Slots) page.Slots[slot] = Q(fraction.N, fraction.D);
  return page;
}
// The page as the window shows it: `lines` lines from Label2 on, and the slots whose
// numerator is written.
ShownPage PageOf(ProblemSetWindow& window, int lines, const std::vector<FractionSlot>& slots);

// A generator's problem, drawn with a fresh prime table and used flags.
template <class Problem>
Problem Generate(Problem (*generator)(const PrimeTable&, PrimeUsed&)) {
  const PrimeTable primes(15);
  PrimeUsed used;
  return generator(primes, used);
}
// The same from scripted draws, every one of which it must use.
template <class Problem>
Problem Replay(Problem (*generator)(const PrimeTable&, PrimeUsed&), std::vector<int> draws) {
  auto source = std::make_unique<ScriptedRandom>(std::move(draws));
  const ScriptedRandom& script = *source;
  RandomScope random(std::move(source));
  Problem problem = Generate(generator);
  EXPECT_EQ(script.Left(), 0u) << "draws left over";
  return problem;
}

// A whole value as a pupil types it; a value that is no whole number fails the test.
std::string WholeText(Q value);
// A value of whole thousandths as a pupil must type it: a decimal comma, no trailing zero
// and no comma without decimals (0,97; 1,5; 2).
std::string ThousandthsText(Q value);
