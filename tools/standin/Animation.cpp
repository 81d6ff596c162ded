/*
 * Turns an animation's description into the engine's XML of tracks, each a property of one widget
 * with values at numbered frames. MakeAnimation() applies the named effects first, then the moves,
 * then the raw tracks, all into one Timeline, so a later step replaces an earlier key at the same
 * frame. Some effects also change the widget in the cast, because its state before the animation
 * plays has to come from its layout.
 */
#include "tools/standin/Animation.h"

#include "tools/standin/Role.h"
#include "tools/standin/Xml.h"

namespace StandIn {

namespace {

constexpr int kUsualFrames = 12;
constexpr double kOffScreen = -3000;

// Compares whole names, so "Color" does not match "AnimColor".
bool IsAmong(std::string_view property, const Words& properties)
{
    return std::ranges::find(properties, property) != properties.end();
}

// The engine's numbers for an integer, a colour and a float.
const char* TypeOf(std::string_view property)
{
    if (IsAmong(property, {"Visible", "IgnoreMouseClicks", "zOrder", "Width", "Height", "SourceX", "SourceY"}))
        return "1";
    // Finds both "Color" and "AnimColor"; what is left, such as "Left", "Scale" or "Rotate", is a
    // float.
    return property.find("Color") != property.npos ? "2" : "3";
}

class Timeline {
public:
    Timeline(int frames, Cast& cast)
        : m_iFrames(frames)
        , m_Cast(cast)
    {
    }

    // Bringing and taking use different properties, so a saved game may apply them in either order.
    void Bring(Widget& widget)
    {
        // The widget waits above the screen in its layout. The single Top key at frame 1 then puts
        // it in place while it grows from a fifth of its size.
        widget.Set("Top", kOffScreen);
        Spread(widget, "Top", {widget.rect->y});
        Spread(widget, "Scale", {0.2, 1});
    }

    void Take(Widget& widget)
    {
        Spread(widget, "Scale", {1, 0.1});
        // It shrinks in place and leaves the screen only at the last frame, so the shrinking can
        // be seen.
        AtEnd(widget, "Left", kOffScreen);
    }

    void Unlock(Widget& widget)
    {
        // The layout starts with the widget ignoring clicks, and the last frame lets them through.
        widget.Set("IgnoreMouseClicks", 1);
        AtEnd(widget, "IgnoreMouseClicks", 0);
    }

    void Lock(Widget& widget) { AtEnd(widget, "IgnoreMouseClicks", 1); }
    void Show(Widget& widget) { Fade(widget, {0, 1}); }
    void Hide(Widget& widget) { Fade(widget, {1, 0}); }
    void Flash(Widget& widget) { Fade(widget, {0, 1, 0}); }
    void Press(Widget& widget) { Spread(widget, "Scale", {1, 0.85, 1}); }

    void Shake(Widget& widget)
    {
        // Swings around the described angle and returns to it, so a tilted widget stays tilted.
        const double rest = widget.description["Rotate"].Number(0);
        Spread(widget, "Rotate", {rest, rest + 7, rest - 7, rest + 4, rest});
    }

    void Pulse(Widget& widget)
    {
        SpreadTexts(widget, "AnimColor", {kWhite.ToText(), kWhite.WithAlpha(0.45).ToText(), kWhite.ToText()});
    }

    void Move(Widget& widget, const Node& places)
    {
        const bool isEffect = widget.role->body == Role::Body::Effect;
        std::vector<double> lefts, tops;
        for (const Node& place : places.Items()) {
            // Places are centres. A widget with a rectangle needs its upper left corner, so half
            // its size comes off; an effect is moved by the point itself, through SourceX and
            // SourceY.
            const Rect rect = Rect::Around(m_Cast.PlaceOf(place), isEffect ? Point{} : widget.rect->Size());
            lefts.push_back(rect.x);
            tops.push_back(rect.y);
        }
        Spread(widget, isEffect ? "SourceX" : "Left", lefts);
        Spread(widget, isEffect ? "SourceY" : "Top", tops);
    }

    void AddRawTrack(const Node& track)
    {
        if (track.key.find('|') == std::string::npos)
            track.Fail("a track is named \"widget|Property\"");
        for (const Node& key : track.Entries()) {
            // The frame number is a key in the description, so it is wrapped in a text node at the
            // same place to be read as an integer and to have mistakes reported there.
            const Node frame{.kind = Node::Kind::Text, .place = key.place, .text = key.key};
            if (frame.Integer() > m_iFrames)
                key.Fail("the animation ends at frame " + std::to_string(m_iFrames));
            // Runs after the effects and moves, so a raw key replaces theirs at the same frame and
            // leaves their other keys alone.
            m_Tracks[track.key][frame.Integer()] = key.Text();
        }
    }

