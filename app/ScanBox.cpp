#include "app/ScanBox.h"

#include <QKeyEvent>

namespace letrano::app {

ScanBox::ScanBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setAttribute(Qt::WA_NoMousePropagation);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::red);
    setPalette(colours);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setPixelSize(11);
    setFont(boxFont);
}

void ScanBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        emit entryPicked(event->key() == Qt::Key_Down ? 1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace letrano::app
