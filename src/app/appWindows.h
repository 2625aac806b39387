// appWindows.h — the application's own windows (splash and progress), made when first asked for
// and released when the application closes.
#pragma once

class SplashWindow;
class progressWindow;

namespace globApp {

SplashWindow &splashWindow();
progressWindow &theProgressWindow();
bool hasSplashWindow();             // made already (tests and the about command's enabling)
void showSplashAsProgressDisplay(); // start-up: the splash shows, its viewer shows the progress
void releaseWindows();

} // namespace globApp