    std::string ToXml() const
    {
        std::string xml;
        // The maps are sorted, so tracks come out by name and keys by frame, and the same
        // description gives the same text.
        for (const auto& [name, keys] : m_Tracks) {
            const std::string property = name.substr(name.find('|') + 1);
            // Flags of 1 go to the on-off properties, which have no values in between.
            const char* holds = IsAmong(property, {"Visible", "IgnoreMouseClicks"}) ? "1" : "0";
            xml += "  <Track" + XmlAttribute("name", name) + XmlAttribute("propertytype", TypeOf(property)) + ">\n";
            for (const auto& [frame, value] : keys) {
                xml += "    <Key" + XmlAttribute("frame", std::to_string(frame)) + XmlAttribute("value", value)
                       + XmlAttribute("flags", holds) + "/>\n";
            }
            xml += "  </Track>\n";
        }
        xml += "  <TotalRange start=\"0\"" + XmlAttribute("end", std::to_string(m_iFrames)) + "/>\n";
        return XmlFile("AnimationContainer", xml);
    }

private:
    void AtEnd(const Widget& widget, const std::string& property, double value)
    {
        m_Tracks[widget.Name() + '|' + property][m_iFrames] = NumberText(value);
    }

    // Keys at even steps. They begin at frame 1, as a saved game applies frame 0 of an animation that never played.
    void SpreadTexts(const Widget& widget, const std::string& property, const std::vector<std::string>& values)
    {
        // At least one step, so that a single value does not divide by zero and lands on frame 1.
        const int steps = std::max(int(values.size()) - 1, 1);
        int step = 0;
        // Five values over 12 frames fall on frames 1, 3, 6, 9 and 12. If there are fewer frames
        // than values, several share a frame and the last one stays, so the final value still
        // stands at the end.
        for (const std::string& value : values)
            m_Tracks[widget.Name() + '|' + property][1 + (m_iFrames - 1) * step++ / steps] = value;
    }

    void Spread(const Widget& widget, const std::string& property, const std::vector<double>& values)
    {
        std::vector<std::string> texts(values.size());
        std::ranges::transform(values, texts.begin(), NumberText);
        SpreadTexts(widget, property, texts);
    }

    void Fade(Widget& widget, const std::vector<double>& alphas)
    {
        const std::string property = widget.role->body == Role::Body::Effect ? "AnimColor" : "Color";
        const std::string own = widget.Get(property);
        // An unset colour, or a plain "0", counts as white. Otherwise only the alpha changes and
        // the widget keeps its own tint; base 0 lets strtoul read hexadecimal with its prefix.
        const Colour colour =
            own.empty() || own == "0" ? kWhite : Colour{uint32_t(std::strtoul(own.c_str(), nullptr, 0))};
        std::vector<std::string> texts(alphas.size());
        std::ranges::transform(alphas, texts.begin(), [&](double alpha) { return colour.WithAlpha(alpha).ToText(); });
        SpreadTexts(widget, property, texts);
        // What fades in must be invisible before it plays, and no key at frame 0 does that, so the
        // layout's colour is changed too. Hide() begins at full alpha and leaves the layout alone.
        if (alphas.front() == 0)
            widget.Set(property, texts.front());
    }

    int m_iFrames;
    Cast& m_Cast;
    std::map<std::string, std::map<int, std::string>> m_Tracks;
};

struct Effect {
    std::string_view name;
    void (Timeline::*apply)(Widget&);
    // True for effects that work on a widget's rectangle, scale, rotation or clicks, which
    // sparkles and ropes cannot take.
    bool needsRectangle;
};

// The order here is the order of application. For a widget that is both shown and hidden, the keys
// of "hides" replace those of "shows".
constexpr Effect kEffects[] = {
    {"brings", &Timeline::Bring, true},  {"takes", &Timeline::Take, true},    {"unlocks", &Timeline::Unlock, true},
    {"locks", &Timeline::Lock, true},    {"presses", &Timeline::Press, true}, {"shakes", &Timeline::Shake, true},
    {"shows", &Timeline::Show, false},   {"hides", &Timeline::Hide, false},   {"flashes", &Timeline::Flash, false},
    {"pulses", &Timeline::Pulse, false},
};

} // namespace

std::string MakeAnimation(const Node& description, Cast& cast)
{
    description.AllowOnly(NamesOf(kEffects, {"frames", "moves", "tracks"}));
    const int frames = description["frames"].Integer(kUsualFrames);
    // Keys start at frame 1, so a shorter animation would have no frame to hold them.
    if (frames < 1)
        description["frames"].Fail("an animation has at least one frame");

    Timeline timeline(frames, cast);
    for (const Effect& effect : kEffects) {
        for (const Node& name : NamesIn(description[effect.name])) {
            Widget& widget = cast.Find(name);
            // Checked before the effect is applied, since Bring() reads the rectangle without
            // asking whether there is one.
            if (effect.needsRectangle && widget.role->body == Role::Body::Effect)
                name.Fail("a sparkle or rope can only be shown, hidden, flashed, pulsed or moved");
            (timeline.*effect.apply)(widget);
        }
    }
    // The widget's name is the key of the move, so it is wrapped in a node that carries the move's
    // place for error messages. For a widget that is also brought, the move's first Top replaces
    // the one from Bring().
    for (const Node& move : MembersOf(description["moves"]))
        timeline.Move(cast.Find({.kind = Node::Kind::Text, .place = move.place, .text = move.key}), move);
    for (const Node& track : MembersOf(description["tracks"]))
        timeline.AddRawTrack(track);
    return timeline.ToXml();
}

} // namespace StandIn
