// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt window with one line field named "Message", titled "Champ Qt", as another
// application's field to write into: each change of its text is written to FILE.
// Usage: line_edit_window FILE
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Champ Qt"));
    auto* field = new QLineEdit(&window);
    field->setAccessibleName(QStringLiteral("Message"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    QObject::connect(field, &QLineEdit::textChanged, [&path](const QString& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    });
    window.resize(300, 80);
    window.show();
    return application.exec();
}
