/*
 * Turns a test's gestures into the messages a real window would get, building the compound ones
 * from the simple. The pointer position and the held modifiers are remembered between gestures,
 * and are updated before the message is posted, so that the two agree.
 */
#include "tests/support/ScriptedWindow.h"

#include "platform/Ascii.h"
#include "platform/Keys.h"
#include "tests/support/ScriptedDesktop.h"

#include <cctype>

namespace Testing {

using Os::MessageId;

ScriptedWindow::ScriptedWindow(ScriptedDesktop& desktop, const Os::WindowOptions& options, Os::WindowListener& listener)
    : WindowBase(desktop, listener)
    , m_Options(options)
    , m_ClientSize(options.fullScreen ? desktop.screenSize : options.clientSize)
{
    // A client area of 800x600 on a 1024x768 screen lands at (112, 84). Full screen has the
    // screen's own size, so it comes to (0, 0) and ignores the position in the options.
    const Os::Point centred{(desktop.screenSize.width - m_ClientSize.width) / 2,
                            (desktop.screenSize.height - m_ClientSize.height) / 2};
    m_Position = options.fullScreen ? centred : options.position.value_or(centred);
    Open();
}

ScriptedWindow::~ScriptedWindow()
{
    Close();
}

void ScriptedWindow::MoveMouse(Os::Point position)
{
    m_Pointer = position;
    PostMouse(MessageId::MouseMove, position);
}

// Each button has three messages, numbered in the order of the buttons.
void ScriptedWindow::PostButton(MessageId forLeft, Button button, Os::Point position)
{
    m_Pointer = position;
    PostMouse(static_cast<MessageId>(static_cast<int>(forLeft) + 3 * static_cast<int>(button)), position);
}

void ScriptedWindow::Press(Os::Point position, Button button)
{
    PostButton(MessageId::LeftDown, button, position);
}

void ScriptedWindow::Release(Os::Point position, Button button)
{
    PostButton(MessageId::LeftUp, button, position);
}

void ScriptedWindow::Click(Os::Point position, Button button)
{
    MoveMouse(position);
    Press(position, button);
    Release(position, button);
}

void ScriptedWindow::DoubleClick(Os::Point position, Button button)
{
    Click(position, button);
    // Takes the place of the second press: the listener gets move, down, up, double click, up.
    PostButton(MessageId::LeftDoubleClick, button, position);
    Release(position, button);
}

void ScriptedWindow::TurnWheel(int notches)
{
    PostMouse(MessageId::MouseWheel, m_Pointer.value_or(Os::Point{}), notches * Os::kWheelNotch);
}

void ScriptedWindow::SetHeld(int key, bool held)
{
    // Control and Alt are the only modifiers tracked; other keys leave m_Held alone.
    if (key == Os::Key::Control)
        m_Held.control = held;
    if (key == Os::Key::Alt)
        m_Held.alt = held;
}

void ScriptedWindow::KeyDown(int key)
{
    // Set before posting, so Control's own key-down already reports Control as held, and its
    // key-up reports it as released.
    SetHeld(key, true);
    PostKeyDown(key, m_Held);
}

void ScriptedWindow::KeyUp(int key)
{
    SetHeld(key, false);
    PostKeyUp(key, m_Held);
}

void ScriptedWindow::PressKey(int key)
{
    KeyDown(key);
    KeyUp(key);
}

void ScriptedWindow::PressKey(int modifier, int key)
{
    KeyDown(modifier);
    PressKey(key);
    KeyUp(modifier);
}

void ScriptedWindow::Type(std::u32string_view text)
{
    for (const char32_t character : text) {
        // The bound on 'z' comes first because isalnum is defined only for small values. Letters,
        // digits and the space get key messages around the character; '!' or an accented letter
        // sends the character alone.
        const bool hasKey = character == ' ' || (character <= 'z' && std::isalnum(static_cast<int>(character)));
        const int key = Os::FoldCase(static_cast<char>(character));
        if (hasKey)
            KeyDown(key);
        PostCharacter(character, m_Held);
        if (hasKey)
            KeyUp(key);
    }
}

void ScriptedWindow::SetMinimised(bool minimised)
{
    // Posts only on a real change, so minimising twice sends one message.
    if (std::exchange(m_bMinimised, minimised) != minimised)
        PostSize(minimised ? Os::SizeChange::Minimised : Os::SizeChange::Restored);
}

void ScriptedWindow::Move(Os::Point position)
{
    m_Position = position;
    Post({.id = MessageId::Move});
}

bool ScriptedWindow::IsPointerInside() const
{
    // The right and bottom edges lie outside: in a width of 640, x runs from 0 to 639. Before the
    // first mouse move or button the answer is false.
    return m_Pointer && m_Pointer->x >= 0 && m_Pointer->x < m_ClientSize.width && m_Pointer->y >= 0
           && m_Pointer->y < m_ClientSize.height;
}

} // namespace Testing
