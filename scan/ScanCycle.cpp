#include "scan/ScanCycle.h"

#include "core/Failure.h"

namespace letrano::scan {

ScanCycle::ScanCycle(KeyboardState& keyboard, const ScanOptions& options, ScanTimers& timers,
                     MaskPictureLoader& masks)
    : m_keyboard(keyboard), m_options(options), m_timers(timers), m_masks(masks) {}

void ScanCycle::Timer1Timer() {
    const int reached = m_keyboard.position < kScanCount - 1 ? m_keyboard.position + 1 : 0;
    m_keyboard.phase = phaseOf(reached);
    m_keyboard.position = jumpFrom(reached);

    std::optional<std::string> failure;
    if (const RowInfo* row = rowOfSelector(m_keyboard.position); row && m_options.cacheClavier)
        failure = loadMask(std::string(row->maskPicture));

    // A failed mask load does not stop the step: the highlight must always show the
    // entry that a press acts on.
    if (const int button = m_keyboard.entry(m_keyboard.position).button; button != 0)
        m_keyboard.pressButton(button);
    const int down = m_keyboard.downButton;
    m_keyboard.fuchsiaKey = down >= 1 && down <= kCharacterKeyCount ? down : 0;
    m_timers.timer2.setEnabled(m_options.alternance);
    m_keyboard.rowSelectorShown = isRowSelector(m_keyboard.position);

    if (failure)
        throw Failure(*failure);
}

std::optional<std::string> ScanCycle::loadMask(const std::string& picture) {
    try {
        auto loaded = std::make_shared<const Bitmap>(m_masks.load(picture));
        m_keyboard.maskPicture = std::move(loaded);
        m_failures.loaded(picture);
    } catch (const Failure& failure) {
        if (m_failures.failed(picture))
            return failure.what();
    }
    return std::nullopt;
}

} // namespace letrano::scan
