// The system's screen saver, and how long the user has been away.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Os {

class Window;

class ScreenSaver {
public:
    struct Settings {
        bool enabled = false;
        int timeoutSeconds = 0;
    };

    // Asks for the password over the given window; true when it was right.
    using PasswordCheck = std::function<bool(Window&)>;

    virtual ~ScreenSaver() = default;

    virtual Settings GetSettings() = 0;

    // False also when that cannot be found out.
    virtual bool IsRunning() = 0;

    // The Clock::Ticks of the last input to any program, if known.
    virtual std::optional<uint32_t> LastInputTick() = 0;

    // Whether the screen may blank or power down. A desktop need not ask first with a SystemCommand, so
    // call this whenever the answer changes. At first it may not.
    virtual void Allow(bool allowed) = 0;

    // For a program that is itself the screen saver. Empty where the system does its own locking.
    virtual PasswordCheck LoadPasswordCheck() = 0;
    virtual void AnnounceRunning(bool running) = 0;
};

} // namespace Os
