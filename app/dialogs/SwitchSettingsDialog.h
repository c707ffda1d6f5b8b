// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scan/SwitchSettings.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace letrano::app {

// "Réglages du contacteur": the carer sets how the switch's presses are taken. The
// dialog shows the settings it is given and gives back what the controls hold; the
// controls keep each value within its range.
class SwitchSettingsDialog : public QDialog {
public:
    SwitchSettingsDialog(const scan::SwitchSettings& shown, QWidget* parent);

    scan::SwitchSettings settings() const;

private:
    QCheckBox* m_keyboardSwitch = nullptr;
    QSpinBox* m_acceptance = nullptr;
    QSpinBox* m_debounce = nullptr;
    QSpinBox* m_firstItemWait = nullptr;
    QCheckBox* m_stepScanning = nullptr;
    QSpinBox* m_pauseRounds = nullptr;
};

} // namespace letrano::app
