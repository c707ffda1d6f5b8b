// SPDX-FileCopyrightText: 2026 Letrano maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include "settings/ProgramPaths.h"
#include "tests/app/OffscreenApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace letrano::app {
namespace {

// The window reads the character model from the program's own files while "Lettres
// probables" is ticked; a missing one leaves the lexicon's letters and is said in the
// title.
struct ModelCase {
    // Ends the test's name through the lambda at the bottom, so it must be unique and hold just
    // letters, digits or underscores.
    const char* name;
    bool modelBeside;
    bool lettersTicked;
    bool modelUsed;
    // True for one row alone: ticked with no model there. Unticked, a missing model goes
    // unmentioned.
    bool saysItIsMissing;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModelCase; without it a failure would print the struct's raw bytes.
void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.name;
}

class CharModelWindowTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(CharModelWindowTest, UsesTheModelBesideTheProgramOrSaysItIsMissing) {
    const ModelCase& c = GetParam();
    // Declared before the window so that it outlives it: the destructor deletes the directory with
    // the settings in it.
    const QTemporaryDir folder;
    settings::ProgramPaths paths;
    // The missing case points the resources at the still empty temporary folder, so no model can
    // be found there.
    paths.resources = c.modelBeside ? std::string(LETRANO_RESOURCES) : folder.path().toStdString();
    paths.modules = paths.resources;
    paths.dataFolder = folder.path().toStdString();
    paths.settingsFile = paths.dataFolder + "/letrano.INI";
    // The unnamed stream closes at the end of this statement, so the settings are on disk before
    // the window is built; binary mode keeps each "\r\n" as written.
    std::ofstream(paths.settingsFile, std::ios::binary)
        << (c.lettersTicked ? "[Form]\r\nLettresProbables=1\r\n" : "[Form]\r\n");

    MainWindow window(testApplication(), paths);
    window.show();
    EXPECT_EQ(window.form().words().charModel() != nullptr, c.modelUsed);
    const std::string untitled = "Letrano - Sans titre";
    EXPECT_EQ(window.windowTitle().toStdString(),
              c.saysItIsMissing ? untitled + " - modèle de lettres non lu : " + paths.resources +
                                      "/modele-lettres-fr.bin : Le fichier spécifié est introuvable"
                                : untitled);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CharModelWindowTest,
    ::testing::Values(ModelCase{"Beside", true, true, true, false},
                      ModelCase{"BesideUnticked", true, false, false, false},
                      ModelCase{"Missing", false, true, false, true},
                      ModelCase{"MissingUnticked", false, false, false, false}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; });

} // namespace
} // namespace letrano::app
