// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/KeyboardPanel.h"

#include "app/platform/Cp1252Text.h"
#include "app/widgets/KeyNames.h"
#include "app/platform/Pictures.h"
#include "app/widgets/Scaled.h"
#include "scan/ScanTables.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace letrano::app {

namespace {

// Right of "parcours", on its line.
const QRect kReadKeyPlace(128, 192, 81, 22);
const QRect kSendKeyPlace(216, 192, 97, 22);
const QRect kToKeyPlace(320, 192, 57, 22);
const QRect kPhrasesKeyPlace(384, 192, 81, 22);

// The line above "parcours", and the keys' letters in pixels.
const QRect kLinePlace(8, 176, 609, 9);
constexpr int kLetterPixels = 19;

// The desktop's colour of an inactive title bar.
const QColor kInactiveCaption(191, 205, 219);

bool holdsDestination(int button) {
    return std::find(scan::kDestinationButtons.begin(), scan::kDestinationButtons.end(),
                     button) != scan::kDestinationButtons.end();
}

// The keys of the page of phrases that show a name: its items' and "garder".
bool holdsPhraseItem(int button) {
    return button == scan::kKeepButton ||
           std::find(scan::kPageItemButtons.begin(), scan::kPageItemButtons.end(), button) !=
               scan::kPageItemButtons.end();
}

// Whether a key of a page spans the keys up to the next one's.
bool holdsName(int button, bool phrases) {
    return phrases ? holdsPhraseItem(button) : holdsDestination(button);
}

// A character key shows its caption and is named after it. `drawn` is the caption it
// was last given, as the keyboard holds it: most scan steps change none.
void showCaption(KeyButton* key, const scan::KeyboardState& keyboard, std::string& drawn) {
    const std::string& caption = keyboard.caption(key->number());
    if (caption == drawn)
        return;
    drawn = caption;
    QString shown = fromCp1252(caption);
    // A destination's or a phrase's name is cut to its key's width; the scan box shows
    // it whole.
    if ((keyboard.destinations.up && holdsDestination(key->number())) ||
        (keyboard.phrasePage.up && holdsPhraseItem(key->number())))
        shown = key->fontMetrics().elidedText(shown, Qt::ElideRight, key->width() - 8);
    if (shown == key->caption())
        return;
    key->setCaption(shown);
    key->setAccessibleName(QString::fromStdString(characterKeyName(keyboard, key->number())));
}

// Whether the mask's picture is drawn over the middle of the key: a screen reader does
// not show what the user cannot see.
bool maskHides(const scan::KeyboardState& keyboard, int button) {
    if (!keyboard.maskShown() || !keyboard.maskPicture || !scan::maskCovers(button))
        return false;
    const scan::KeyButtonInfo& key = scan::keyButton(button);
    const int x = key.left + key.width / 2 - scan::kMaskArea.left;
    const int y = key.top + key.height / 2 - scan::kMaskArea.top;
    const scan::Bitmap& picture = *keyboard.maskPicture;
    if (x >= picture.width || y >= picture.height)
        return false;
    const std::uint32_t pixel =
        picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                       static_cast<std::size_t>(x)];
    return (pixel >> 24) != 0;
}

KeyButton* makeKey(KeyboardPanel* panel, int number) {
    const scan::KeyButtonInfo& info = scan::keyButton(number);
    auto* key = new KeyButton(number, panel);
    key->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    key->setGeometry(info.left, info.top, info.width, info.height);
    // A character key's caption and name come as the keyboard is drawn.
    if (number > scan::kCharacterKeyCount)
        key->setAccessibleName(QString::fromStdString(commandKeyName(number)));
    if (info.picture != scan::KeyPicture::None)
        key->setPicture(keyPicture(info.picture), info.pictureLeft);
    if (info.showsHint)
        key->setToolTip(fromCp1252(info.hint));
    // The panel fills its keys' faces with its one colour.
    key->keepDrawingOn(kInactiveCaption);
    QObject::connect(key, &KeyButton::clicked, panel, &KeyboardPanel::keyClicked);
    return key;
}

// Names are longer than a key's sign: the same family, smaller and plain.
QFont nameFont(const QFont& keys) {
    QFont font = keys;
    font.setPixelSize(13);
    font.setBold(false);
    return font;
}

