#pragma once
// The application delegate: the game's hooks for launch and for going to the
// background and back. Exactly one exists; the backend calls its hooks.

namespace eng {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // Before the view is made: the game asks for its GL context attributes here.
    virtual void initGLContextAttrs() {}
    // The application has launched: create the view and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace eng
