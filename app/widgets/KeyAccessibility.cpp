// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/KeyAccessibility.h"

#include "app/widgets/AccessibleFactory.h"
#include "app/widgets/KeyButton.h"

#include <QAccessibleWidget>

namespace letrano::app {

namespace {

class KeyAccessible final : public QAccessibleWidget {
public:
    explicit KeyAccessible(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* key = static_cast<const KeyButton*>(widget());
        // The scan moves a focus of its own over the keys, which never take the real one.
        state.focusable = true;
        state.selectable = true;
        state.focused = key->isDown();
        state.selected = key->isDown();
        if (key->isCovered())
            state.invisible = true;
        return state;
    }
};

} // namespace

void exposeKeysAsButtons() { installAccessibleFactory<KeyButton, KeyAccessible>(); }

} // namespace letrano::app
