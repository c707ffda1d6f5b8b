#pragma once

#include <string>

namespace letrano {

// The text of the error box: the failure's message, with a full stop added when its
// last character has a code above that of ".".
std::string errorBoxText(const std::string& message);

} // namespace letrano
