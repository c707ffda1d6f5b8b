#pragma once

namespace letrano::app {

// Screen readers see the word strip's keys as push buttons named by what they show,
// pressed while the strip shows them so. Installed once for the application.
void exposeStripKeysAsButtons();

} // namespace letrano::app
