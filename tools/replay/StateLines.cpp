// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/StateLines.h"

#include "tools/replay/SwitchFields.h"

#include <cstdio>

namespace letrano::replay {

namespace {

// Zero stands for no button and prints as "none"; another number prints in decimal, so 7 gives
// "7". dumpLine passes both its button fields through here.
std::string buttonOrNone(int button) { return button == 0 ? "none" : std::to_string(button); }

// The interval is printed even when the timer is off, so a changed step time still shows: a
// stopped timer set to 1500 gives "off/1500".
std::string timerField(const Timer& timer) {
    return std::string(timer.enabled() ? "on/" : "off/") + std::to_string(timer.interval());
}

// The "1" or "0" spelling belongs to dumpLine, while the option lines use onOff. Swapping the two
// would change the printed format. In extrasLine a local variable of the same name hides this
// function.
std::string flag(bool value) { return value ? "1" : "0"; }

std::string onOff(bool value) { return value ? "on" : "off"; }

} // namespace

// Works byte by byte, with no regard for characters. The result holds no raw line break or control
// byte and no bare double quote, so a field built from it stays on one line and quotedText can
// wrap it without ambiguity.
std::string escapeBytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where plain char is signed, byte 0xE9 is negative. Without this cast it would reach %02X
        // as FFFFFFE9, and the small buffer would cut it to \xFF.
        const auto byte = static_cast<unsigned char>(c);
        // The backslash needs escaping as much as the quote does: a backslash followed by the
        // letter n prints as \\n, which keeps it apart from a line feed, printed as \n.
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            // Room for the backslash, the x, two digits and the closing zero. A tab, which has no
            // short form here, becomes \x09.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string quotedText(std::string_view bytes) {
    std::string out = "\"";
    out += escapeBytes(bytes);
    out += '"';
    return out;
}

// Gathers the scan, timer, browsing and notepad state into one line of name=value fields in a
// fixed order. The notepad's text comes last and quoted, so that spaces or equals signs typed in
// it cannot pass for further fields.
std::string dumpLine(form::MainForm& form) {
    const scan::KeyboardState& keys = form.keyboard();
    scan::ScanTimers& timers = form.timers();
    notepad::Notepad& memo = form.notepad();
    std::string line;
    line += "pos=" + std::to_string(keys.position);
    line += " phase=" + keys.phase;
    line += " row=" + flag(keys.rowSelectorShown);
    line += std::string(" case=") + (keys.caseMode == scan::CaseMode::Lower ? "lower" : "upper");
    line += " down=" + buttonOrNone(keys.downButton);
    line += " fuchsia=" + buttonOrNone(keys.fuchsiaKey);
    line += " insert=" + flag(form.editor().insertMode());
    line += " circ=" + flag(keys.circumflexPending);
    line += " diaer=" + flag(keys.diaeresisPending);
    line += " t1=" + timerField(timers.timer1);
    line += " t2=" + timerField(timers.timer2);
    line += " t3=" + timerField(timers.timer3);
    line += " t4=" + timerField(timers.timer4);
    line += " speed=" + std::to_string(form.speed().position());
    line += " bls=" + std::to_string(form.browsing().browseLineStart());
    line += " bli=" + std::to_string(form.browsing().browseLineIndex());
    line += " scrolls=" + std::to_string(memo.scrollRequests());
    line += " caret=" + std::to_string(memo.selStart());
    line += " sel=" + std::to_string(memo.selLength());
    line += " focus=" + std::string(form::focusName(form.focus()));
    line += " modified=" + flag(memo.modified());
    line += " text=" + quotedText(memo.text());
    return line;
}

// Buttons are numbered from 1, hence the inclusive bound. The space goes before each caption but
// the first, so the separators add nothing at either end of the line. Captions are escaped but not
// quoted.
std::string captionsLine(const form::MainForm& form) {
    std::string line;
    for (int button = 1; button <= scan::kCharacterKeyCount; ++button) {
        if (button > 1)
            line += ' ';
        line += escapeBytes(form.keyboard().caption(button));
    }
    return line;
}

std::string optionsLine(const form::MainForm& form) {
    const scan::ScanOptions& options = form.options();
    std::string line = "options";
    line += " CacheClavier1=" + onOff(options.cacheClavier);
    line += " Rinitialiseraprschoix1=" + onOff(options.reinitialiser);
    line += " Activerdoubleclic1=" + onOff(options.activerDoubleClic);
    // The tick and whether the entry can be used are separate flags, so all four pairs can print,
    // "on/disabled" among them.
    line += " DoubleCliceffacer1=" + onOff(options.doubleClicEffacer) +
            (options.doubleClicEffacerEnabled ? "/enabled" : "/disabled");
    line += " AlternanceMAJmin1=" + onOff(options.alternance);
    // The mask is read from the keyboard's state, not from the options above it.
    line += std::string(" mask=") + (form.keyboard().maskVisible ? "shown" : "hidden");
    return line;
}

} // namespace letrano::replay

