// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/OffscreenApplication.h"

#include "app/platform/FrenchTranslations.h"

#include <gtest/gtest.h>

namespace {
QApplication* g_application = nullptr;
} // namespace

QApplication& letrano::app::testApplication() { return *g_application; }

int main(int argc, char** argv) {
    // Widget tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program does: Qt's own texts in French.
    letrano::app::installFrenchTranslations(application);
    g_application = &application;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
