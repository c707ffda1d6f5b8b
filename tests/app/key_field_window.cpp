// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt window titled "Champ sans texte" with one field named "Saisie" that takes keys, as
// a terminal does, but whose text cannot be edited through the accessibility bus: it
// shows there as an editable terminal without an editable text. What it is typed, and
// what Ctrl+V pastes from the clipboard, is added to FILE.
// Usage: key_field_window FILE
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class KeyField final : public QWidget {
public:
    KeyField(const QString& path, QWidget* parent) : QWidget(parent), m_path(path) {
        setObjectName(QStringLiteral("KeyField"));
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Saisie"));
        setMinimumSize(200, 40);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste))
            add(QGuiApplication::clipboard()->text());
        else if (!event->text().isEmpty())
            add(event->text());
    }

private:
    void add(const QString& text) {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(text.toUtf8());
    }

    QString m_path;
};

// Editable, and a terminal, with no text interface.
class KeyFieldAccessible final : public QAccessibleWidget {
public:
    explicit KeyFieldAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Terminal) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        return state;
    }
};

// The field is known by its object name: it has no class name of its own.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->objectName() == QLatin1String("KeyField"))
        return new KeyFieldAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QAccessible::installFactory(accessibleFor);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Champ sans texte"));
    auto* field = new KeyField(QString::fromLocal8Bit(argv[1]), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    window.resize(300, 80);
    window.show();
    return application.exec();
}
