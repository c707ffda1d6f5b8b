#pragma once

#include <string_view>

namespace letrano::form {

// The control of the main window that holds the keyboard focus.
enum class Focus { ComboBox1, Memo1 };

constexpr std::string_view focusName(Focus focus) {
    return focus == Focus::Memo1 ? "Memo1" : "ComboBox1";
}

} // namespace letrano::form
