// A display in a window of the current platform, scripted or real, with a stand-in for the application around it.
#pragma once

#include "framework/graphics/DDImage.h"
#include "framework/graphics/DDInterface.h"
#include "platform/Window.h"
#include "tests/support/ScriptedDisplay.h"

#include <deque>
#include <map>

namespace Testing {

class DisplayRig final : public Fw::DisplayHost, public Fw::ImageHost, private Os::WindowListener {
public:
    DisplayRig(int width, int height);
    ~DisplayRig();

    // The answers.
    Fw::DisplaySettings settings;
    bool minimised = false;

    // The record.
    bool vSyncBroken = false;
    int freshVerdicts = 0;
    std::deque<std::string> recording; // is taken from while playing back, and else added to
    std::map<std::string, std::string> registry;

    // Does what the application does at start and at every change of mode, and in a new window each time.
    Fw::DisplayResult Open(bool is3D = false, bool windowed = true);

    Fw::DDInterface& Display() { return m_Display; }
    Fw::DDImage& Screen() { return *m_Display.GetScreenImage(); }
    Picture Capture();

    std::unique_ptr<Fw::DDImage> MakeImage(int width, int height, std::span<const uint32_t> pixels);
    std::unique_ptr<Fw::DDImage> MakeImage(int width, int height, uint32_t color);

    Fw::DisplaySettings GetDisplaySettings() const override { return settings; }
    bool IsPhysicallyMinimised() const override { return minimised; }
    void SetVSyncBroken() override { vSyncBroken = true; }
    void Test3DDoneHook() override { ++freshVerdicts; }
    void DemoSyncString(std::string& text) override;
    void DemoSyncBool(bool& flag) override;
    void RegistryWriteString(std::string_view name, std::string_view text) override;

    void AddMemoryImage(Fw::MemoryImage& image) override { m_Images.insert(&image); }
    void RemoveMemoryImage(Fw::MemoryImage& image) override;
    void RemoveTexture(Fw::MemoryImage& image) override;
    Fw::NativeDisplay* GetNativeDisplay() override { return &m_Display; }
    bool IsDisplay3D() override { return m_Display.Is3D(); }

private:
    Os::Handling OnMessage(Os::Window&, const Os::Message&) override { return Os::Handling::Default; }

    std::set<Fw::MemoryImage*> m_Images;
    std::unique_ptr<Os::Window> m_pWindow;
    Fw::DDInterface m_Display{*this, this};
};

} // namespace Testing
