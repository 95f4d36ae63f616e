#pragma once

namespace tarvena_app {

// The organisation and application identity used by the settings store and the window title.
// Call after the application object exists, before anything reads settings.
void applyApplicationIdentity();

} // namespace tarvena_app