namespace letrano::replay {

// Names are quoted because a font name may hold spaces, which would otherwise blur where the size
// begins. The memo and dialog fonts print a size after the name; the keyboard font and the combo
// boxes print text alone.
std::string fontsLine(const form::MainForm& form) {
    const notepad::Fonts& fonts = form.fonts();
    std::string line = "fonts";
    line += " memo=" + quotedText(fonts.memo().name) + " " + std::to_string(fonts.memo().size);
    line += " keyboard=" + quotedText(fonts.keyboard());
    line += " dialog=" + quotedText(fonts.dialogFont().name) + " " +
            std::to_string(fonts.dialogFont().size);
    line += " ComboBox2=" + quotedText(fonts.comboBox2());
    line += " ComboBox4=" + quotedText(fonts.comboBox4());
    line += " ComboBox5=" + quotedText(fonts.comboBox5());
    return line;
}

// An empty strip prints "words" alone, while an empty word in it would still show as a pair of
// quotes.
std::string wordsLine(const form::MainForm& form) {
    std::string line = "words";
    for (const std::string& word : form.keyboard().strip.words) {
        line += ' ';
        line += quotedText(word);
    }
    return line;
}

std::string lettersLine(const form::MainForm& form) {
    std::string line = "letters";
    for (const std::string& letter : form.keyboard().letters.letters) {
        line += ' ';
        line += quotedText(letter);
    }
    return line;
}

// The first six fields are written out by hand; the switch settings follow from kSwitchFields. The
// `switch` command looks its names up in the same table, so a setting added there can be both set
// and printed without a change here.
std::string extrasLine(const form::MainForm& form) {
    const scan::ScanOptions& options = form.options();
    std::string line = "extras";
    line += " Prdictiondemots1=" + onOff(options.predictWords);
    line += " mots=" + std::to_string(options.wordCount);
    line += " Clavierparfrquence1=" + onOff(options.frequencyKeyboard);
    line += " Balayageauditif1=" + onOff(options.auditoryScanning);
    line += " Echovocal1=" + onOff(options.voiceEcho);
    line += " Tenirdesstatistiques1=" + onOff(options.keepStatistics);
    for (const SwitchField& field : kSwitchFields) {
        line += ' ';
        line += field.name;
        line += '=';
        // The variant holds a pointer to a bool or to an int member. get_if yields null for an int
        // entry, and as there is no third alternative, std::get in the other branch finds its
        // type. The double star reads the stored member pointer, then applies it to contacteur.
        if (const auto* flag = std::get_if<bool scan::SwitchSettings::*>(&field.member))
            line += onOff(options.contacteur.**flag);
        else
            line += std::to_string(options.contacteur.*std::get<int scan::SwitchSettings::*>(field.member));
    }
    return line;
}

// The tick is printed apart from its effect: "on/disabled" means adaptiveKeyboard is set while
// frequencyKeyboard is off.
std::string adaptiveLine(const form::MainForm& form) {
    const scan::ScanOptions& options = form.options();
    return "adaptive Clavieradaptatif1=" + onOff(options.adaptiveKeyboard) +
           (options.frequencyKeyboard ? "/enabled" : "/disabled") +
           " model=" + (form.hasKeyboardModel() ? "loaded" : "none");
}

// The step time is worked out from timer1's interval, so it follows the timer itself and not a
// copy kept with the look.
std::string lookLine(form::MainForm& form) {
    const look::Look& look = form.look();
    return "look taille=" + std::to_string(look.scale) + " adapter=" + onOff(look.fitWindow) +
           " couleurs=" + look.schemeName() + " pas=\"" +
           look::stepTimeText(form.timers().timer1.interval()) + "\"";
}

// With the phrases option off the field is left out altogether, not printed as 0, so the line then
// ends at the erases.
std::string statsLine(const form::MainForm& form) {
    const scan::SessionCounts& counts = form.stats().current();
    return "stats chars=" + std::to_string(counts.chars) + " words=" + std::to_string(counts.words) +
           " presses=" + std::to_string(counts.presses) +
           " ignored=" + std::to_string(counts.ignored) + " erases=" + std::to_string(counts.erases) +
           // The phrases are counted while their option is on.
           (form.options().phrases ? " phrases=" + std::to_string(counts.phrases) : "");
}

} // namespace letrano::replay
