#pragma once

#include <QApplication>

namespace letrano::app {

// The application of the widget tests, made by their shared main on Qt's offscreen
// platform.
QApplication& testApplication();

} // namespace letrano::app
