// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/SwitchSettingsDialog.h"

#include "app/dialogs/SwitchSettingsCaptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace letrano::app {

namespace {

// Fills a form from the settings given and reads the controls back into a new SwitchSettings. The
// helpers build each control from a caption of the shared table, and settings() is the way back,
// so a new setting needs both a control in the constructor and a line there. Nothing is applied
// here: settings() gives what the controls hold whether the dialog was accepted or not.
constexpr int kMsStep = 50;

// The box is made without a parent; the dialog owns it once its own layout takes the form in, at
// the end of the constructor. The caption is read as UTF-8 for its accents.
QCheckBox* addCheckBox(QFormLayout* form, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setAccessibleName(box->text());
    box->setChecked(checked);
    form->addRow(box);
    return box;
}

QSpinBox* addSpinBox(QFormLayout* form, const char* caption, int maximum, int value) {
    auto* box = new QSpinBox;
    // The range comes first: a new QSpinBox stops at 99, so a value of 250 set before it would be
    // cut to 99. A value outside 0 to `maximum` is brought to the nearest end.
    box->setRange(0, maximum);
    box->setValue(value);
    box->setAccessibleName(QString::fromUtf8(caption));
    form->addRow(box->accessibleName(), box);
    return box;
}

QSpinBox* addMsBox(QFormLayout* form, const char* caption, int value) {
    QSpinBox* box = addSpinBox(form, caption, scan::SwitchSettings::kMaxMs, value);
    // The arrows go from 120 to 170, but any whole number within the range can still be typed.
    box->setSingleStep(kMsStep);
    box->setSuffix(QStringLiteral(" ms"));
    return box;
}

} // namespace

SwitchSettingsDialog::SwitchSettingsDialog(const scan::SwitchSettings& shown, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Réglages du contacteur"));
    // A box of fixed size: a title and a close button, nothing to shrink or enlarge it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* form = new QFormLayout;
    m_keyboardSwitch =
        addCheckBox(form, switchSettingCaption("clavier"), shown.keyboardSwitch);
    m_acceptance = addMsBox(form, switchSettingCaption("acceptation"), shown.acceptanceMs);
    m_debounce = addMsBox(form, switchSettingCaption("antirebond"), shown.debounceMs);
    m_firstItemWait = addMsBox(form, switchSettingCaption("attente"), shown.firstItemWaitMs);
    m_stepScanning = addCheckBox(form, switchSettingCaption("pasapas"), shown.stepScanning);
    m_pauseRounds = addSpinBox(form, switchSettingCaption("pause"),
                               scan::SwitchSettings::kMaxPauseRounds, shown.pauseAfterRounds);
    // The box shows this word in place of its minimum, 0, while value() still returns 0.
    m_pauseRounds->setSpecialValueText(QStringLiteral("jamais"));

    // Qt's buttons, with their icons, and our captions whatever Qt's translations hold.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

scan::SwitchSettings SwitchSettingsDialog::settings() const {
    scan::SwitchSettings chosen;
    chosen.keyboardSwitch = m_keyboardSwitch->isChecked();
    chosen.acceptanceMs = m_acceptance->value();
    chosen.debounceMs = m_debounce->value();
    chosen.firstItemWaitMs = m_firstItemWait->value();
    chosen.stepScanning = m_stepScanning->isChecked();
    chosen.pauseAfterRounds = m_pauseRounds->value();
    return chosen;
}

} // namespace letrano::app