// A key of the command row's end, hidden until its option shows it.
KeyButton* makeAddedKey(KeyboardPanel* panel, int number, const QRect& place,
                        const char* caption) {
    auto* key = new KeyButton(number, panel);
    key->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    key->setGeometry(place);
    key->setCaption(QString::fromLatin1(caption));
    key->setAccessibleName(QString::fromStdString(commandKeyName(number)));
    key->hide();
    QObject::connect(key, &KeyButton::clicked, panel, &KeyboardPanel::keyClicked);
    return key;
}

// The keys of a row that a name's key covers on a page: from its own up to the next
// name's, "abc" or the row's end.
QRect namePlace(int button, bool phrases) {
    const scan::KeyButtonInfo& first = scan::keyButton(button);
    int last = button;
    while (last + 1 < scan::kBackButton && scan::keyButton(last + 1).top == first.top &&
           !holdsName(last + 1, phrases))
        ++last;
    const scan::KeyButtonInfo& end = scan::keyButton(last);
    return QRect(first.left, first.top, end.left + end.width - first.left, first.height);
}

} // namespace

KeyboardPanel::KeyboardPanel(QWidget* parent) : ClickArea(parent) {
    exposeKeyContainers();
    setAccessibleName(QStringLiteral("Clavier"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kInactiveCaption);
    setPalette(colours);

    QFont keyboardFont(QStringLiteral("Courier New"));
    keyboardFont.setPixelSize(kLetterPixels);
    keyboardFont.setBold(true);
    setFont(keyboardFont);
    m_nameFont = nameFont(keyboardFont);

    // Back to front as the panel stacks them: the keys, the line, the mask over the
    // key rows, then "parcours" below it.
    for (int number = 1; number <= 58; ++number)
        m_keys[static_cast<std::size_t>(number - 1)] = makeKey(this, number);
    m_line = new PanelLine(this);
    m_line->setGeometry(kLinePlace);
    m_mask = new MaskImage(this);
    m_mask->setGeometry(scan::kMaskArea.left, scan::kMaskArea.top, scan::kMaskArea.width,
                        scan::kMaskArea.height);
    m_keys[scan::kBrowseButton - 1] = makeKey(this, scan::kBrowseButton);
    // "lire" beside "parcours", while a voice option asks for it, then "envoyer" and
    // "vers" while the program writes into other applications.
    m_readKey = makeAddedKey(this, scan::kReadButton, kReadKeyPlace, scan::kReadCommand);
    m_sendKey = makeAddedKey(this, scan::kSendButton, kSendKeyPlace, scan::kSendCommand);
    m_toKey = makeAddedKey(this, scan::kToButton, kToKeyPlace, scan::kToCommand);
    // "phrases" while ready phrases are offered.
    m_phrasesKey = makeAddedKey(this, scan::kPhrasesButton, kPhrasesKeyPlace,
                                scan::kPhrasesSelectorText);
}

void KeyboardPanel::draw(const scan::KeyboardState& keyboard) {
    // What the keys were given last is kept here, so that a step touches only the
    // keys it changes: two or three, and a row's cover.
    KeyButton* highlighted = nullptr;
    drawPage(keyboard.phrasePage.up    ? Page::Phrases
             : keyboard.destinations.up ? Page::Destinations
                                        : Page::Keys);
    for (KeyButton* key : m_keys) {
        const int number = key->number();
        if (keyboard.isDown(number))
            highlighted = key;
        const auto index = static_cast<std::size_t>(number - 1);
        const bool covered = maskHides(keyboard, number);
        if (covered != m_drawnCovered[index]) {
            m_drawnCovered[index] = covered;
            key->setCovered(covered);
        }
        if (number <= scan::kCharacterKeyCount)
            showCaption(key, keyboard, m_drawnCaptions[index]);
        // A page of fewer phrases than keys leaves the others out of sight.
        if (m_drawnPage == Page::Phrases && holdsPhraseItem(number))
            key->setVisible(!keyboard.caption(number).empty());
    }
    const int fuchsia = keyboard.fuchsiaKey >= 1 && keyboard.fuchsiaKey <= scan::kCharacterKeyCount
                            ? keyboard.fuchsiaKey
                            : 0;
    if (fuchsia != m_drawnFuchsia) {
        if (m_drawnFuchsia != 0)
            key(m_drawnFuchsia)->setTextColour(kKeyTextColour);
        m_drawnFuchsia = fuchsia;
        if (m_drawnFuchsia != 0)
            key(m_drawnFuchsia)->setTextColour(kHighlightedKeyTextColour);
    }
    for (KeyButton* added : {m_readKey, m_sendKey, m_toKey, m_phrasesKey}) {
        added->setVisible(added == m_readKey      ? keyboard.readKeyShown
                          : added == m_phrasesKey ? keyboard.phrasesKeyShown
                                                  : keyboard.sendKeysShown);
        if (keyboard.isDown(added->number()))
            highlighted = added;
    }
    // The key that was down goes up before another goes down, so that a screen reader
    // hears the highlight leave before it comes.
    if (highlighted != m_downKey) {
        if (m_downKey != nullptr)
            m_downKey->setDown(false);
        m_downKey = highlighted;
        if (m_downKey != nullptr)
            m_downKey->setDown(true);
    }
    m_mask->setVisible(keyboard.maskShown());
    m_mask->setPicture(keyboard.maskPicture);
}

void KeyboardPanel::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    for (KeyButton* key : m_keys) {
        const scan::KeyButtonInfo& info = scan::keyButton(key->number());
        key->setGeometry(scaled(QRect(info.left, info.top, info.width, info.height), scale));
        if (info.picture != scan::KeyPicture::None)
            key->setPicture(keyPicture(info.picture, scale),
                            info.pictureLeft < 0 ? -1 : scaled(info.pictureLeft, scale));
    }
    for (const auto& [added, place] : {std::pair{m_readKey, kReadKeyPlace},
                                       std::pair{m_sendKey, kSendKeyPlace},
                                       std::pair{m_toKey, kToKeyPlace},
                                       std::pair{m_phrasesKey, kPhrasesKeyPlace}})
        added->setGeometry(scaled(place, scale));
    if (m_drawnPage != Page::Keys) {
        // The page is laid out again at the new scale.
        const Page page = std::exchange(m_drawnPage, Page::Keys);
        drawPage(page);
    }
    m_line->setGeometry(scaled(kLinePlace, scale));
    m_mask->setScale(scale);
    m_mask->setGeometry(scaled(QRect(scan::kMaskArea.left, scan::kMaskArea.top,
                                     scan::kMaskArea.width, scan::kMaskArea.height),
                               scale));
    QFont letters = font();
    letters.setPixelSize(scaled(kLetterPixels, scale));
    applyFont(letters);
}

