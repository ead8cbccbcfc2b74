#pragma once

// What differs between the platforms the program runs on, kept out of the window and handlers.
namespace platform {

// Called first in main(), before the application object: settings that the platform plugin
// reads while it starts. Leaves whatever the user set in the environment as it is.
void prepareApplication();

} // namespace platform
