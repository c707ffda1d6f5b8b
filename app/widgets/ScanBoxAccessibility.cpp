// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ScanBoxAccessibility.h"

#include "app/widgets/AccessibleFactory.h"
#include "app/widgets/ScanBox.h"

#include <QAccessibleWidget>

namespace letrano::app {

namespace {

// What a read-only line edit tells: the text, no selection, the caret at its start.
class ScanBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ScanBoxAccessible(ScanBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // A screen reader reaches the text methods below only through this cast. The text interface is
    // a second base with an address of its own, and a void pointer cannot correct that later, so
    // the static_cast has to come first.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The two flags go together: editable tells the kind of field, readOnly that the user
        // cannot change its text.
        state.readOnly = true;
        state.editable = true;
        return state;
    }

    // Only the value is answered here; the name and the other kinds stay with the base class.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative or too large end means the end of the text: with "chat", text(1, -1) gives "hat"
    // and text(2, 9) gives "at". A negative start or an empty range gives an empty string.
    QString text(int start, int end) const override {
        const QString shown = box()->text();
        if (end < 0 || end > shown.size())
            end = static_cast<int>(shown.size());
        return start < 0 || start >= end ? QString() : shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a ScanBox.
    const ScanBox* box() const { return static_cast<const ScanBox*>(widget()); }
};

} // namespace

void exposeScanBoxesAsText() { installAccessibleFactory<ScanBox, ScanBoxAccessible>(); }

} // namespace letrano::app
