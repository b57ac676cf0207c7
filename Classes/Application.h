#pragma once

/// What the game does at the three turns of its life. Between them the scripts drive it.
class Application {
public:
    /// Sets up the engine and the script modules and runs the first script. Succeeds whatever that script does.
    bool didFinishLaunching();
    void didEnterBackground();
    void willEnterForeground();
};
