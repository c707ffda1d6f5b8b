// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorBox.h"
#include "core/Failure.h"
#include "form/EventDispatcher.h"
#include "form/MainForm.h"
#include "notepad/NotepadObserver.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrano::form {
namespace {

// Replaces the picture loader without reading a file: load() returns an empty Bitmap, or throws a
// Failure naming the picture once fail is set.
class NoMasks : public scan::MaskPictureLoader {
public:
    scan::Bitmap load(const std::string& name) override {
        if (fail)
            throw Failure("Impossible d'ouvrir " + name);
        return {};
    }
    bool fail = false;
};

class ErrorLog : public ErrorBox {
public:
    void showError(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class MainFormTest : public ::testing::Test {
protected:
    // The body runs after the members below are constructed, so each test starts from a form that
    // has been shown once, through the same dispatcher as later events.
    MainFormTest() { dispatcher.dispatch([this] { form.FormShow(); }); }

    // Going through the dispatcher means a Failure thrown by the handler ends up in errors instead
    // of leaving the test body.
    void event(void (MainForm::*handler)()) {
        dispatcher.dispatch([this, handler] { (form.*handler)(); });
    }
    // Calls the timer handler directly, so no real time has to pass and n fixes exactly how often
    // it runs.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            event(&MainForm::Timer1Timer);
    }

    // Members are built in this order: form takes masks, and dispatcher takes form and errors.
    // Moving dispatcher up would hand it objects that are not yet constructed.
    NoMasks masks;
    ErrorLog errors;
    MainForm form{masks};
    EventDispatcher dispatcher{form, errors};
};

TEST_F(MainFormTest, FailureReachesTheErrorBoxAndTheNextEventRuns) {
    masks.fail = true;
    steps(2);
    EXPECT_EQ(errors.shown, std::vector<std::string>{"Impossible d'ouvrir Images\\Cache3.bmp."});
    // One more tick after the failure must still do its work, which shows in the keyboard
    // position.
    steps(1);
    EXPECT_EQ(form.keyboard().position, 61);
}

TEST_F(MainFormTest, SilentAbortShowsNothing) {
    dispatcher.dispatch([] { throw SilentAbort(); });
    EXPECT_TRUE(errors.shown.empty());
}

// Where the view was last told to scroll: typing sets the whole text again, which
// sends it to the top; only the End key brings the caret back into view.
class ScrollLog : public notepad::NotepadObserver {
public:
    explicit ScrollLog(const notepad::Notepad& memo) : m_memo(memo) {}
    void textReset() override {}
    void textEdited(std::size_t, std::string_view, std::string_view) override {}
    void selectionChanged() override {}
    // An empty value means the last scroll went to the top, so a caretIntoView that came too early
    // is wiped out and the test sees it.
    void viewToTop() override { caretShownAt.reset(); }
    void caretIntoView() override { caretShownAt = m_memo.caret(); }
    void scrollLineDown() override {}

    std::optional<std::size_t> caretShownAt;

private:
    const notepad::Notepad& m_memo;
};

TEST_F(MainFormTest, EndKeyScrollsTheNotepadAfterThePressThatQueuedIt) {
    ScrollLog view(form.notepad());
    form.notepad().setObserver(&view);
    form.notepad().setText("ab\r\nc");
    steps(3);                    // ligne 2
    event(&MainForm::FormClick); // enters row 2
    steps(3);                    // "d"
    event(&MainForm::FormClick);
    EXPECT_EQ(form.notepad().text(), "ab\r\ncd");
    // CR and LF count as one character each: "ab\r\ncd" is 6 long, so 6 is the end of the text.
    EXPECT_EQ(form.notepad().selStart(), 6);
    EXPECT_EQ(form.focus(), Focus::Memo1);
    EXPECT_EQ(view.caretShownAt, std::optional<std::size_t>(6));
    // view is a local and dies before the fixture's form, so it is detached before the notepad is
    // left with a dangling pointer.
    form.notepad().setObserver(nullptr);
}

TEST_F(MainFormTest, HomeKeyGoesToTheScanBoxWhenBrowsingIsTheFirstAction) {
    form.notepad().setText("ab\r\ncd");
    form.notepad().setSelStart(5);
    dispatcher.dispatch([this] { form.KeyButtonPress(59); });
    EXPECT_EQ(form.focus(), Focus::ComboBox1);
    EXPECT_EQ(form.notepad().selStart(), 0);
    EXPECT_TRUE(form.timers().timer4.enabled());
    EXPECT_FALSE(form.timers().timer1.enabled());
    EXPECT_EQ(form.keyboard().downButton, 59);
}

TEST_F(MainFormTest, ShownMaskTakesPressesOnTheKeysItCovers) {
    steps(2);
    dispatcher.dispatch([this] { form.KeyButtonPress(49); });
    EXPECT_EQ(form.keyboard().downButton, 54);
    dispatcher.dispatch([this] { form.KeyButtonPress(56); }); // a row selector
    EXPECT_EQ(form.keyboard().downButton, 56);

    // The same press is repeated after this click: 49 landed on 54 before and must now stay 49.
    event(&MainForm::CacheClavier1Click);
    dispatcher.dispatch([this] { form.KeyButtonPress(49); });
    EXPECT_EQ(form.keyboard().downButton, 49);
}

TEST_F(MainFormTest, PressAfterClickingEffacerErasesWhatItTyped) {
    form.notepad().setText("ab");
    event(&MainForm::CacheClavier1Click); // the mask is hidden
    steps(5);                              // ligne 4
    event(&MainForm::FormClick);          // scan at 52, the commands
    steps(3);                              // "maj/min" highlighted (55)
    dispatcher.dispatch([this] { form.KeyButtonPress(49); }); // user clicks "effacer"
    event(&MainForm::FormClick);          // acts on maj/min, then erases
    EXPECT_EQ(form.notepad().text(), "a");
}

TEST_F(MainFormTest, FormShowEmptiesTheNotepadAndEndsBrowsing) {
    form.notepad().setText("x");
    // The constructor has already shown the form, so a text and this click come first to give the
    // second FormShow something to undo.
    event(&MainForm::SpeedButton59Click);
    event(&MainForm::FormShow);
    EXPECT_EQ(form.notepad().text(), "");
    EXPECT_FALSE(form.notepad().modified());
    EXPECT_FALSE(form.timers().timer4.enabled());
    EXPECT_FALSE(form.editor().insertMode());
}

} // namespace
} // namespace letrano::form
