#pragma once

#include <QFrame>

namespace letrano::app {

// A surface whose own clicks, double-clicks and pointer moves are window events. A
// click is a press and a release of the left button over the surface; the second
// press of a quick pair is a double-click and adds no click.
class ClickArea : public QFrame {
    Q_OBJECT
public:
    explicit ClickArea(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace letrano::app
