// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/StripView.h"

#include "app/platform/Cp1252Text.h"
#include "app/platform/Pictures.h"
#include "app/widgets/KeyNames.h"
#include "app/widgets/Scaled.h"
#include "scan/LetterStrip.h"
#include "scan/WordStrip.h"

#include <QFontMetrics>

#include <algorithm>

namespace letrano::app {

namespace {

// The strip's places: the selector is a row selector's ball; the item keys start a
// little to its right, a gap apart.
constexpr int kSelectorSize = 25;
constexpr int kItemsLeft = 31;
constexpr int kItemGap = 2;
// An item is drawn as large as its key allows between these sizes, cut short with
// "…" only where even the smallest is too wide.
constexpr int kItemPixelSize = 16;
constexpr int kSmallestItemPixelSize = 10;
constexpr int kTextMargin = 4;

QString wordName(const std::string& word) { return fromCp1252(word); }

// A letter is read as itself, "'", "-" and the space by their names, as on the keyboard.
QString letterName(const std::string& letter) {
    return QString::fromStdString(typedTextName(letter));
}

} // namespace

const StripView::Kind StripView::kWords = {scan::kWordsButton, scan::kMaxWords,
                                           QStringLiteral("Mots proposés"),
                                           QStringLiteral("mots"), 0, wordName};
// Letters as wide as the keyboard's keys.
const StripView::Kind StripView::kLetters = {scan::kLettersButton, scan::kMaxLetters,
                                             QStringLiteral("Lettres probables"),
                                             QStringLiteral("lettres"), 33, letterName};

StripView::StripView(const Kind& kind, QWidget* parent)
    : ClickArea(parent), m_kind(kind),
      m_fitted(static_cast<std::size_t>(kind.maxItems)) {
    exposeKeyContainers();
    setAccessibleName(kind.name);
    QFont itemFont(QStringLiteral("Arial"));
    itemFont.setPixelSize(kItemPixelSize);
    itemFont.setBold(true);
    setFont(itemFont);
    for (int number = kind.selectorButton; number <= kind.selectorButton + kind.maxItems;
         ++number) {
        auto* key = new KeyButton(number, this);
        key->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
        key->hide();
        connect(key, &KeyButton::clicked, this, &StripView::keyClicked);
        m_keys.push_back(key);
    }
    KeyButton* selector = key(kind.selectorButton);
    selector->setGeometry(0, 0, kSelectorSize, kSelectorSize);
    selector->setPicture(keyPicture(scan::KeyPicture::Ball), -1);
    selector->setAccessibleName(kind.selectorName);
}

void StripView::draw(const scan::KeyboardState& keyboard, bool shown,
                     const std::vector<std::string>& items, int places) {
    setVisible(shown);
    places = std::clamp(places, 1, m_kind.maxItems);
    if (places != m_places) {
        m_places = places;
        placeItemKeys();
    }
    KeyButton* selector = key(m_kind.selectorButton);
    selector->setVisible(!items.empty());
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_kind.maxItems); ++i) {
        KeyButton* itemKey = m_keys[1 + i];
        const bool offered = i < items.size();
        itemKey->setVisible(offered);
        if (!offered)
            continue;
        const bool down = keyboard.isDown(itemKey->number());
        itemKey->setTextColour(down ? kHighlightedKeyTextColour : kKeyTextColour);
        showItem(i, items[i]);
    }
    // The key that was down goes up before another goes down, so that a screen reader
    // hears the highlight leave before it comes.
    KeyButton* highlighted = nullptr;
    for (KeyButton* stripKey : m_keys) {
        if (keyboard.isDown(stripKey->number()))
            highlighted = stripKey;
        else
            stripKey->setDown(false);
    }
    if (highlighted != nullptr)
        highlighted->setDown(true);
}

void StripView::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    KeyButton* selector = key(m_kind.selectorButton);
    selector->setGeometry(0, 0, scaled(kSelectorSize, scale), scaled(kSelectorSize, scale));
    selector->setPicture(keyPicture(scan::KeyPicture::Ball, scale), -1);
    QFont itemFont = font();
    itemFont.setPixelSize(scaled(kItemPixelSize, scale));
    setFont(itemFont);
    if (m_places > 0)
        placeItemKeys();
}

void StripView::setColours(const std::optional<KeyColours>& keys, const QColor& background) {
    setAutoFillBackground(keys.has_value());
    // A palette with no colour of its own takes the window's again.
    QPalette colours;
    if (keys)
        colours.setColor(QPalette::Window, background);
    setPalette(colours);
    for (KeyButton* stripKey : m_keys)
        stripKey->setColours(keys);
}

void StripView::resizeEvent(QResizeEvent* event) {
    ClickArea::resizeEvent(event);
    if (m_places > 0)
        placeItemKeys();
}

void StripView::placeItemKeys() {
    const int itemsLeft = scaled(kItemsLeft, m_scale);
    const int itemGap = scaled(kItemGap, m_scale);
    const int keyWidth = m_kind.itemWidth > 0
                             ? scaled(m_kind.itemWidth, m_scale)
                             : (width() - itemsLeft + itemGap) / m_places - itemGap;
    const int gap = m_kind.itemWidth > 0 ? scaled(7, m_scale) : itemGap;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_kind.maxItems); ++i) {
        const int left = itemsLeft + static_cast<int>(i) * (keyWidth + gap);
        m_keys[1 + i]->setGeometry(left, 0, keyWidth, scaled(kSelectorSize, m_scale));
    }
    // Each item is fitted again to the keys' new width.
    std::fill(m_fitted.begin(), m_fitted.end(), std::string());
}

void StripView::showItem(std::size_t index, const std::string& text) {
    if (m_fitted[index] == text)
        return;
    m_fitted[index] = text;
    // The space shows as on the frequency keyboard's key: a raised dot.
    const QString item = fromCp1252(text == " " ? std::string_view("\xB7") : std::string_view(text));
    KeyButton* key = m_keys[1 + index];
    const int room = key->width() - 2 * scaled(kTextMargin, m_scale);
    QFont itemFont = font();
    int size = scaled(kItemPixelSize, m_scale);
    for (; size > scaled(kSmallestItemPixelSize, m_scale); --size) {
        itemFont.setPixelSize(size);
        if (QFontMetrics(itemFont).horizontalAdvance(item) <= room)
            break;
    }
    itemFont.setPixelSize(size);
    key->setFont(itemFont);
    key->setCaption(QFontMetrics(itemFont).elidedText(item, Qt::ElideRight, room));
    key->setAccessibleName(m_kind.itemName(text));
}

} // namespace letrano::app