void KeyboardPanel::setColours(const std::optional<KeyColours>& keys, const QColor& background) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, keys ? background : kInactiveCaption);
    setPalette(colours);
    for (KeyButton* key : m_keys) {
        key->keepDrawingOn(keys ? keys->face : kInactiveCaption);
        key->setColours(keys);
    }
    for (KeyButton* added : {m_readKey, m_sendKey, m_toKey, m_phrasesKey})
        added->setColours(keys);
}

void KeyboardPanel::applyFont(const QFont& font) {
    setFont(font);
    m_nameFont = nameFont(font);
    const bool page = m_drawnPage != Page::Keys;
    for (KeyButton* key : m_keys)
        key->setFont(page && holdsName(key->number(), m_drawnPage == Page::Phrases) ? m_nameFont
                                                                                     : font);
    for (KeyButton* added : {m_readKey, m_sendKey, m_toKey, m_phrasesKey})
        added->setFont(font);
    // A name cut to its key's width is cut again in the new font at the next drawing.
    if (page)
        m_drawnCaptions.fill({});
}

void KeyboardPanel::drawPage(Page page) {
    // On a page each name spans the keys up to the next one, so that it can be read; the
    // keys it covers give it their place.
    if (page == m_drawnPage)
        return;
    m_drawnPage = page;
    const bool up = page != Page::Keys;
    const bool phrases = page == Page::Phrases;
    for (int number = 1; number < scan::kBackButton; ++number) {
        KeyButton* shown = key(number);
        const scan::KeyButtonInfo& info = scan::keyButton(number);
        const bool named = up && holdsName(number, phrases);
        shown->setGeometry(scaled(named ? namePlace(number, phrases)
                                        : QRect(info.left, info.top, info.width, info.height),
                                  m_scale));
        shown->setFont(named ? m_nameFont : font());
        shown->setVisible(!up || named);
    }
}

} // namespace letrano::app
