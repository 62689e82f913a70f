// UTF-8 as the platform steps through a text: the run-time library counts its characters so,
// and the Windows-1251 conversion steps over a character it cannot convert so.
#pragma once

#include <cstddef>
#include <string>

// The length in bytes of the character that starts at text[at] (at < text.size()): a
// well-formed UTF-8 sequence counts as one character, and so does every byte that starts no
// such sequence.
inline std::size_t Utf8CharacterBytes(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (at + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
  }
  return length;
}
