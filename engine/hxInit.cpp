/*
 * Builds and tears down the engine as one object, gEngine, whose wrapped members set the global
 * pointers. Members are built in the order of their declaration and destroyed in reverse, so the
 * layout manager goes first and can still reach the animations and the cache.
 */
#include "engine/hxInit.h"

#include "engine/animation/AnimationManager.h"
#include "engine/cache/hxResourceCache.h"
#include "engine/hxUtilities.h"
#include "engine/layout/hxLayoutManager.h"
#include "engine/layout/hxWidgetFactory.h"
#include "engine/widgets/hxBitmapWidget.h"
#include "engine/widgets/hxCheckBox.h"
#include "engine/widgets/hxEditWidget.h"
#include "engine/widgets/hxListWidget.h"
#include "engine/widgets/hxParticleSource.h"
#include "engine/widgets/hxRope.h"
#include "engine/widgets/hxScreen.h"
#include "engine/widgets/hxSlider.h"
#include "engine/widgets/hxTextLabel.h"
#include "framework/AppBase.h"
#include "platform/SharedLibrary.h"

namespace {

constexpr const char* kEditorLibrary = "editor.dll";

// An object that a global pointer names for as long as it lives.
template <class T>
class Published {
public:
    template <class... Arguments>
    explicit Published(T*& global, Arguments&&... arguments)
        : m_Object(std::forward<Arguments>(arguments)...)
        , m_pGlobal(global)
    {
        m_pGlobal = &m_Object;
    }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;
    // Runs before m_Object is destroyed, so code called from that destructor already finds the
    // global pointer null.
    ~Published() { m_pGlobal = nullptr; }

private:
    T m_Object;
    T*& m_pGlobal;
};

struct Engine {
    Engine(Fw::AppBase& app, bool editorMode)
        : cache(gHxResourceCache, app)
        , animations(gAnimationManager)
        , layouts(gHxLayoutManager, app, editorMode)
    {
    }

    // Declared first, so the library is unloaded last, after the layout manager that holds the
    // hook into it.
    Os::SharedLibrary editor;
    Published<hxResourceCache> cache;
    Published<AnimationManager> animations;
    Published<hxLayoutManager> layouts;
};

std::unique_ptr<Engine> gEngine;

void RegisterWidgetClasses(hxWidgetFactory& factory)
{
    factory.Register<hxScreen>(hxScreen::kClassName);
    factory.Register<hxBitmapWidget>("Bitmap");
    factory.Register<hxTextLabel>("TextLabel");
    factory.Register<hxEditWidget>("Edit");
    factory.Register<hxCheckBox>("CheckBox");
    factory.Register<hxSlider>("Slider");
    factory.Register<hxListWidget>("List");
    factory.Register<hxParticleSource>(hxParticleSource::kClassName);
    factory.Register<hxRope>("Rope");
}

} // namespace

void hxInit(Fw::AppBase* app, bool editorMode)
{
    // The old engine must go before the new one is built. The assignment below would destroy it
    // afterwards, and its destructors would null the pointers that the new engine had just set.
    hxShutdown();
    RegisterWidgetClasses(hxWidgetFactory::Global());
    gEngine = std::make_unique<Engine>(*app, editorMode);
    if (editorMode)
        hxStartEditor(app);
}

void hxShutdown()
{
    gEngine.reset();
}

void hxStartEditor(Fw::AppBase* app)
{
    using StartEditor = void(void* window, hxMessageHandler send, hxMessageHandler* hook);

    gEngine->editor = Os::SharedLibrary(hxGetModuleDir() + kEditorLibrary);
    // The library gets the address of the hook, not its value: whatever it stores there is read by
    // hxSendMessage at each message.
    if (auto* start = gEngine->editor.Find<StartEditor>("StartEditor"))
        start(app->GetWindow(), &hxSendMessage, &gHxLayoutManager->EditorHook());
}
