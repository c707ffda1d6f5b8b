// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/WordStripView.h"

#include "app/platform/Cp1252Text.h"
#include "app/platform/Pictures.h"

#include <QFontMetrics>

#include <algorithm>

namespace letrano::app {

namespace {

// The strip's places: the selector is a row selector's ball; the word keys start a
// little to its right, a gap apart.
constexpr int kSelectorSize = 25;
constexpr int kWordsLeft = 31;
constexpr int kWordGap = 2;
// A word is drawn as large as its key allows between these sizes, cut short with
// "…" only where even the smallest is too wide.
constexpr int kWordPixelSize = 16;
constexpr int kSmallestWordPixelSize = 10;
constexpr int kTextMargin = 4;

} // namespace

WordStripView::WordStripView(QWidget* parent) : ClickArea(parent) {
    setAccessibleName(QStringLiteral("Mots proposés"));
    QFont wordFont(QStringLiteral("Arial"));
    wordFont.setPixelSize(kWordPixelSize);
    wordFont.setBold(true);
    setFont(wordFont);
    for (int number = scan::kWordsButton; number < scan::kFirstWordButton + scan::kMaxWords;
         ++number) {
        auto* key = new KeyButton(number, this);
        key->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
        key->hide();
        connect(key, &KeyButton::clicked, this, &WordStripView::keyClicked);
        m_keys[static_cast<std::size_t>(number - scan::kWordsButton)] = key;
    }
    KeyButton* selector = key(scan::kWordsButton);
    selector->setGeometry(0, 0, kSelectorSize, kSelectorSize);
    selector->setPicture(keyPicture(scan::KeyPicture::Ball), -1);
    selector->setAccessibleName(QStringLiteral("mots"));
}

void WordStripView::draw(const scan::KeyboardState& keyboard, const scan::ScanOptions& options) {
    setVisible(options.predictWords);
    const int places = std::clamp(options.wordCount, 1, scan::kMaxWords);
    if (places != m_places) {
        m_places = places;
        placeWordKeys();
    }
    const std::vector<std::string>& words = keyboard.strip.words;
    KeyButton* selector = key(scan::kWordsButton);
    selector->setVisible(!words.empty());
    for (std::size_t i = 0; i < scan::kMaxWords; ++i) {
        KeyButton* wordKey = m_keys[1 + i];
        const bool shown = i < words.size();
        wordKey->setVisible(shown);
        if (!shown)
            continue;
        const bool down = keyboard.isDown(wordKey->number());
        wordKey->setTextColour(down ? kHighlightedKeyTextColour : kKeyTextColour);
        showWord(i, fromCp1252(words[i]));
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

void WordStripView::resizeEvent(QResizeEvent* event) {
    ClickArea::resizeEvent(event);
    if (m_places > 0)
        placeWordKeys();
}

void WordStripView::placeWordKeys() {
    const int keyWidth = (width() - kWordsLeft + kWordGap) / m_places - kWordGap;
    for (std::size_t i = 0; i < scan::kMaxWords; ++i) {
        const int left = kWordsLeft + static_cast<int>(i) * (keyWidth + kWordGap);
        m_keys[1 + i]->setGeometry(left, 0, keyWidth, kSelectorSize);
    }
    // Each word is fitted again to the keys' new width.
    m_fitted = {};
}

void WordStripView::showWord(std::size_t index, const QString& word) {
    if (m_fitted[index] == word)
        return;
    m_fitted[index] = word;
    KeyButton* key = m_keys[1 + index];
    const int room = key->width() - 2 * kTextMargin;
    QFont wordFont = font();
    int size = kWordPixelSize;
    for (; size > kSmallestWordPixelSize; --size) {
        wordFont.setPixelSize(size);
        if (QFontMetrics(wordFont).horizontalAdvance(word) <= room)
            break;
    }
    wordFont.setPixelSize(size);
    key->setFont(wordFont);
    key->setCaption(QFontMetrics(wordFont).elidedText(word, Qt::ElideRight, room));
    key->setAccessibleName(word);
}

} // namespace letrano::app
