// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which field the text goes to: the one focused last elsewhere, until the user chooses
// another; a field is the same field whatever its window's title becomes.
#include "form/MainForm.h"
#include "tools/replay/AlwaysLoadedMasks.h"

#include <gtest/gtest.h>

namespace letrano::send {

namespace {

// A desktop where choosing does not move the focus (as under Wayland).
class Desktop final : public Destinations {
public:
    std::optional<std::string> unavailable() const override { return std::nullopt; }
    std::optional<Destination> lastFocused() override { return focused; }
    std::vector<Destination> list() override { return fields; }
    void choose(const Destination&) override {}
    Delivery send(const Destination&, const std::string&, bool) override { return {}; }

    std::vector<Destination> fields = {{"a", "Mousepad", "Sans titre 1", ""},
                                       {"b", "Gedit", "notes.txt", ""}};
    std::optional<Destination> focused;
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

} // namespace

} // namespace letrano::send
