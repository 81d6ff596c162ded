/*
 * Runs a bare application whose single widget notes the input it receives, with the update count
 * at each. AppRun hands ProgramRun a function that builds the TestApp, lets the test set it up,
 * and then calls Init and Start. The test reads the journal, which belongs to AppRun and so
 * survives the application, while App gives access to the application only until it ends.
 */
#include "tests/support/TestApp.h"

#include "framework/base/Strings.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"

#include <stdexcept>
#include <utility>

namespace Testing {

class TestApp::InputSpy final : public Fw::Widget {
public:
    explicit InputSpy(TestApp& app)
        : m_App(app)
    {
    }

    void Draw(Fw::Graphics& g) override
    {
        g.m_Color = kBackdrop;
        g.FillRect(0, 0, m_iWidth, m_iHeight);
    }

    void MouseMove(int x, int y) override { Note(Fw::StrFormat("move %d,%d", x, y)); }
    void MouseLeave() override { Note("leave"); }
    void MouseDown(int x, int y, Fw::MouseButton button, int count) override
    {
        NoteButton("down", x, y, button, count);
    }
    void MouseUp(int x, int y, Fw::MouseButton button, int count) override { NoteButton("up", x, y, button, count); }
    void MouseWheel(int delta) override { Note(Fw::StrFormat("wheel %d", delta)); }
    void KeyDown(int key) override { Note(Fw::StrFormat("key %d", key)); }
    void KeyUp(int key) override { Note(Fw::StrFormat("key up %d", key)); }
    void KeyChar(char c) override
    {
        // The character is noted before the callback, so onChar already finds it in the journal.
        Note(std::string("char ") + c);
        if (m_App.onChar)
            m_App.onChar(c);
    }

private:
    void NoteButton(const char* what, int x, int y, Fw::MouseButton button, int count)
    {
        // The order must follow the values of Fw::MouseButton, which serve as the index.
        constexpr const char* kNames[] = {"left", "right", "middle"};
        Note(Fw::StrFormat("%s %d,%d %s %d", what, x, y, kNames[int(button)], count));
    }

    void Note(std::string input)
    {
        // Both lists grow together, so equal indices speak of the same input.
        m_App.m_Journal.input.push_back(std::move(input));
        m_App.m_Journal.inputUpdates.push_back(m_App.GetUpdateCount());
    }

    TestApp& m_App;
};

TestApp::TestApp(std::string commandLine, Journal& journal)
    : AppBase(std::move(commandLine))
    , m_Journal(journal)
    , m_pBackdrop(std::make_unique<InputSpy>(*this))
{
    m_Settings.companyName = "Studio";
    m_Settings.productName = "Test";
    m_Settings.productVersion = "1.0";
    m_Settings.windowed = true;
}

TestApp::~TestApp() = default;

void TestApp::InitHook()
{
    // The backdrop gets its size here rather than in the constructor, and the focus so that keys
    // reach it.
    m_pBackdrop->Resize(0, 0, GetWidth(), GetHeight());
    GetWidgetManager().AddWidget(*m_pBackdrop);
    GetWidgetManager().SetFocus(m_pBackdrop.get());
}

void TestApp::LoadingThreadProc()
{
    if (onLoadingThread)
        onLoadingThread();
}

void TestApp::OnFrameUpdate()
{
    // Counted before onStep runs, so the callback sees its own step included.
    ++m_Journal.steps;
    if (animated)
        m_pBackdrop->MarkDirty();
    if (onStep)
        onStep();
}

AppRun::AppRun(ScriptedPlatform& platform, const std::string& switches, const Setup& setup)
    : ProgramRun(platform, [this, &switches, &setup] {
        // The application lives on this function's stack, so m_pApp is good only while the program
        // runs. It is set before setup and Init.
        TestApp app("test " + switches, *this);
        m_pApp = &app;
        try {
            if (setup)
                setup(app);
            app.Init();
            app.Start();
            return 0;
        } catch (const Fw::ExitRequest& exit) {
            // An ExitRequest thrown during setup, Init or Start becomes the exit code; a plain
            // return from Start gives 0.
            return exit.code;
        }
    })
{
}

TestApp& AppRun::App() const
{
    // Once there is an exit code, m_pApp points to a destroyed object, so this check must come
    // before it is used.
    if (ExitCode())
        throw std::logic_error("The application has ended with code " + std::to_string(*ExitCode()));
    return *m_pApp;
}

int AppRun::CountUpdates(uint32_t milliseconds)
{
    const int before = App().GetUpdateCount();
    Wait(milliseconds);
    return App().GetUpdateCount() - before;
}

Log AppRun::TakeInput()
{
    Wait(200);
    // Cleared along with the input to keep the indices in step. A test that needs the update
    // counts has to read them before this call.
    inputUpdates.clear();
    return std::exchange(input, {});
}

} // namespace Testing
