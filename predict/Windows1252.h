#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace letrano::predict {

// The notepad's bytes are Windows-1252; the lexicon and the user's word file are UTF-8.

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text is not well-formed
// UTF-8 or holds a character Windows-1252 has no byte for.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

// The UTF-8 text of Windows-1252 bytes; the five bytes the code page leaves undefined
// become the C1 controls of the same value.
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace letrano::predict
