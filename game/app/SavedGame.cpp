/*
 * Keeps the game as an XML document under one root element, prints it to the profile's file and
 * restores the game from there. Save lets the current screen update its element, replaces the
 * managers' elements and writes the whole. Load parses into a separate document and adopts it only
 * when the version and the scene are acceptable. Resume then hands the progress out in a fixed
 * order around the entry into the scene.
 */
#include "game/app/SavedGame.h"

#include "engine/hxXml.h"
#include "engine/layout/hxLayoutManager.h"
#include "framework/media/files/XmlFile.h"
#include "game/GameApp.h"
#include "game/app/GameParts.h"

#include <algorithm>

namespace {

constexpr const char* kRootName = "GameApp";

int ReadInt(const TiXmlElement* element, const char* name)
{
    int value = 0;
    hxXmlGetIntAttribute(element, name, &value);
    return value;
}

} // namespace

TSavedGame::TSavedGame(GameApp& app)
    : m_App(app)
{
    // Gives the document its root at once, since GetRoot dereferences the root without a test.
    Clear();
}

TSavedGame::~TSavedGame() = default;

TiXmlElement& TSavedGame::GetRoot() const
{
    return *m_pDocument->FirstChildElement(kRootName);
}

void TSavedGame::Clear()
{
    m_pDocument = std::make_unique<TiXmlDocument>();
    m_pDocument->InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    hxXmlAddChildElement(*m_pDocument, kRootName);
}

bool TSavedGame::CanSave() const
{
    // While Resume runs, the managers are only partly read, and a save made then would overwrite
    // good progress with half of it.
    return IsSceneState(m_App.GetState()) && !m_bLoading;
}

bool TSavedGame::Save()
{
    if (!CanSave())
        return false;

    TiXmlElement& root = GetRoot();
    root.SetAttribute("version", kVersion);
    root.SetAttribute("m_iState", int(m_App.GetState()));
    root.SetAttribute("m_strStateName", GetStateName(m_App.GetState()).c_str());
    root.SetAttribute("m_iDifficulty", int(m_Difficulty));
    m_App.GetCurrentScreen()->Save();
    WriteManagers();

    std::optional<std::string> text = XmlPrint(*m_pDocument);
    return text && m_App.GetParts().profiles.WriteGame(std::move(*text));
}

void TSavedGame::WriteManagers() const
{
    const GameParts& parts = m_App.GetParts();
    // The managers write into an empty element, so nothing of their former output can linger
    // inside it.
    TiXmlElement fresh(kRootName);
    parts.tasks.WriteState(fresh);
    parts.cursor.WriteState(fresh);
    parts.play->WriteState(fresh);

    TiXmlElement& root = GetRoot();
    for (const TiXmlElement* element = fresh.FirstChildElement(); element; element = element->NextSiblingElement()) {
        // Elements are matched by name, and those of the root that no manager wrote, such as the
        // scenes', stay. TinyXML stores a copy, so "fresh" may die with this function.
        if (TiXmlElement* stale = root.FirstChildElement(element->Value()))
            root.ReplaceChild(stale, *element);
        else
            root.InsertEndChild(*element);
    }
}

bool TSavedGame::Load()
{
    // As plain bytes, so that a text which is not UTF-8 cannot swallow the quote that ends it.
    TProfiles& profiles = m_App.GetParts().profiles;
    auto document = std::make_unique<TiXmlDocument>();
    const bool parsed = XmlParseText(*document, profiles.ReadGame(), TIXML_ENCODING_LEGACY);
    const std::optional<GameState> scene = parsed ? FindSavedScene(*document) : std::nullopt;
    // The profiles hear of a failure too, before the early return.
    profiles.NoteGameLoaded(scene.has_value());
    if (!scene)
        return false;

    // Up to here the current document and screens are untouched, so an unusable file leaves them
    // as they were.
    m_App.CreateScreens();
    m_pDocument = std::move(document);
    m_bLoading = true;
    // A start screen given in the options wins over the saved scene.
    Resume(m_App.GetOptions().startScreen.value_or(*scene));
    m_bLoading = false;
    return true;
}

std::optional<GameState> TSavedGame::FindSavedScene(const TiXmlDocument& document) const
{
    const TiXmlElement* root = document.FirstChildElement(kRootName);
    const auto state = GameState(ReadInt(root, "m_iState"));
    // Only an exact match will do: with kVersion at 18, a save of version 17 is refused. The state
    // must also belong to a scene that exists now.
    if (ReadInt(root, "version") != kVersion || !m_App.GetScene(state))
        return std::nullopt;
    return state;
}

void TSavedGame::Resume(GameState scene)
{
    GameParts& parts = m_App.GetParts();
    const TiXmlElement& root = GetRoot();
    const int difficulty = ReadInt(&root, "m_iDifficulty");
    // Clamped before the cast, so a number outside the range becomes the nearest level and never
    // an invalid enum value.
    m_Difficulty = Difficulty(std::clamp(difficulty, int(Difficulty::Casual), int(Difficulty::Professional)));

    // A scene looks at the other scenes, the journal and the inventory as it enters.
    parts.states.ReadProgress();
    parts.tasks.ReadState(root);
    parts.play->ReadStateBeforeEnter(root);
    m_App.SetState(scene, true);
    parts.cursor.ReadState(root);
    parts.play->ReadStateAfterEnter(root);
    // SetState leaves this reload out when it is told not to autosave, so it is made up for here.
    gHxLayoutManager->ReloadAllImages();
}
