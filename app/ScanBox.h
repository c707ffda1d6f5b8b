#pragma once

#include <QString>
#include <QWidget>

namespace letrano::app {

// A scan-list box: one line showing the current entry in red. The user may pick
// another entry with the arrow keys while it has the focus.
//
// It looks and reads like a read-only line edit, which it was: a line edit lays its
// text out again and again at every scan step, this box only draws it. Screen readers
// see a read-only text field holding the entry (ScanBoxAccessibility).
class ScanBox : public QWidget {
    Q_OBJECT
public:
    explicit ScanBox(QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);

signals:
    void entryPicked(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_text;
};

} // namespace letrano::app
