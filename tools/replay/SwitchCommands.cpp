// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/ReplayRunner.h"

#include "tools/replay/SwitchFields.h"

#include <array>
#include <utility>

// The commands that work the switch: the left button's click and its halves, the
// double-click, the right button, the keys and the switch settings.
namespace letrano::replay {

namespace {

constexpr std::array<std::pair<std::string_view, scan::SwitchKey>, 2> kKeys = {{
    {"space", scan::SwitchKey::Space},
    {"enter", scan::SwitchKey::Enter},
}};

// What a key left to the focused control does there: only the notepad types it.
std::string_view typedBy(scan::SwitchKey key) {
    return key == scan::SwitchKey::Space ? " " : "\r\n";
}

} // namespace

void ReplayRunner::click(Args args) {
    if (args.size() == 1 && isWord(args[0], "right")) {
        dispatcher().dispatch([this] {
            form().stepSwitchDown();
            form().stepSwitchUp();
        });
        return;
    }
    if (args.size() > 1 || (args.size() == 1 && !isWord(args[0], "rest")))
        throw ScriptError("usage: click [rest|right]");
    // The window's bare surface and the rest zone both route their click to the
    // switch press.
    dispatcher().dispatch([this] {
        form().selectSwitchDown();
        form().selectSwitchUp();
    });
}

void ReplayRunner::dblclick(Args args) {
    if (args.size() > 1 || (args.size() == 1 && !isWord(args[0], "toolbar")))
        throw ScriptError("usage: dblclick [toolbar]");
    // The toolbar has no click of its own: only the gesture runs there.
    if (args.empty()) {
        dispatcher().dispatch([this] {
            form().selectSwitchDown();
            form().selectSwitchUp();
        });
    }
    dispatcher().dispatch([this] {
        form().doubleClickDown();
        form().selectSwitchUp();
    });
}

void ReplayRunner::mousedown(Args args) {
    expectCount(args, 0, "mousedown");
    event(&form::MainForm::selectSwitchDown);
}

void ReplayRunner::mouseup(Args args) {
    expectCount(args, 0, "mouseup");
    event(&form::MainForm::selectSwitchUp);
}

void ReplayRunner::key(Args args) {
    expectCount(args, 1, "key space|enter");
    for (const auto& [name, pressed] : kKeys) {
        if (!isWord(args[0], name))
            continue;
        // A copy: Clang 14 cannot capture a structured binding.
        const scan::SwitchKey key = pressed;
        dispatcher().dispatch([this, key] {
            const bool down = form().switchKeyDown(key);
            const bool up = form().switchKeyUp(key);
            if (!down && !up && form().focus() == form::Focus::Memo1)
                form().notepad().typeText(typedBy(key));
        });
        return;
    }
    throw ScriptError("usage: key space|enter");
}

void ReplayRunner::switchSetting(Args args) {
    expectCount(args, 2, "switch NAME VALUE");
    for (const SwitchField& field : kSwitchFields) {
        if (!isWord(args[0], field.name))
            continue;
        scan::SwitchSettings settings = form().switchSettings();
        if (const auto* flag = std::get_if<bool scan::SwitchSettings::*>(&field.member)) {
            if (!isWord(args[1], "on") && !isWord(args[1], "off"))
                throw ScriptError("usage: switch " + std::string(field.name) + " on|off");
            settings.**flag = isWord(args[1], "on");
        } else {
            settings.*std::get<int scan::SwitchSettings::*>(field.member) =
                static_cast<int>(integer(args[1], 0, field.highest));
        }
        dispatcher().dispatch([this, &settings] { form().setSwitchSettings(settings); });
        return;
    }
    throw ScriptError("unknown switch setting: " + args[0].text);
}

} // namespace letrano::replay
