#include "scan/KeyboardState.h"

namespace letrano::scan {

KeyboardState::KeyboardState() {
    for (int button = 1; button <= kCharacterKeyCount; ++button)
        setCaption(button, keyButton(button).lowerCaption);
}

std::string_view KeyboardState::shownEntry() const {
    return caseMode == CaseMode::Lower ? lowerEntry() : upperEntry();
}

const std::string& KeyboardState::caption(int button) const {
    static const std::string none;
    if (button < 1 || button > kCharacterKeyCount)
        return none;
    return captions[static_cast<std::size_t>(button - 1)];
}

void KeyboardState::setCaption(int button, std::string_view caption) {
    if (button >= 1 && button <= kCharacterKeyCount)
        captions[static_cast<std::size_t>(button - 1)] = caption;
}

void KeyboardState::setCaseCaptions(CaseMode mode) {
    for (const KeyButtonInfo& key : keyGrid()) {
        if (!hasCaseCaptions(key.button))
            continue;
        setCaption(key.button, mode == CaseMode::Lower ? key.lowerCaption : key.upperCaption);
    }
}

} // namespace letrano::scan
