// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which field the text goes to: the one focused last elsewhere, until the user chooses
// another; a field is the same field whatever its window's title becomes.
#include "form/MainForm.h"
#include "tools/replay/AlwaysLoadedMasks.h"

#include "send/DestinationNames.h"

#include <gtest/gtest.h>

#include <map>

namespace letrano::send {

namespace {

// A desktop where choosing does not move the focus (as under Wayland).
class Desktop final : public Destinations {
public:
    std::optional<std::string> unavailable() const override { return std::nullopt; }
    std::optional<Destination> lastFocused() override { return focused; }
    std::vector<Destination> list() override { return fields; }
    std::optional<Destination> current(const Destination& destination) override {
        const auto it = now.find(destination.id);
        return it == now.end() ? destination : it->second;
    }
    void choose(const Destination&) override {}
    Delivery send(const Destination&, const std::string&, bool) override { return {}; }

    std::vector<Destination> fields = {{"a", "Mousepad", "Sans titre 1", ""},
                                       {"b", "Gedit", "notes.txt", ""}};
    std::optional<Destination> focused;
    // What the desktop shows now of a field, when it changed: nothing once it has gone.
    std::map<std::string, std::optional<Destination>> now;
};

class DestinationFollowingTest : public testing::Test {
protected:
    DestinationFollowingTest() {
        form.useDestinations(desktop);
        form.FormCreate({}, std::nullopt);
        form.FormShow();
        form.Ecriredanslesautresapplications1Click();
    }
    // An event of the window: the desktop is asked at its end.
    void event() { form.afterEvent(); }
    std::string destination() const {
        const auto& chosen = form.sending().destination();
        return chosen ? chosen->id + " " + chosen->window : "none";
    }
    void chooseSecond() {
        form.sending().showDestinations();
        form.sending().pagePressed(scan::kDestinationButtons[1]);
    }

    replay::AlwaysLoadedMasks masks;
    form::MainForm form{masks};
    Desktop desktop;
};

TEST_F(DestinationFollowingTest, AChoiceHoldsUntilAnotherFieldIsFocused) {
    desktop.focused = desktop.fields[0];
    event();
    EXPECT_EQ(destination(), "a Sans titre 1");
    chooseSecond();
    event();
    EXPECT_EQ(destination(), "b notes.txt");
    // The editor marks its title modified: still the field focused before the choice.
    desktop.focused->window = "*Sans titre 1";
    event();
    EXPECT_EQ(destination(), "b notes.txt");
    // The user clicks in another field.
    desktop.focused = Destination{"c", "Firefox", "Messagerie", "Message"};
    event();
    EXPECT_EQ(destination(), "c Messagerie");
}

TEST_F(DestinationFollowingTest, TheDestinationTakesItsNewTitle) {
    desktop.focused = desktop.fields[0];
    event();
    desktop.focused->window = "*Sans titre 1";
    event();
    EXPECT_EQ(destination(), "a *Sans titre 1");
}

// A destination chosen with "vers", which no focus event tells of: its window saved
// under a new name, or closed, while the window shows it.
TEST_F(DestinationFollowingTest, TheLineFollowsTheChosenDestination) {
    struct Case {
        const char* what;
        std::optional<Destination> now;
        std::string line;
    };
    const Case cases[] = {
        {"saved under a new name", Destination{"b", "Gedit", "lettre.txt", ""},
         "Vers : Gedit \u2013 lettre.txt"},
        {"closed", std::nullopt, kGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.now.clear();
        chooseSecond();
        event();
        EXPECT_EQ(form.sending().line(), "Vers : Gedit \u2013 notes.txt");
        desktop.now["b"] = c.now;
        event();
        EXPECT_EQ(form.sending().line(), c.line);
    }
    // Another field chosen: its name again.
    desktop.now.clear();
    form.sending().showDestinations();
    form.sending().pagePressed(scan::kDestinationButtons[0]);
    event();
    EXPECT_EQ(form.sending().line(), "Vers : Mousepad \u2013 Sans titre 1");
}

} // namespace

} // namespace letrano::send
