#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace letrano::notepad {

// The notepad's character set, Windows-1252, against Unicode.
char32_t cp1252ToUnicode(unsigned char byte);
// The byte of a character, or nothing when Windows-1252 cannot hold it.
std::optional<unsigned char> unicodeToCp1252(char32_t character);

std::string cp1252ToUtf8(std::string_view bytes);

} // namespace letrano::notepad
