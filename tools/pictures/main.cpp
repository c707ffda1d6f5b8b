// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/Pictures.h"

#include <exception>
#include <iostream>

// Draws every picture of the window into the folder given, normally resources/.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: letrano-pictures OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        for (const std::string& name : letrano::pictures::writeAllPictures(argv[1]))
            std::cout << name << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "letrano-pictures: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
