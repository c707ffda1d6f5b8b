/*
 * Gives KeyButtons placed directly in a WordStripView an accessible button interface whose pressed
 * state is read from the key at each query. Qt calls the installed factory when it needs an
 * interface for an object.
 */
#include "app/StripKeyAccessibility.h"

#include "app/KeyButton.h"
#include "app/WordStripView.h"

#include <QAccessibleWidget>

namespace letrano::app {

namespace {

class StripKeyAccessible final : public QAccessibleWidget {
public:
    explicit StripKeyAccessible(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = static_cast<const KeyButton*>(widget())->isDown();
        return state;
    }
};

QAccessibleInterface* stripKeyInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(KeyButton::staticMetaObject.className()))
        return nullptr;
    auto* key = qobject_cast<KeyButton*>(object);
    // Returning null leaves a KeyButton outside the strip to Qt's other factories.
    if (key == nullptr || qobject_cast<WordStripView*>(key->parentWidget()) == nullptr)
        return nullptr;
    return new StripKeyAccessible(key);
}

} // namespace

void exposeStripKeysAsButtons() {
    // The static's initialiser runs once, so repeated calls add no second factory.
    static const bool installed = (QAccessible::installFactory(stripKeyInterface), true);
    (void)installed;
}

} // namespace letrano::app
