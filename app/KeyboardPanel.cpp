#include "app/KeyboardPanel.h"

#include "app/Cp1252Text.h"
#include "app/Pictures.h"
#include "scan/ScanTables.h"

namespace letrano::app {

namespace {

// The desktop's colour of an inactive title bar.
const QColor kInactiveCaption(191, 205, 219);

KeyButton* makeKey(KeyboardPanel* panel, int number) {
    const scan::KeyButtonInfo& info = scan::keyButton(number);
    auto* key = new KeyButton(number, panel);
    key->setGeometry(info.left, info.top, info.width, info.height);
    key->setCaption(fromCp1252(info.lowerCaption));
    if (info.picture != scan::KeyPicture::None)
        key->setPicture(keyPicture(info.picture), info.pictureLeft);
    if (info.showsHint)
        key->setToolTip(fromCp1252(info.hint));
    QObject::connect(key, &KeyButton::clicked, panel, &KeyboardPanel::keyClicked);
    return key;
}

} // namespace

KeyboardPanel::KeyboardPanel(QWidget* parent) : ClickArea(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kInactiveCaption);
    setPalette(colours);

    QFont keyboardFont(QStringLiteral("Courier New"));
    keyboardFont.setPixelSize(19);
    keyboardFont.setBold(true);
    setFont(keyboardFont);

    // Back to front as the panel stacks them: the keys, the line, the mask over the
    // key rows, then "parcours" below it.
    for (int number = 1; number <= 58; ++number)
        m_keys[static_cast<std::size_t>(number - 1)] = makeKey(this, number);
    m_line = new PanelLine(this);
    m_line->setGeometry(8, 176, 609, 9);
    m_mask = new MaskImage(this);
    m_mask->setGeometry(scan::kMaskArea.left, scan::kMaskArea.top, scan::kMaskArea.width,
                        scan::kMaskArea.height);
    m_keys[scan::kBrowseButton - 1] = makeKey(this, scan::kBrowseButton);
}

void KeyboardPanel::draw(const scan::KeyboardState& keyboard) {
    for (KeyButton* key : m_keys) {
        const int number = key->number();
        key->setDown(keyboard.isDown(number));
        if (number <= scan::kCharacterKeyCount) {
            key->setCaption(fromCp1252(keyboard.caption(number)));
            key->setTextColour(keyboard.fuchsiaKey == number ? kHighlightedKeyTextColour
                                                             : kKeyTextColour);
        }
    }
    m_mask->setVisible(keyboard.maskVisible);
    m_mask->setPicture(keyboard.maskPicture);
}

void KeyboardPanel::applyFont(const QFont& font) {
    setFont(font);
    for (KeyButton* key : m_keys)
        key->setFont(font);
}

} // namespace letrano::app
