/*
 * Runs the text file calls against real files and compares the bytes left on disk, the lines read
 * back and the message of the error thrown. A typical test prepares a folder, assigns a name,
 * opens with Rewrite, Append or Reset, transfers, closes and then looks at the file from outside.
 * PlatformError turns a thrown error into its text, so one TextFile can be taken through several
 * failures in a row. Refusals come from real conditions such as permissions, a pipe or a file size
 * limit, and that limit is confined to a block or a child process.
 */
#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/rtl.h"
#include "testing/testing.h"

namespace {

// The message of the EPlatformError that action throws, or "" when it throws none.
template <typename Action>
std::string PlatformError(Action action) {
  try {
    action();
  } catch (const EPlatformError& error) {
    return error.what();
  }
  return "";
}

TEST(TextFile, RewriteWritesCp1251WithCrLf) {
  FixtureFolder folder;
  folder.MakeFolder("n8");
  TextFile file;
  AssignFile(file, "N8\\stat.txt");
  Rewrite(file);
  // The third letter of the first word is a Latin p among Cyrillic letters, and it must stay so:
  // the expected bytes hold a plain p between \xE0 and \xB3.
  Writeln(file, "Ваpіант № 1");
  // Write collects "ab" and then \xBF in Pending, and the bare Writeln ends that one line. The
  // next Writeln adds an empty line of its own.
  Write(file, "ab");
  Write(file, "ї");
  Writeln(file);
  Writeln(file, "");
  Writeln(file, "кінець");
  CloseFile(file);
  EXPECT_EQ(folder.Read("n8/stat.txt"),
            "\xC2\xE0p\xB3\xE0\xED\xF2 \xB9 1\r\nab\xBF\r\n\r\n\xEA\xB3\xED\xE5\xF6\xFC\r\n");
}

TEST(TextFile, RewriteTruncates) {
  FixtureFolder folder;
  folder.Write("otlz6.txt", "a long old content\r\nsecond line\r\n");
  TextFile file;
  AssignFile(file, "OTLZ6.TXT");
  Rewrite(file);
  Writeln(file, "new");
  CloseFile(file);
  EXPECT_EQ(folder.Read("otlz6.txt"), "new\r\n");
  EXPECT_FALSE(folder.Exists("OTLZ6.TXT"));  // the existing file in its own letter case

  // Closing keeps the assigned name, so the file can be opened again without AssignFile, and
  // opening alone empties it.
  Rewrite(file);
  CloseFile(file);
  EXPECT_EQ(folder.Read("otlz6.txt"), "");
}

TEST(TextFile, RewriteCreatesAMissingFile) {
  FixtureFolder folder;
  TextFile file;
  AssignFile(file, "zzkf.txt");
  Rewrite(file);
  Writeln(file, "x");
  CloseFile(file);
  EXPECT_EQ(folder.Read("zzkf.txt"), "x\r\n");
}

TEST(TextFile, AppendAddsAtTheEnd) {
  FixtureFolder folder;
  folder.MakeFolder("Deli");
  folder.Write("Deli/stat.txt", "first\r\n");
  TextFile file;
  AssignFile(file, "deli\\STAT.txt");
  Append(file);
  Writeln(file, "дата 14.12.2026");
  CloseFile(file);
  EXPECT_EQ(folder.Read("Deli/stat.txt"), "first\r\n\xE4\xE0\xF2\xE0 14.12.2026\r\n");
}

TEST(TextFile, AppendToAMissingFileFailsAndCreatesNothing) {
  FixtureFolder folder;
  folder.MakeFolder("OZ");
  TextFile file;
  AssignFile(file, "OZ\\stat.txt");
  // The folder OZ exists, which is what makes this "File not found" and not "Invalid filename".
  // The failed open leaves the file closed, so the same variable can be assigned again.
  EXPECT_EQ(PlatformError([&] { Append(file); }), "File not found");
  EXPECT_FALSE(folder.Exists("OZ/stat.txt"));
  AssignFile(file, "stat.txt");
  EXPECT_EQ(PlatformError([&] { Append(file); }), "File not found");
  EXPECT_FALSE(folder.Exists("stat.txt"));
}

TEST(TextFile, MissingFolderIsAnInvalidFilename) {
  FixtureFolder folder;
  TextFile file;
  AssignFile(file, "zcircle\\stat.txt");
  EXPECT_EQ(PlatformError([&] { Append(file); }), "Invalid filename");
  EXPECT_EQ(PlatformError([&] { Rewrite(file); }), "Invalid filename");
  EXPECT_EQ(PlatformError([&] { Reset(file); }), "Invalid filename");
  EXPECT_FALSE(folder.Exists("zcircle"));
  AssignFile(file, "a\\b\\c.txt");
  EXPECT_EQ(PlatformError([&] { Rewrite(file); }), "Invalid filename");
}

TEST(TextFile, AFileWhereAFolderIsExpectedIsAnInvalidFilename) {
  // The path cannot be followed past the file, which is a bad name, not a missing file.
  FixtureFolder folder;
  folder.Write("n5", "not a folder");
  TextFile file;
  AssignFile(file, "n5\\t1.txt");
  // The first stat fails here, so the check for a plain file is passed over and open reports
  // ENOTDIR. The parent n5 exists but is no folder, which selects the message.
  EXPECT_EQ(PlatformError([&] { Reset(file); }), "Invalid filename");
  EXPECT_EQ(PlatformError([&] { Rewrite(file); }), "Invalid filename");
  EXPECT_EQ(PlatformError([&] { Append(file); }), "Invalid filename");
}

TEST(TextFile, AFolderWhereAFileIsExpectedIsAccessDenied) {
  FixtureFolder folder;
  folder.MakeFolder("vch/stat.txt");
  TextFile file;
  AssignFile(file, "vch\\stat.txt");
  // The type is checked before the open, so the three modes answer alike; a read-only open of a
  // folder would otherwise succeed on Linux and fail at the first read.
  EXPECT_EQ(PlatformError([&] { Append(file); }), "File access denied");
  EXPECT_EQ(PlatformError([&] { Rewrite(file); }), "File access denied");
  EXPECT_EQ(PlatformError([&] { Reset(file); }), "File access denied");
}

TEST(TextFile, NoPermissionIsAccessDenied) {
  FixtureFolder folder;
  folder.Write("locked.txt", "x\r\n");
  chmod((folder.Path() + "/locked.txt").c_str(), 0);
  folder.MakeFolder("readonly");
  chmod((folder.Path() + "/readonly").c_str(), 0555);
  // The folder must be reachable by the user the body runs as.
  chmod(folder.Path().c_str(), 0755);
  // Permission bits do not hold back the superuser, so the calls run as another user and their
  // messages are joined for one comparison outside.
  const std::string seen = AsUnprivilegedUser([] {
    TextFile file;
    std::string messages;
    AssignFile(file, "locked.txt");
    messages += PlatformError([&] { Append(file); }) + "|";
    messages += PlatformError([&] { Reset(file); }) + "|";
    messages += PlatformError([&] { Rewrite(file); }) + "|";
    AssignFile(file, "readonly\\new.txt");
    messages += PlatformError([&] { Rewrite(file); });
    return messages;
  });
  EXPECT_EQ(seen, "File access denied|File access denied|File access denied|File access denied");
  EXPECT_FALSE(folder.Exists("readonly/new.txt"));
}

TEST(TextFile, EveryErrnoHasThePlatformsMessage) {
  // The numbers in the texts are Linux errno values. Error 0 stays 0 for an open but is reported
  // as EIO, 5, for a transfer, and ENOTDIR with an existing folder falls through to the plain
  // number.
  const struct {
    int error;
    bool folderExists;
    const char *open, *transfer;
  } cases[] = {
      {ENOENT, true, "File not found", "I/O error 2"},
      {ENOENT, false, "Invalid filename", "I/O error 2"},
      {ENOTDIR, false, "Invalid filename", "I/O error 20"},
      {ENOTDIR, true, "I/O error 20", "I/O error 20"},
      {EACCES, true, "File access denied", "File access denied"},
      {EPERM, true, "File access denied", "File access denied"},
      {EROFS, true, "File access denied", "File access denied"},
      {EISDIR, true, "File access denied", "File access denied"},
      {ENOSPC, true, "Disk full", "Disk full"},
      {EDQUOT, true, "I/O error 122", "Disk full"},
      {EFBIG, true, "I/O error 27", "Disk full"},
      {ENXIO, true, "File access denied", "I/O error 6"},
      {EIO, true, "I/O error 5", "I/O error 5"},
      {0, true, "I/O error 0", "I/O error 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenFailureMessage(c.error, c.folderExists), c.open) << c.error;
    EXPECT_EQ(TransferFailureMessage(c.error), c.transfer) << c.error;
  }
}

TEST(TextFile, AFullDiskKeepsNoPartOfALine) {
  // The disk has room for 20 more bytes: a longer line is not written at all, and the next
  // line, once there is room, starts on a line of its own.
  const std::string earlierLine = "дата 15.12.2026 помилок 2";
  const std::string earlier = earlierLine + "\r\n";
  const std::string line = "дата 16.12.2026 час 10:15:00 помилок 0";
  for (bool appending : {true, false}) {
    SCOPED_TRACE(appending ? "Append" : "Rewrite");
    FixtureFolder folder;
    folder.MakeFolder("vch");
    folder.Write("vch/stat.txt", Utf8ToCp1251(earlier));
    TextFile file;
    AssignFile(file, "vch\\stat.txt");
    if (appending) {
      Append(file);
    } else {
      Rewrite(file);
      Writeln(file, earlierLine);
    }
    {
      // The earlier line is 27 bytes in Windows-1251, so the limit is 47, and the new line needs
      // 40. The first write takes 20 of them, the next fails with EFBIG, and the file is cut back
      // to 27.
      FileSizeLimit diskFull(static_cast<long long>(Utf8ToCp1251(earlier).size()) + 20);
      for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(PlatformError([&] { Writeln(file, line); }), "Disk full") << attempt;
        EXPECT_EQ(Cp1251ToUtf8(folder.Read("vch/stat.txt")), earlier) << attempt;
      }
    }
    Writeln(file, "далі");
    CloseFile(file);
    EXPECT_EQ(Cp1251ToUtf8(folder.Read("vch/stat.txt")), earlier + "далі\r\n");
  }
}

TEST(TextFile, AFullDiskAtCloseKeepsNoPartOfWhatWasWritten) {
  FixtureFolder folder;
  TextFile file;
  AssignFile(file, "trace.txt");
  Rewrite(file);
  Writeln(file, "kept");
  Write(file, "not yet ");
  Write(file, "a line");
  {
    // The file holds 6 bytes and 14 are pending, so the limit of 10 admits 4, which are then cut
    // off again.
    FileSizeLimit diskFull(10);
    EXPECT_EQ(PlatformError([&] { CloseFile(file); }), "Disk full");
  }
  EXPECT_EQ(file.Descriptor, -1);  // closed all the same
  EXPECT_EQ(folder.Read("trace.txt"), "kept\r\n");
}

TEST(TextFile, InTheProgramAWritePastAFileSizeLimitIsAFullDiskAndTheProgramGoesOn) {
  // A log 20 bytes short of a limit of 4 KiB, and a result line longer than that. The
  // program is started in a child process as it finds itself when a pupil starts it, with
  // the system's own response to a file growing past its limit: ending the process.
  FixtureFolder folder;
  std::string earlier;
  // Each line is 39 bytes in Windows-1251: 104 of them make 4056, and the last line of 20 brings
  // the log to 4076.
  for (int run = 0; run < 104; ++run) earlier += "дата 14.12.2026 час 9:05:07 помилок 0\r\n";
  earlier = Utf8ToCp1251(earlier + "помилок 0 рівень 1\r\n");
  ASSERT_EQ(earlier.size(), 4076u);
  folder.Write("stat.txt", earlier);
  const std::string report = InChildProcess([] {
    // The default action is restored before TApplication is built, so a setting inherited from the
    // test process cannot be what keeps the child alive.
    std::signal(SIGXFSZ, SIG_DFL);
    int argc = 1;
    char name[] = "ostrel";
    char* argv[] = {name, nullptr};
    TApplication program(argc, argv);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowering the soft limit needs no privilege, and it is the one the system enforces.
    limit.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("child: no limit");
    ErrorBoxRecorder boxes;
    // The error leaves the lambda at Writeln, so CloseFile is not reached and the destructor
    // closes the log. Pending was given up by the failed write, so nothing more is written.
    Dispatch([] {
      TextFile log;
      AssignFile(log, "stat.txt");
      Append(log);
      Writeln(log, "дата 14.12.2026 час 9:06:10 помилок 0");
      CloseFile(log);
    });
    std::string shown;
    for (const std::string& message : boxes.Messages()) shown += message + "|";
    return shown + "alive";
  });
  // Each message is followed by a bar, so this text means exactly one box, and "alive" means that
  // the process survived the write. The full stop is not part of the error's own text.
  EXPECT_EQ(report, "Disk full.|alive");
  const std::string log = folder.Read("stat.txt");
  EXPECT_TRUE(log == earlier) << log.size() << " bytes, ending " << Cp1251ToUtf8(log.substr(4056));
}

TEST(TextFile, WhatIsNoPlainFileIsAccessDenied) {
  // None of them is opened and waited on: a pipe would hold the program until someone
  // wrote into it or read from it.
  FixtureFolder folder;
  folder.MakeFolder("n8");
  ASSERT_EQ(mkfifo(folder.File("n8/t1_v1.txt").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/full", folder.File("n8/stat.txt"));
  const int socketEnd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = folder.File("n8/t2_v1.txt");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(socketEnd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const char* name : {"n8\\t1_v1.txt", "n8\\stat.txt", "n8\\t2_v1.txt"}) {
    TextFile file;
    AssignFile(file, name);
    EXPECT_EQ(PlatformError([&] { Reset(file); }), "File access denied") << name;
    EXPECT_EQ(PlatformError([&] { Append(file); }), "File access denied") << name;
    EXPECT_EQ(PlatformError([&] { Rewrite(file); }), "File access denied") << name;
  }
  close(socketEnd);
}

TEST(TextFile, ResetReadsLinesBack) {
  FixtureFolder folder;
  folder.MakeFolder("n9");
  folder.Write("n9/1.txt", "\xB9 1\r\n\r\n\xB3\xBF\xBA\xB4\r\nlast");
  TextFile file;
  AssignFile(file, "N9/1.TXT");
  Reset(file);
  EXPECT_FALSE(Eof(file));
  EXPECT_EQ(Readln(file), "№ 1");
  // An empty line and a read past the end both give "", so Eof is what tells them apart.
  EXPECT_EQ(Readln(file), "");
  EXPECT_EQ(Readln(file), "іїєґ");
  EXPECT_FALSE(Eof(file));
  EXPECT_EQ(Readln(file), "last");  // a final line without a line end is still a line
  EXPECT_TRUE(Eof(file));
  EXPECT_EQ(Readln(file), "");  // past the end
  EXPECT_TRUE(Eof(file));
  CloseFile(file);
}

TEST(TextFile, ResetToleratesBareLineFeeds) {
  FixtureFolder folder;
  folder.Write("mixed.txt", "a\nb\r\nc\n");
  TextFile file;
  AssignFile(file, "mixed.txt");
  // The closing LF ends the third line and starts no fourth, so Eof is true after c.
  Reset(file);
  EXPECT_EQ(Readln(file), "a");
  EXPECT_EQ(Readln(file), "b");
  EXPECT_EQ(Readln(file), "c");
  EXPECT_TRUE(Eof(file));
  CloseFile(file);
}

TEST(TextFile, EmptyFileIsAtItsEnd) {
  FixtureFolder folder;
  folder.Write("empty.txt", "");
  TextFile file;
  AssignFile(file, "empty.txt");
  Reset(file);
  EXPECT_TRUE(Eof(file));
  EXPECT_EQ(Readln(file), "");
  CloseFile(file);
}

TEST(TextFile, ResetOfAMissingFileIsFileNotFound) {
  FixtureFolder folder;
  TextFile file;
  // The name may be assigned before its folder exists, since it is resolved when the file is
  // opened.
  AssignFile(file, "n8\\stat.txt");
  folder.MakeFolder("n8");
  EXPECT_EQ(PlatformError([&] { Reset(file); }), "File not found");
}

TEST(TextFile, WrittenTextReadsBack) {
  FixtureFolder folder;
  TextFile file;
  AssignFile(file, "round.txt");
  Rewrite(file);
  Writeln(file, "Ґанок і їжак є");
  // The character that has no Windows-1251 code takes three bytes in UTF-8 but becomes a single
  // "?".
  Writeln(file, "中 € №");
  CloseFile(file);
  Reset(file);
  EXPECT_EQ(Readln(file), "Ґанок і їжак є");
  EXPECT_EQ(Readln(file), "? € №");  // what Windows-1251 cannot hold is "?"
  EXPECT_TRUE(Eof(file));
  CloseFile(file);
}

TEST(TextFile, UsingAFileThatIsNotOpen) {
  FixtureFolder folder;
  TextFile file;
  AssignFile(file, "x.txt");
  EXPECT_EQ(PlatformError([&] { Writeln(file, "a"); }), "I/O error 103");
  EXPECT_EQ(PlatformError([&] { Write(file, "a"); }), "I/O error 103");
  EXPECT_EQ(PlatformError([&] { Readln(file); }), "I/O error 103");
  EXPECT_EQ(PlatformError([&] { Eof(file); }), "I/O error 103");
  EXPECT_EQ(PlatformError([&] { CloseFile(file); }), "I/O error 103");
  Rewrite(file);
  CloseFile(file);
  EXPECT_EQ(PlatformError([&] { CloseFile(file); }), "I/O error 103");
}

TEST(TextFile, UsingAFileTheWrongWay) {
  FixtureFolder folder;
  TextFile file;
  AssignFile(file, "x.txt");
  Rewrite(file);
  // A refused call leaves the opening intact, so the CloseFile below still succeeds.
  EXPECT_EQ(PlatformError([&] { Readln(file); }), "I/O error 104");
  EXPECT_EQ(PlatformError([&] { Eof(file); }), "I/O error 104");
  CloseFile(file);
  Reset(file);
  EXPECT_EQ(PlatformError([&] { Writeln(file, "a"); }), "I/O error 105");
  CloseFile(file);
}

TEST(TextFile, ReopeningAndDestroyingAnOpenFileIsQuiet) {
  FixtureFolder folder;
  {
    TextFile file;
    AssignFile(file, "a.txt");
    Rewrite(file);
    // Without a line end the text stays in Pending, so it first reaches the disk when the next
    // Rewrite closes this opening.
    Write(file, "pending");
    Rewrite(file);  // closes the first opening (its text is written) and empties the file
    Writeln(file, "second");
  }  // the destructor closes it
  EXPECT_EQ(folder.Read("a.txt"), "second\r\n");
}

}  // namespace
