// A screen saver that is what a test says it is: at first disabled, so that it never halts a windowed game.
#pragma once

#include "platform/ScreenSaver.h"

namespace Testing {

class ScriptedScreenSaver final : public Os::ScreenSaver {
public:
    // The answers.
    Settings settings;
    bool running = false;
    std::optional<uint32_t> lastInputTick;
    PasswordCheck passwordCheck;

    // What the program last said.
    bool allowed = false;
    bool announced = false;

    Settings GetSettings() override { return settings; }
    bool IsRunning() override { return running; }
    std::optional<uint32_t> LastInputTick() override { return lastInputTick; }
    void Allow(bool allow) override { allowed = allow; }
    PasswordCheck LoadPasswordCheck() override { return passwordCheck; }
    void AnnounceRunning(bool isRunning) override { announced = isRunning; }
};

} // namespace Testing
