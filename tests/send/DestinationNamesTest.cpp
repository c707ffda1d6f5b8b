// SPDX-FileCopyrightText: 2027 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "send/DestinationNames.h"

#include <gtest/gtest.h>

namespace letrano::send {

namespace {

// The field's name is added only when the application and the title do not say it.
TEST(DestinationNames, TheFieldIsNamedWhenItSaysMore) {
    const struct {
        Destination destination;
        std::string name;
    } cases[] = {
        {{"1", "Mousepad", "Sans titre 1", ""}, "Mousepad – Sans titre 1"},
        {{"2", "Thunderbird", "Rédaction", "Sujet"}, "Thunderbird – Rédaction – Sujet"},
        {{"3", "Gedit", "notes.txt - Gedit", "notes.txt"}, "Gedit – notes.txt - Gedit"},
        {{"4", "XTerm", "", ""}, "XTerm"},
        {{"5", "", "Sans titre", "Texte"}, "Sans titre – Texte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(destinationName(c.destination), c.name) << c.destination.id;
        EXPECT_EQ(destinationLine(c.destination), "Vers : " + c.name) << c.destination.id;
    }
}

} // namespace

} // namespace letrano::send
