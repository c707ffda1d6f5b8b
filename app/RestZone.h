#pragma once

#include "app/ClickArea.h"

namespace letrano::app {

// The mouse rest zone, where the user parks the pointer and clicks.
class RestZone : public ClickArea {
public:
    explicit RestZone(QWidget* parent);
    void draw(bool yellow, const QString& caption);
    QString caption() const { return m_caption; }
    bool isYellow() const { return m_yellow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_yellow = false;
    QString m_caption;
};

} // namespace letrano::app
