/*
 * Checks path lookup against real files in a fixture folder, and the Windows-1251 conversion on
 * strings in memory. The working folder is one value for the whole process: a FixtureFolder takes
 * it over while it lives and gives it back when it goes, so relative paths in a test resolve
 * inside its own fixture. Several lookups expect names that differ only in letter case to be
 * distinct on disk, so they need a case-sensitive file system.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/rtl.h"
#include "testing/testing.h"

namespace {

TEST(WorkingFolder, DefaultIsAbsoluteAndSettable) {
  const std::string before = WorkingFolder();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before[0], '/');
  {
    // The inner block ends the fixture's life before the last check, which shows that the earlier
    // folder comes back even after SetWorkingFolder was called in between.
    FixtureFolder folder;
    EXPECT_EQ(WorkingFolder(), folder.Path());
    SetWorkingFolder(folder.Path() + "/");
    EXPECT_EQ(WorkingFolder(), folder.Path());  // the trailing separator is dropped
  }
  EXPECT_EQ(WorkingFolder(), before);
}

TEST(ResolveAssetPath, BothSeparatorsAndAnyLetterCaseReachOneFile) {
  FixtureFolder folder;
  folder.MakeFolder("Deli");
  folder.Write("Deli/01.bmp", "x");
  const std::string expected = folder.Path() + "/Deli/01.bmp";
  EXPECT_EQ(ResolveAssetPath("Deli\\01.bmp"), expected);
  EXPECT_EQ(ResolveAssetPath("deli/01.BMP"), expected);
  EXPECT_EQ(ResolveAssetPath("DELI\\01.Bmp"), expected);
  EXPECT_EQ(ResolveAssetPath("Deli/01.bmp"), expected);
  // Empty and "." components have to be gone before the parts are joined, or they would show up in
  // the result.
  EXPECT_EQ(ResolveAssetPath("./deli//01.bmp"), expected);
  EXPECT_EQ(ResolveAssetPath(".\\Deli\\\\.\\01.bmp"), expected);
}

TEST(ResolveAssetPath, MissingTailIsKeptAsSpelled) {
  FixtureFolder folder;
  folder.MakeFolder("kr");
  // "KR" has no exact match and is taken from disk as "kr"; "Missing" is not found, so it and
  // "T1.BMP" are appended unchanged.
  EXPECT_EQ(ResolveAssetPath("KR\\Missing\\T1.BMP"), folder.Path() + "/kr/Missing/T1.BMP");
  EXPECT_EQ(ResolveAssetPath("kr/t5.bmp"), folder.Path() + "/kr/t5.bmp");
  EXPECT_EQ(ResolveAssetPath("Nowhere\\stat.txt"), folder.Path() + "/Nowhere/stat.txt");
  // Once a component is missing, later ones are not looked up even if such names exist.
  folder.MakeFolder("kr/sub");
  EXPECT_EQ(ResolveAssetPath("Gone/kr/SUB"), folder.Path() + "/Gone/kr/SUB");
}

TEST(ResolveAssetPath, ExactNameWinsOverOtherCases) {
  FixtureFolder folder;
  folder.MakeFolder("dd");
  folder.MakeFolder("DD");
  folder.Write("dd/stat.txt", "x");
  folder.Write("DD/stat.txt", "x");
  EXPECT_EQ(ResolveAssetPath("DD\\stat.txt"), folder.Path() + "/DD/stat.txt");
  EXPECT_EQ(ResolveAssetPath("dd\\stat.txt"), folder.Path() + "/dd/stat.txt");
  // No exact name: the first match in byte order ("DD" < "dd").
  EXPECT_EQ(ResolveAssetPath("Dd\\stat.txt"), folder.Path() + "/DD/stat.txt");
}

TEST(ResolveAssetPath, OnlyAsciiLettersIgnoreCase) {
  FixtureFolder folder;
  folder.Write("Ліс.txt", "x");
  // One differing Cyrillic letter makes the whole name a miss, so even the extension keeps its
  // spelling.
  EXPECT_EQ(ResolveAssetPath("ліс.TXT"), folder.Path() + "/ліс.TXT");  // Cyrillic case differs
  EXPECT_EQ(ResolveAssetPath("Ліс.TXT"), folder.Path() + "/Ліс.txt");
}

TEST(ResolveAssetPath, EmptyAndAbsolute) {
  FixtureFolder folder;
  // With no components the loop adds nothing and the working folder itself comes back.
  EXPECT_EQ(ResolveAssetPath(""), folder.Path());
  EXPECT_EQ(ResolveAssetPath("stat.txt"), folder.Path() + "/stat.txt");
  folder.Write("A.txt", "x");
  // A leading "/" starts the walk at the root instead of the working folder; only the last
  // component needs the search by letter case.
  EXPECT_EQ(ResolveAssetPath(folder.Path() + "/a.TXT"), folder.Path() + "/A.txt");
}

// ---- Windows-1251 ----------------------------------------------------------------------

TEST(Cp1251, UkrainianRoundTrip) {
  const std::string text = "Ґанок, їжак, єнот, ігри: № 5 — «Молодець!» ІЇЄҐ іїєґ ьЬ'";
  const std::string bytes = Utf8ToCp1251(text);
  EXPECT_EQ(Cp1251ToUtf8(bytes), text);
  EXPECT_EQ(bytes.size(), static_cast<std::size_t>(Length(text)));  // one byte a character
}

TEST(Cp1251, KnownBytes) {
  EXPECT_EQ(Utf8ToCp1251("і"), "\xB3");
  EXPECT_EQ(Utf8ToCp1251("І"), "\xB2");
  EXPECT_EQ(Utf8ToCp1251("ї"), "\xBF");
  EXPECT_EQ(Utf8ToCp1251("Ї"), "\xAF");
  EXPECT_EQ(Utf8ToCp1251("є"), "\xBA");
  EXPECT_EQ(Utf8ToCp1251("Є"), "\xAA");
  EXPECT_EQ(Utf8ToCp1251("ґ"), "\xB4");
  EXPECT_EQ(Utf8ToCp1251("Ґ"), "\xA5");
  EXPECT_EQ(Utf8ToCp1251("№"), "\xB9");
  EXPECT_EQ(Utf8ToCp1251("€"), "\x88");  // the euro sign is in Windows-1251
  EXPECT_EQ(Utf8ToCp1251("А"), "\xC0");
  EXPECT_EQ(Utf8ToCp1251("я"), "\xFF");
  EXPECT_EQ(Utf8ToCp1251("abc 123\r\n"), "abc 123\r\n");
  EXPECT_EQ(Utf8ToCp1251(""), "");
  EXPECT_EQ(Cp1251ToUtf8("\xB9 \xB3\xBF\xBA\xB4"), "№ іїєґ");
  EXPECT_EQ(Cp1251ToUtf8("\x88"), "€");
}

TEST(Cp1251, EveryDefinedByteRoundTrips) {
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == 0x98) continue;  // undefined in Windows-1251
    const std::string bytes(1, static_cast<char>(byte));
    const std::string text = Cp1251ToUtf8(bytes);
    EXPECT_EQ(Length(text), 1) << "byte " << byte;
    EXPECT_EQ(Utf8ToCp1251(text), bytes) << "byte " << byte;
  }
}

TEST(Cp1251, UnmappableBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1251("中"), "?");
  // Each of these characters takes three bytes in UTF-8, so the skip must cover a whole character;
  // skipping by single bytes would give six marks.
  EXPECT_EQ(Utf8ToCp1251("a中文b"), "a??b");
  EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80!"), "?!");  // an emoji
  EXPECT_EQ(Utf8ToCp1251("ї中ї"), "\xBF?\xBF");
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(Cp1251ToUtf8("a\x98"
                         "b"),
            "a?b");  // the one byte Windows-1251 leaves undefined
}

TEST(Cp1251, MalformedUtf8BecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1251("a\xFF"
                         "b"),
            "a?b");
  EXPECT_EQ(Utf8ToCp1251("\x80\x80"), "??");
  EXPECT_EQ(Utf8ToCp1251("x\xD0"), "x?");  // cut off at the end
  // Only the lead byte is skipped, so the valid "a" after it survives.
  EXPECT_EQ(Utf8ToCp1251("\xD0"
                         "a"),
            "?a");                            // lead byte without its continuation
  EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "??");  // an overlong form
  // The input is 100002 bytes, as the last letter takes two, and the output is 100001.
  const std::string longText(100000, 'a');
  EXPECT_EQ(Utf8ToCp1251(longText + "ї"), longText + "\xBF");
}

}  // namespace
