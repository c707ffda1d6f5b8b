// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The captions of "Réglages du contacteur" as data, without Qt, so that the statistics
// name the switch's settings of a session as the dialog shows them.
namespace letrano::app {

struct SwitchSettingCaption {
    const char* name;    // as a session's record names it
    const char* caption; // a count's caption holds "N" where its value goes
    const char* unit;    // after a value, empty for a tick or a count
};

inline constexpr std::array<SwitchSettingCaption, 6> kSwitchSettingCaptions = {{
    {"clavier", "Contacteur clavier (Espace et Entrée)", ""},
    {"acceptation", "Temps d'acceptation", " ms"},
    {"antirebond", "Anti-rebond", " ms"},
    {"attente", "Attente sur le premier élément", " ms"},
    {"pasapas", "Balayage pas à pas", ""},
    {"pause", "Pause après N tours", ""},
}};

// The caption of the setting `name`, empty for a name not in the table.
constexpr const char* switchSettingCaption(std::string_view name) {
    for (const SwitchSettingCaption& setting : kSwitchSettingCaptions) {
        if (std::string_view(setting.name) == name)
            return setting.caption;
    }
    return "";
}

} // namespace letrano::app
