#pragma once

namespace letrano::notepad {

// The synthetic key presses that the keyboard sends to the focused control; they
// are handled after the event that sent them.
enum class KeyPress { End, Home };

} // namespace letrano::notepad
