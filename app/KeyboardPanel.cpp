/*
 * Builds the on-screen keyboard and repaints it from a KeyboardState. The constructor creates the
 * child widgets once, and draw then only changes their captions, colours, pressed looks and
 * visibility. Clicks on the keys all leave through the panel's keyClicked signal. The "lire" key
 * is kept outside m_keys, so draw and applyFont each handle it apart.
 */
#include "app/KeyboardPanel.h"

#include "app/Cp1252Text.h"
#include "app/Pictures.h"
#include "scan/ScanTables.h"

namespace letrano::app {

namespace {

// Right of "parcours", on its line.
const QRect kReadKeyPlace(128, 192, 81, 22);

// The desktop's colour of an inactive title bar.
const QColor kInactiveCaption(191, 205, 219);

// The layout, first caption, picture and hint come from the scan table's entry for this number.
// The panel is the key's Qt parent and deletes it.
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
    // autoFillBackground paints with the palette's Window role, so the panel's colour goes there.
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
    // Qt stacks a later sibling above an earlier one, so this key has to be made after the mask.
    // Key n sits at index n - 1, and draw and applyFont use each slot unchecked, so the
    // constructor must fill them all.
    m_keys[scan::kBrowseButton - 1] = makeKey(this, scan::kBrowseButton);
    // "lire" beside "parcours", while a voice option asks for it.
    m_readKey = new KeyButton(scan::kReadButton, this);
    m_readKey->setObjectName(QStringLiteral("SpeedButton%1").arg(scan::kReadButton));
    m_readKey->setGeometry(kReadKeyPlace);
    m_readKey->setCaption(QString::fromLatin1(scan::kReadCommand));
    m_readKey->setAccessibleName(QStringLiteral("lire"));
    m_readKey->hide();
    QObject::connect(m_readKey, &KeyButton::clicked, this, &KeyboardPanel::keyClicked);
}

void KeyboardPanel::draw(const scan::KeyboardState& keyboard) {
    for (KeyButton* key : m_keys) {
        const int number = key->number();
        key->setDown(keyboard.isDown(number));
        // Keys numbered above kCharacterKeyCount keep the caption makeKey gave them. For the
        // others the colour is set on each pass: if fuchsiaKey goes from 5 to 6, key 5 returns to
        // the normal colour in the pass that highlights key 6.
        if (number <= scan::kCharacterKeyCount) {
            key->setCaption(fromCp1252(keyboard.caption(number)));
            key->setTextColour(keyboard.fuchsiaKey == number ? kHighlightedKeyTextColour
                                                             : kKeyTextColour);
        }
    }
    m_readKey->setVisible(keyboard.readKeyShown);
    m_readKey->setDown(keyboard.isDown(scan::kReadButton));
    m_mask->setVisible(keyboard.maskVisible);
    m_mask->setPicture(keyboard.maskPicture);
}

void KeyboardPanel::applyFont(const QFont& font) {
    setFont(font);
    for (KeyButton* key : m_keys)
        key->setFont(font);
    m_readKey->setFont(font);
}

} // namespace letrano::app
