// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notepad/LineWrapper.h"
#include "notepad/Notepad.h"
#include "notepad/NotepadObserver.h"

#include <QColor>
#include <QPlainTextEdit>

#include <functional>
#include <string>

namespace letrano::app {

// The notepad on screen. It mirrors the text model with small edits, shows a lone
// CR or LF as a visible mark, wraps at its width and tells the model where, and
// hands the user's own typing, deleting and caret moves to the window as requests;
// the model stays the truth.
class NotepadView : public QPlainTextEdit,
                    public notepad::NotepadObserver,
                    public notepad::LineWrapper {
    Q_OBJECT
public:
    NotepadView(notepad::Notepad& model, QWidget* parent);
    ~NotepadView() override;

    void textReset() override;
    void textEdited(std::size_t pos, std::string_view removed, std::string_view inserted) override;
    void selectionChanged() override;
    void viewToTop() override;
    void caretIntoView() override;
    void scrollLineDown() override;

    std::size_t lineLength(std::string_view rest) const override;

    // Positions of the widget's document against byte offsets of the model.
    int documentPosition(std::size_t byte) const;
    std::size_t byteOffset(int position) const;

    // The text's colour; an invalid one is the desktop's.
    void setTextColour(const QColor& colour);
    // The page's colour; an invalid colour gives the desktop's.
    void setBaseColour(const QColor& colour);

    // For measurement only (app/PaintProbe): called as each paint of the text ends.
    void setPaintProbe(std::function<void()> probe) { m_paintProbe = std::move(probe); }

signals:
    // The user replaced bytes [pos, pos + removed) by `inserted`.
    void userEdited(std::size_t pos, std::size_t removed, const std::string& inserted);
    // The user moved the caret or the selection.
    void userSelected(std::size_t start, std::size_t length);
    void gotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void typeText(const QString& text);
    void deleteRange(int from, int to);
    void caretMovedByUser();
    std::size_t pairsBefore(std::size_t byte) const;

    notepad::Notepad& m_model;
    std::size_t m_pairs = 0; // CR LF pairs in the model's text
    bool m_syncing = false;
    QColor m_textColour;
    QColor m_baseColour;
    void paintColours();
    std::function<void()> m_paintProbe;
};

} // namespace letrano::app
