#pragma once

#include <QLineEdit>

namespace letrano::app {

// A scan-list box: one line showing the current entry in red. The user may pick
// another entry with the arrow keys while it has the focus.
class ScanBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ScanBox(QWidget* parent);

signals:
    void entryPicked(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace letrano::app
